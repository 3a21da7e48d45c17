/*
 * Chooses an animator at start and compares its speed with the wanted one every frame. The
 * receiver only stores the new speed, so it takes effect at the next Update, and a value received
 * before Start is kept.
 */
#include "Tavix/elementos/velocidadAnimatorPersonalizadaTavix.h"
#include "Tavix/Mensajes.h"

namespace puntos {

velocidadAnimatorPersonalizadaTavix::velocidadAnimatorPersonalizadaTavix() {
  receive(mensajes::kSetNuevaVelocidadAnimator, &velocidadAnimatorPersonalizadaTavix::setNuevaVelocidadAnimator);
}

void velocidadAnimatorPersonalizadaTavix::setNuevaVelocidadAnimator(float nuevaVelocidad) {
  v_velocidadAnimator = nuevaVelocidad;
}

void velocidadAnimatorPersonalizadaTavix::Start() {
  if (Animator* propio = owner().GetComponent<Animator>()) {
    v_animator = propio;
  } else if (Animator* debajo = owner().GetComponentInChildren<Animator>()) {
    v_animator = debajo;
  }
}

void velocidadAnimatorPersonalizadaTavix::Update() {
  // Without an animator this does nothing; the speed is written only when it differs.
  if (Animator* a = v_animator.Get(); a && a->speed != v_velocidadAnimator) a->speed = v_velocidadAnimator;
}

}  // namespace puntos
