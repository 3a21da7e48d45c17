#pragma once
// What an element asks of the layout group it is in: its minimum and
// preferred size and its share of spare room, per axis, in reference pixels.
// A negative value leaves that figure to the element's content (its own
// layout group or its Text). ignoreLayout takes the element out of its
// parent's layout: the group neither places nor counts it.

#include "platform/engine/Component.h"

namespace puntos {

class LayoutElement final : public ComponentOf<LayoutElement> {
 public:
  LayoutElement() = default;
  // Preferred size only.
  LayoutElement(float preferredWidth, float preferredHeight)
      : preferredWidth(preferredWidth), preferredHeight(preferredHeight) {}

  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;
};

}  // namespace puntos
