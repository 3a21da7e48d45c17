/*
 * Turns pointer positions into steps for the target: pressing sets the reference point, and each
 * drag event applies the distance since the previous one.
 */
#include "Tavix/movimiento/MoverObjetoDrawTavix.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

void MoverObjetoDrawTavix::OnPointerDown(const PointerEvent& e) {
  PosicionInicial = {e.screenPosition.x, e.screenPosition.y, 0};
}

void MoverObjetoDrawTavix::OnDrag(const PointerEvent& e) {
  log().Info("draw!!!");
  PosicionActual = {e.screenPosition.x, e.screenPosition.y, 0};
  // Previous minus current gives the reversed direction: a finger going from 100 to 130 yields
  // -30.
  Movimiento = PosicionInicial.x - PosicionActual.x;
  log().Info("Movimiento :" + std::to_string(Movimiento));
  // Advancing the reference before the target check keeps a target assigned during a drag from
  // jumping.
  PosicionInicial = PosicionActual;
  SceneObject* objetivo = ObjetivoGameObjet.Get();
  if (!objetivo) return;
  Transform& t = objetivo->transform();
  // "In its own axes": the step turns with the target's rotation.
  const Vec2 paso = RotateVector({Movimiento, 0}, t.localRotation.z);
  t.localPosition.x += paso.x;
  t.localPosition.y += paso.y;
  if (LimitesMovimientoPosicionMaxima.x > LimitesMovimientoPosicionMinima.x) {
    t.localPosition.x =
        std::clamp(t.localPosition.x, LimitesMovimientoPosicionMinima.x, LimitesMovimientoPosicionMaxima.x);
  }
}

}  // namespace puntos
