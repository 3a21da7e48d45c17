#pragma once
// Fills its parent less margins: `margin` on every side (reference pixels),
// plus the strips reserved at the top and bottom (a banner's strip). With a
// maxWidth (reference pixels) it is a centred column no wider than that, so
// panels stay readable in a landscape window. A MarginBox in a layout group
// is placed by the group like any child.

#include "platform/ui/Layout.h"

namespace puntos {

class MarginBox final : public ComponentOf<MarginBox, LayoutController> {
 public:
  MarginBox() = default;
  explicit MarginBox(float allSides) : margin(allSides) {}

  float margin = 0;
  float reservedTop = 0;
  float reservedBottom = 0;
  float maxWidth = 0;  // 0: as wide as the parent allows

  // The rectangle for a parent rectangle (screen pixels) and a canvas scale.
  Rect RectIn(const Rect& parent, float scale) const;
  void Apply();
};

}  // namespace puntos
