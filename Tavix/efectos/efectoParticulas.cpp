/*
 * Turns messages into starts and stops of one particle system. Numbered requests must match v_id,
 * while impulses go through sensorImpulsoID to activarEfectoEnModo, which ends in the unnumbered
 * start or stop. Each start runs through Iniciar, which can recolour the particles before playing
 * them.
 */
#include "Tavix/efectos/efectoParticulas.h"

#include "Tavix/Mensajes.h"
#include "platform/montaje/Mensajes.h"
#include "platform/render/Sprite.h"

namespace puntos {

efectoParticulas::efectoParticulas() {
  // Each name is registered twice, once without and once with a number. The casts pick the
  // overload without arguments; the numbered forms go through separately named wrappers, which
  // need no cast.
  receive(mensajes::kActivarEfecto, static_cast<void (efectoParticulas::*)()>(&efectoParticulas::activarEfecto));
  receive(mensajes::kActivarEfecto, &efectoParticulas::activarEfectoPorId);
  receive(mensajes::kDesactivarEfecto, static_cast<void (efectoParticulas::*)()>(&efectoParticulas::desactivarEfecto));
  receive(mensajes::kDesactivarEfecto, &efectoParticulas::desactivarEfectoPorId);
  receive(mensajes::kSensorImpulso, &efectoParticulas::sensorImpulso);
  receive(mensajes::kSensorImpulsoID, &efectoParticulas::sensorImpulsoID);
  receive(mensajes::kActivarEfectoEnModo, &efectoParticulas::activarEfectoEnModo);
}

void efectoParticulas::Awake() {
  if (!v_particulas) v_particulas = owner().GetComponent<ParticleSystem>();
}

void efectoParticulas::Start() {
  if (!v_particulas) v_particulas = owner().GetComponent<ParticleSystem>();
}

void efectoParticulas::Iniciar(ParticleSystem& p) {
  if (tomarColorDelVisual) {
    // The search begins at the object itself and ends at the first Sprite; if there is none up to
    // the root, startColor stays as it was.
    for (const SceneObject* o = &owner(); o; o = o->parent()) {
      if (const Sprite* s = o->GetComponent<Sprite>()) {
        p.startColor = Color{s->color.r, s->color.g, s->color.b, p.startColor.a};
        break;
      }
    }
  }
  p.Play();
}

void efectoParticulas::activarEfecto() {
  ParticleSystem* p = v_particulas.Get();
  if (p && !p->isPlaying()) Iniciar(*p);
}

void efectoParticulas::desactivarEfecto() {
  ParticleSystem* p = v_particulas.Get();
  if (p && p->isPlaying()) p->Stop();
}

void efectoParticulas::activarEfecto(int _id) {
  ParticleSystem* p = v_particulas.Get();
  // Here -1 is no wildcard: an effect whose v_id is -1 ignores activarEfecto(7).
  if (!p || _id != v_id) return;
  if (!p->isPlaying()) {
    Iniciar(*p);
  } else if (sePuedeInterrumpir) {
    p->Stop(true);
    // Going through Iniciar again means a restart also picks up the look's current colour.
    Iniciar(*p);
  }
}

void efectoParticulas::desactivarEfecto(int _id) {
  ParticleSystem* p = v_particulas.Get();
  if (!p || _id != v_id) return;
  if (!p->isPlaying() || sePuedeInterrumpir) p->Stop();
}

void efectoParticulas::sensorImpulsoID(int _id) {
  // sensorImpulso passes -1, so it reaches only effects whose v_id is -1. Effects already playing
  // are not restarted this way, even when interruptible, because the mode uses the unnumbered
  // start.
  if (v_id == -1 || v_id == _id) activarEfectoEnModo(v_modo);
}

void efectoParticulas::activarEfectoEnModo(modo _modo) {
  switch (_modo) {
    case modo::activar: activarEfecto(); break;
    case modo::desactivar: desactivarEfecto(); break;
    case modo::pingpong:
      // Pingpong asks the particle system rather than keeping its own flag, so a burst that has
      // ended by itself is started again, not stopped.
      if (ParticleSystem* p = v_particulas.Get(); p && p->isPlaying()) {
        desactivarEfecto();
      } else {
        activarEfecto();
      }
      break;
  }
}

efectoParticulas& efectoParticulas::AgregarEstallido(SceneObject& visual, int id) {
  // The particle system is added before the effect, so that the effect's Awake can find it on the
  // same object.
  ParticleSystem& p = visual.AddComponent<ParticleSystem>();
  p.burstCount = 12;
  p.duration = 0.1f;
  p.startLifetime = 0.45f;
  p.startSpeedMin = 1.2f;
  p.startSpeedMax = 2.6f;
  p.startSize = 0.14f;
  p.gravity = {0, -3};
  return visual.AddComponentWith<efectoParticulas>([&](efectoParticulas& e) {
    e.v_id = id;
    // Lets a second request with the same id restart a burst that is still playing instead of
    // being ignored.
    e.sePuedeInterrumpir = true;
    e.tomarColorDelVisual = true;
  });
}

}  // namespace puntos
