#pragma once
// A bar with a handle whose position is a value in 0..1: a scroll position or
// a setting such as a volume.
//
// `size` (0..1) is the handle's share of the bar's length. The value runs
// along `direction`: with LeftToRight, 0 puts the handle at the left end and 1
// at the right end. Both are clamped to 0..1 when set.
//
// Pressing or dragging on the bar (when it takes input, see Selectable) moves
// the handle's centre to the pointer, as far as the handle fits in the bar's
// RectTransform. onValueChanged(value) fires exactly when the value changes,
// also when set by SetValue from code; SetValueWithoutNotify is silent.
//
// When handleRect is set, its anchors follow the value and size: along the
// bar it spans its share of the bar, across it the bar's full thickness; its
// offsets are left as authored.
//
// onRelease(value) fires when the pointer that moved the bar lets go, for
// work that should happen once per gesture (storing a setting).
//
// The look: a scroll bar (a handle of `size` on the bar) or a slider (a thin
// track filled up to a round thumb as thick as the bar, the handle of the
// value; `size` is not used and the thumb's centre follows the pointer).
// Under a right-to-left Canvas a horizontal slider runs the other way.

#include "platform/engine/Math.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace puntos {

enum class ScrollbarDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
enum class ScrollbarStyle { Bar, Slider };

class Scrollbar final : public ComponentOf<Scrollbar, Selectable> {
 public:
  Event<float> onValueChanged;
  Event<float> onRelease;
  Ref<RectTransform> handleRect;
  ScrollbarStyle style = ScrollbarStyle::Bar;
  Color accentColor = Color::FromRgb(0x0072B2);  // a slider's filled track

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float size() const { return size_; }
  void SetSize(float size);
  ScrollbarDirection direction() const { return direction_; }
  void SetDirection(ScrollbarDirection direction);
  // The direction as shown: a horizontal one mirrored under a right-to-left Canvas.
  ScrollbarDirection shownDirection() const;
  // The handle's length along a bar of `length` and `thickness` (pixels).
  float HandleLength(float length, float thickness) const;

  // The value a pointer at `screen` stands for, or the current value when the
  // bar has no room to move the handle (no RectTransform, size 1).
  float ValueAt(Vec2 screen) const;

  void Start() override { UpdateHandle(); }
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 private:
  void UpdateHandle();

  float value_ = 0;
  float size_ = 0.2f;
  ScrollbarDirection direction_ = ScrollbarDirection::LeftToRight;
};

}  // namespace puntos
