#pragma once
// A rectangle of whole pixels on a render target (origin top left, y down),
// as the repaint of changed regions works with them; empty when either side
// is not positive.

#include <algorithm>

namespace puntos {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool empty() const { return w <= 0 || h <= 0; }
  long area() const { return empty() ? 0 : static_cast<long>(w) * h; }

  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The part both share (empty when they do not meet).
inline PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  if (a.empty() || b.empty()) return {};
  const int l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const int r = std::min(a.x + a.w, b.x + b.w), d = std::min(a.y + a.h, b.y + b.h);
  if (r <= l || d <= t) return {};
  return {l, t, r - l, d - t};
}

inline bool Intersects(const PixelRect& a, const PixelRect& b) { return !Intersection(a, b).empty(); }

// The smallest rectangle holding both (an empty one adds nothing).
inline PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), d = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, d - t};
}

}  // namespace puntos
