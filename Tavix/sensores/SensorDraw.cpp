/*
 * Turns touches and pointer events into messages for another object. OnPointerDown records which
 * pointer pressed and where; the other handlers measure against that start, which force mode moves
 * along and delta mode keeps until the next press. Two touches take precedence: Update raises
 * LookMoveOnZoom, and OnDrag then sends no directions.
 */
#include "Tavix/sensores/SensorDraw.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

// Falls back to StartPosition when the pressing pointer is not among the touches, so that Update
// reports a delta of zero.
Vec2 SensorDraw::PosicionPuntero() const {
  for (const auto& t : engine().input().touches()) {
    if (t.id == puntero_) return t.position;
  }
  return StartPosition.xy();
}

void SensorDraw::Update() {
  const auto touches = engine().input().touches();
  if (touches.size() == 2) {
    LookMoveOnZoom = true;
    const float antes = (touches[0].previous() - touches[1].previous()).Length();
    const float ahora = (touches[0].position - touches[1].position).Length();
    // Fingers 100 pixels apart before and 80 now send 20; from 80 to 100 they send -20.
    if (SceneObject* o = Owner.Get()) o->SendMessage(mensajes::kOnClickZoom, antes - ahora);
  } else if (DrawMode == mode::delta && SmoothDeltaDraw) {
    const Vec2 p = PosicionPuntero();
    if (SceneObject* o = Owner.Get())
      o->SendMessage(mensajes::kOnDrawUpdateDelta, Vec2{StartPosition.x - p.x, StartPosition.y - p.y});
  } else {
    LookMoveOnZoom = false;
  }
}

void SensorDraw::OnPointerDown(const PointerEvent& e) {
  valid = true;
  puntero_ = e.pointerId;
  StartPosition = {e.screenPosition.x, e.screenPosition.y, 0};
  if (DrawMode == mode::delta) {
    if (SceneObject* o = Owner.Get()) o->SendMessage(mensajes::kStartPosition);
    SmoothDeltaDraw = true;
  }
}

void SensorDraw::OnPointerUp(const PointerEvent& e) {
  // The release's own place ends the delta drag, so that a move released in
  // the same frame is not lost.
  if (DrawMode == mode::delta && SmoothDeltaDraw && e.pointerId == puntero_) {
    if (SceneObject* o = Owner.Get())
      o->SendMessage(mensajes::kOnDrawUpdateDelta,
                     Vec2{StartPosition.x - e.screenPosition.x, StartPosition.y - e.screenPosition.y});
  }
  valid = false;
  SmoothDeltaDraw = false;
}

void SensorDraw::OnDrag(const PointerEvent& e) {
  if (DrawMode != mode::force || !valid || e.pointerId != puntero_) return;
  // The touches are counted here too, because a drag event can come before Update has raised the
  // flag for a second finger.
  if (LookMoveOnZoom || engine().input().touches().size() == 2) return;
  SceneObject* o = Owner.Get();
  if (!o) return;
  const Vec2 pantalla = engine().screenSize();
  const Vec2 p = e.screenPosition;
  const float umbralX = kUmbralPantalla * pantalla.x;
  const float umbralY = kUmbralPantalla * pantalla.y;
  const bool derecha = p.x - StartPosition.x > umbralX;
  const bool izquierda = StartPosition.x - p.x > umbralX;
  const bool abajo = p.y - StartPosition.y > umbralY;
  const bool arriba = StartPosition.y - p.y > umbralY;
  if (derecha) o->SendMessage(mensajes::kOnClickRight);
  if (izquierda) o->SendMessage(mensajes::kOnClickLeft);
  if (abajo) o->SendMessage(mensajes::kOnClickDown);
  if (arriba) o->SendMessage(mensajes::kOnClickUp);
  // On a screen 1000 pixels wide the threshold is 10: two drags of 6 pixels send one step at 12,
  // and measuring starts again there.
  if (derecha || izquierda) StartPosition.x = p.x;
  if (abajo || arriba) StartPosition.y = p.y;
}

}  // namespace puntos
