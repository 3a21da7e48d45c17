#pragma once
// What a pointer callback is told: which pointer, where on the screen (pixels,
// origin top-left) and in the world, and how far it moved since the last event.

#include "platform/engine/Math.h"

namespace puntos {

struct PointerEvent {
  int pointerId = 0;  // 0 for the mouse, 1.. for touches
  Vec2 screenPosition;
  Vec2 worldPosition;
  Vec2 delta;  // screen pixels since the previous event of this pointer
};

}  // namespace puntos
