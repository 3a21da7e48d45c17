/*
 * Measures and places children along one main axis, picked by vertical_, with the other as cross
 * axis. Sizes combines the children's needs unscaled; Arrange asks for the same child sizes,
 * multiplies them by the scale factor and gives each child a screen rectangle. Along and Across
 * let the same steps serve both orientations.
 */
#include "platform/ui/StackLayout.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {

// The coordinate along (main) or across the stack.
float& Along(Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float Along(const Vec2& v, bool vertical) { return vertical ? v.y : v.x; }
float Across(const Vec2& v, bool vertical) { return vertical ? v.x : v.y; }

float Offset(LayoutAlign a, float room) {
  switch (a) {
    case LayoutAlign::Start: return 0;
    case LayoutAlign::Center: return room / 2;
    case LayoutAlign::End: return room;
  }
  return 0;
}

}  // namespace

// Lengths add up along the stack, while across it the largest child decides. The flexible figure
// is left at its default.
LayoutSizes StackLayout::Sizes() const {
  LayoutSizes s;
  const auto children = LaidOutChildren(owner());
  const bool v = vertical_;
  float mainMin = 0, mainPref = 0, crossMin = 0, crossPref = 0;
  for (const RectTransform* rt : children) {
    const LayoutSizes c = SizesOf(rt->owner());
    mainMin += Along(c.min, v);
    mainPref += Along(c.preferred, v);
    crossMin = std::max(crossMin, Across(c.min, v));
    crossPref = std::max(crossPref, Across(c.preferred, v));
  }
  // The empty case needs its own branch: size() - 1 is unsigned and would wrap to a huge count.
  const float gaps = children.empty() ? 0 : spacing * static_cast<float>(children.size() - 1);
  const float padMain = v ? padding.top + padding.bottom : padding.left + padding.right;
  const float padCross = v ? padding.left + padding.right : padding.top + padding.bottom;
  const Vec2 minimum =
      v ? Vec2{crossMin + padCross, mainMin + gaps + padMain} : Vec2{mainMin + gaps + padMain, crossMin + padCross};
  const Vec2 preferred =
      v ? Vec2{crossPref + padCross, mainPref + gaps + padMain} : Vec2{mainPref + gaps + padMain, crossPref + padCross};
  s.min = minimum;
  s.preferred = preferred;
  return s;
}

void StackLayout::Arrange() {
  const RectTransform* self = owner().GetComponent<RectTransform>();
  if (!self) return;
  const float scale = self->scaleFactor();
  const Rect r = self->rect();
  const Rect content{r.x + padding.left * scale, r.y + padding.top * scale,
                     r.width - (padding.left + padding.right) * scale,
                     r.height - (padding.top + padding.bottom) * scale};
  std::vector<RectTransform*> children = LaidOutChildren(owner());
  if (children.empty()) return;
  // Reversing before measuring keeps children, sizes and lengths on the same index.
  if (reversed) std::reverse(children.begin(), children.end());
  const bool v = vertical_;
  const bool mirror = Canvas::RightToLeftAt(owner());

  std::vector<LayoutSizes> sizes;
  float sumMin = 0, sumPref = 0, sumFlex = 0;
  for (const RectTransform* rt : children) {
    sizes.push_back(SizesOf(rt->owner()));
    sumMin += Along(sizes.back().min, v) * scale;
    sumPref += Along(sizes.back().preferred, v) * scale;
    sumFlex += Along(sizes.back().flexible, v);
  }
  const float room = Along(content.size(), v) - spacing * scale * static_cast<float>(children.size() - 1);

  // The length of each child along the stack, in screen pixels.
  std::vector<float> lengths;
  float used = 0;
  for (const LayoutSizes& s : sizes) {
    const float mn = Along(s.min, v) * scale, pf = Along(s.preferred, v) * scale;
    float len = pf;
    if (room >= sumPref) {
      // Spare room is shared by flexible figure: 100 spare with figures 1 and 3 adds 25 and 75.
      if (sumFlex > 0) len += (room - sumPref) * Along(s.flexible, v) / sumFlex;
    } else if (room > sumMin && sumPref > sumMin) {
      // Two children of minimum 50 and preferred 100 in a room of 150 each get 50 + 50 * (150 -
      // 100) / (200 - 100) = 75.
      len = mn + (pf - mn) * (room - sumMin) / (sumPref - sumMin);
    } else {
      len = mn;
    }
    lengths.push_back(len);
    used += len;
  }
  // Negative leftover counts as none, so an overflowing stack begins at the content's start edge
  // and runs past its far end, whatever the alignment.
  float at = Along(content.min(), v) + Offset(alignment, std::max(0.f, room - used));
  const float crossRoom = Across(content.size(), v);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const LayoutSizes& s = sizes[i];
    const bool fill = stretchCross || Across(s.flexible, v) > 0;
    const float cross = fill ? crossRoom : std::min(crossRoom, Across(s.preferred, v) * scale);
    const float crossAt = Across(content.min(), v) + Offset(crossAlignment, crossRoom - cross);
    const Rect placed = v ? Rect{crossAt, at, cross, lengths[i]} : Rect{at, crossAt, lengths[i], cross};
    // Mirroring comes last and uses the whole rectangle, padding included, so the steps above need
    // to work left to right only.
    PlaceRect(*children[i], mirror ? MirroredIn(r, placed) : placed);
    at += lengths[i] + spacing * scale;
  }
}

}  // namespace puntos
