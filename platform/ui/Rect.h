#pragma once
// A rectangle on the screen in pixels, origin at the top left, y downward
// (the axes of PointerInput). A rectangle with a negative width or height
// (offsets that cross) contains no point.

#include "platform/engine/Math.h"

namespace puntos {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // Left and top edges inside, right and bottom edges outside, so that two
  // rectangles side by side never both contain a point.
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace puntos
