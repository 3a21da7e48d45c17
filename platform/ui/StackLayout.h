#pragma once
// Children one after another, down (VerticalStack) or across
// (HorizontalStack), inside the padding with `spacing` between them.
//
// Along the stack each child gets its preferred size; spare room goes to the
// flexible children in proportion to their flexible figure, or, when none is
// flexible, is left over and placed by `alignment`. When there is less room
// than the preferred sizes need, every child gives up the same fraction of
// the way from its preferred to its minimum size; below the minimums the
// children keep their minimums (and overflow, which the layout check reports).
// Across the stack a child fills the room when stretchCross is on or it is
// flexible that way; else it gets its preferred size, placed by crossAlignment.
// `reversed` places the last child first (rows mirrored for right-to-left).

#include "platform/ui/Layout.h"

namespace puntos {

class StackLayout : public LayoutController {
 public:
  Padding padding;
  float spacing = 0;
  LayoutAlign alignment = LayoutAlign::Center;
  LayoutAlign crossAlignment = LayoutAlign::Center;
  bool stretchCross = true;
  bool reversed = false;

  bool vertical() const { return vertical_; }
  LayoutSizes Sizes() const;
  void Arrange();

 protected:
  explicit StackLayout(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class VerticalStack final : public ComponentOf<VerticalStack, StackLayout> {
 public:
  VerticalStack() : ComponentOf(true) {}
  explicit VerticalStack(float spacingBetween) : ComponentOf(true) { spacing = spacingBetween; }
};

class HorizontalStack final : public ComponentOf<HorizontalStack, StackLayout> {
 public:
  HorizontalStack() : ComponentOf(false) {}
  explicit HorizontalStack(float spacingBetween) : ComponentOf(false) { spacing = spacingBetween; }
};

}  // namespace puntos
