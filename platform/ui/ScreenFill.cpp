/*
 * Stretches the object's own RectTransform over the engine's whole screen; an object without one
 * is left alone.
 */
#include "platform/ui/ScreenFill.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

void ScreenFill::Apply() {
  RectTransform* rt = owner().GetComponent<RectTransform>();
  if (!rt) return;
  const Vec2 screen = engine().screenSize();
  PlaceRect(*rt, {0, 0, screen.x, screen.y});
}

}  // namespace puntos
