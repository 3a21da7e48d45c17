#pragma once
// Sizes its own element to its content (its layout group's or its Text's
// sizes, see SizesOf), on the axes asked for, keeping the pivot where it is
// and the anchors as they are. Inside a layout group the group decides the
// size instead.

#include "platform/ui/Layout.h"

namespace puntos {

class ContentSizeFitter final : public ComponentOf<ContentSizeFitter, LayoutController> {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontal = Fit::Unconstrained;
  Fit vertical = Fit::Unconstrained;

  void Apply();
};

}  // namespace puntos
