/*
 * Converts between a value in 0..1 and a handle position, in both directions. A press or drag goes
 * through ValueAt to SetValue, which stores the value, moves the handle's anchors and then
 * notifies. Silent sets and changes of size or direction redo the anchors without an event.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"

namespace puntos {

namespace {

// NaN becomes 0 because std::clamp would let it through, and as NaN never equals itself, SetValue
// would then notify on every call.
float Clamp01(float v) { return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f); }

bool Horizontal(ScrollbarDirection d) {
  return d == ScrollbarDirection::LeftToRight || d == ScrollbarDirection::RightToLeft;
}

// Whether value 0 sits at the right or bottom end.
bool Reversed(ScrollbarDirection d) {
  return d == ScrollbarDirection::RightToLeft || d == ScrollbarDirection::BottomToTop;
}

}  // namespace

void Scrollbar::SetValue(float value) {
  const float clamped = Clamp01(value);
  if (clamped == value_) return;
  value_ = clamped;
  // The handle moves before the event, so listeners find value and anchors already in step.
  UpdateHandle();
  onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
  value_ = Clamp01(value);
  UpdateHandle();
}

void Scrollbar::SetSize(float size) {
  size_ = Clamp01(size);
  UpdateHandle();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
  direction_ = direction;
  UpdateHandle();
}

float Scrollbar::ValueAt(Vec2 screen) const {
  const RectTransform* rt = owner().GetComponent<RectTransform>();
  if (!rt) return value_;
  const Rect bar = rt->rect();
  const ScrollbarDirection shown = shownDirection();
  const bool horizontal = Horizontal(shown);
  const float length = horizontal ? bar.width : bar.height;
  const float handle = HandleLength(length, horizontal ? bar.height : bar.width);
  const float travel = length - handle;
  if (travel <= 0) return value_;
  const float along = horizontal ? screen.x - bar.x : screen.y - bar.y;
  // The handle's centre can travel from handle / 2 to length - handle / 2. With a bar of 200, a
  // handle of 40 and the pointer 100 along: (100 - 20) / 160 = 0.5.
  const float t = Clamp01((along - handle / 2) / travel);
  return Reversed(shown) ? 1 - t : t;
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (isPressed()) SetValue(ValueAt(e.screenPosition));
}

void Scrollbar::OnDrag(const PointerEvent& e) {
  if (isPressed()) SetValue(ValueAt(e.screenPosition));
}

void Scrollbar::OnPointerUp(const PointerEvent& e) {
  // Read first: the base call clears the pressed state, after which onRelease could not fire.
  const bool moving = isPressed();
  Selectable::OnPointerUp(e);
  if (moving) onRelease.Invoke(value_);
}

ScrollbarDirection Scrollbar::shownDirection() const {
  if (style != ScrollbarStyle::Slider || !Canvas::RightToLeftAt(owner())) return direction_;
  if (direction_ == ScrollbarDirection::LeftToRight) return ScrollbarDirection::RightToLeft;
  if (direction_ == ScrollbarDirection::RightToLeft) return ScrollbarDirection::LeftToRight;
  return direction_;
}

float Scrollbar::HandleLength(float length, float thickness) const {
  if (style == ScrollbarStyle::Slider) return std::min(length, thickness);
  return length * size_;
}

void Scrollbar::UpdateHandle() {
  RectTransform* handle = handleRect.Get();
  if (!handle) return;
  // The handle's start slides over the 1 - size_ left free: value 0.25 and size 0.2 give 0.2 to
  // 0.4, or 0.6 to 0.8 when reversed.
  float start = value_ * (1 - size_);
  float end = start + size_;
  if (Reversed(direction_)) {
    const float s = start;
    start = 1 - end;
    end = 1 - s;
  }
  if (Horizontal(direction_)) {
    handle->anchorMin = {start, 0};
    handle->anchorMax = {end, 1};
  } else {
    handle->anchorMin = {0, start};
    handle->anchorMax = {1, end};
  }
}

}  // namespace puntos
