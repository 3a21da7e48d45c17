#include "platform/render/sdl/FrameDiff.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace puntos {

namespace {

// Merges regions that overlap, or whose union wastes little, so that a burst
// of particles repaints as a few rectangles and no pixel is repainted twice.
// Each pass grows one rectangle over every later one it takes in; passes
// repeat until none merges (a grown rectangle may reach an earlier one).
void Merge(std::vector<PixelRect>& rects) {
  constexpr long kSlack = 48 * 48;
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size();) {
        const PixelRect u = Union(rects[i], rects[j]);
        if (Intersects(rects[i], rects[j]) || u.area() <= rects[i].area() + rects[j].area() + kSlack) {
          rects[i] = u;
          rects[j] = rects.back();
          rects.pop_back();
          merged = true;
          j = i + 1;  // the grown rectangle may now take in one passed over
        } else {
          ++j;
        }
      }
    }
  }
}

// How far ahead Compare looks for a command again after a difference: far
// enough to step over a burst of particles appearing or going at once.
constexpr std::size_t kLookAhead = 64;

}  // namespace

PixelRect FrameDiff::Bounds(const DrawCommand& c, Vec2 textSize) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  switch (c.kind) {
    case DrawKind::Art: {
      if (c.color.a <= 0) return {};
      // A turned quad stays inside the circle through its corners.
      const float hw = c.angle == 0 ? c.rect.width / 2 : std::hypot(c.rect.width, c.rect.height) / 2;
      const float hh = c.angle == 0 ? c.rect.height / 2 : hw;
      const float cx = c.rect.x + c.rect.width / 2, cy = c.rect.y + c.rect.height / 2;
      x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
      break;
    }
    case DrawKind::Text: {
      if (c.color.a <= 0 || c.text.empty() || textSize.x <= 0 || textSize.y <= 0) return {};
      x0 = c.rect.x, y0 = c.rect.y, x1 = c.rect.x + textSize.x, y1 = c.rect.y + textSize.y;
      break;
    }
    case DrawKind::Line: {
      if (c.points.size() < 2 || c.width <= 0) return {};
      x0 = x1 = c.points.front().x;
      y0 = y1 = c.points.front().y;
      for (const Vec2& p : c.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      const float half = c.width / 2;
      x0 -= half, y0 -= half, x1 += half, y1 += half;
      break;
    }
  }
  if (c.clipped) {
    x0 = std::max(x0, c.clip.x), y0 = std::max(y0, c.clip.y);
    x1 = std::min(x1, c.clip.x + c.clip.width), y1 = std::min(y1, c.clip.y + c.clip.height);
  }
  // Smoothed scaling and rounding reach a pixel or two beyond the exact edge.
  constexpr int kMargin = 2;
  const int l = static_cast<int>(std::floor(x0)) - kMargin, t = static_cast<int>(std::floor(y0)) - kMargin;
  const int r = static_cast<int>(std::ceil(x1)) + kMargin, b = static_cast<int>(std::ceil(y1)) + kMargin;
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

FrameDiff::Plan FrameDiff::Compare(const DrawList& list, const std::vector<PixelRect>& bounds, int width,
                                   int height) const {
  Plan plan;
  if (!valid_ || width != width_ || height != height_ || !(list.background == last_.background) ||
      bounds.size() != list.commands.size())
    return plan;
  const std::vector<DrawCommand>& now = list.commands;
  const std::vector<DrawCommand>& was = last_.commands;
  const PixelRect screen{0, 0, width, height};
  std::vector<PixelRect> regions;
  auto add = [&](const PixelRect& r) {
    if (const PixelRect on = Intersection(r, screen); !on.empty()) regions.push_back(on);
  };
  // Walks both lists together, pairing equal commands in order; a command
  // left without a pair (new, gone or changed) dirties its bounds. Where no
  // command is dirty, the commands that reach a pixel are the same ones in
  // the same order in both frames, so that pixel is unchanged. A command
  // that changes every frame (a glow fading on the board) then dirties only
  // itself, not everything drawn between it and the next change (every dot
  // between the board's marks and the pulsing tile of the seat in turn).
  std::size_t i = 0, j = 0;
  while (i < was.size() && j < now.size()) {
    if (was[i] == now[j]) {
      ++i, ++j;
      continue;
    }
    // Commands inserted in `now` before was[i], or dropped from `was` before
    // now[j]: the nearer resumption wins.
    std::size_t inserted = 0, dropped = 0;
    for (std::size_t k = 1; k <= kLookAhead && !inserted && !dropped; ++k) {
      if (j + k < now.size() && now[j + k] == was[i]) inserted = k;
      else if (i + k < was.size() && was[i + k] == now[j]) dropped = k;
    }
    if (inserted) {
      for (; inserted > 0; --inserted) add(bounds[j++]);
    } else if (dropped) {
      for (; dropped > 0; --dropped) add(lastBounds_[i++]);
    } else {  // changed in place
      add(lastBounds_[i++]);
      add(bounds[j++]);
    }
  }
  for (; i < was.size(); ++i) add(lastBounds_[i]);
  for (; j < now.size(); ++j) add(bounds[j]);
  Merge(regions);
  long area = 0;
  for (const PixelRect& r : regions) area += r.area();
  if (area * 2 >= screen.area()) return plan;
  plan.whole = false;
  plan.regions = std::move(regions);
  return plan;
}

void FrameDiff::Keep(DrawList list, std::vector<PixelRect> bounds, int width, int height) {
  last_ = std::move(list);
  lastBounds_ = std::move(bounds);
  width_ = width;
  height_ = height;
  valid_ = lastBounds_.size() == last_.commands.size();
}

}  // namespace puntos
