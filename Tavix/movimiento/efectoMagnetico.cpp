/*
 * Pulls objetoBase toward the player once the trigger has fired. The trigger callback just raises
 * a flag; the turning, moving and shrinking happen in the physics step for as long as that flag is
 * set.
 */
#include "Tavix/movimiento/efectoMagnetico.h"

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"

namespace puntos {

void efectoMagnetico::Start() {
  activo = false;
  duenno = scene().FindWithTag("Player");
  escala = transform().localScale;
}

void efectoMagnetico::OnTriggerEnter2D(Collider2D& other) {
  if (other.owner().tag() != "Player") return;
  activo = true;
  if (!duenno) duenno = other.owner();
}

void efectoMagnetico::FixedUpdate() {
  if (!activo) return;
  SceneObject* base = objetoBase.Get();
  if (!base) return;
  Transform& t = base->transform();
  if (bloquearMovimientoEnY) {
    if (SceneObject* jugador = duenno.Get()) t.LookAt(jugador->transform().position().xy() + Vec2{0, kAlturaMirada});
  }
  const Vec2 adelante = t.forward() * kPaso;
  const Vec3 p = t.position();
  // z is written back unchanged, so the object keeps its depth.
  t.SetPosition({p.x + adelante.x, p.y + adelante.y, p.z});
  // The shrink compounds on the stored scale: from 1 it goes to 0.94, then 0.8836.
  escala = escala * kEncogimiento;
  t.localScale = escala;
}

}  // namespace puntos
