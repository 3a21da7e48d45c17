/*
 * Computes the inset rectangle in screen pixels, then stores it as offsets from the parent's
 * corners in reference pixels.
 */
#include "platform/ui/MarginBox.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace puntos {

Rect MarginBox::RectIn(const Rect& parent, float scale) const {
  const float m = margin * scale;
  Rect r{parent.x + m, parent.y + m + reservedTop * scale, parent.width - 2 * m,
         parent.height - 2 * m - (reservedTop + reservedBottom) * scale};
  // For a parent at x 0 of width 1000, scale 2, margin 10 and maxWidth 300, the width drops from
  // 960 to 600 and x moves from 20 to 200.
  if (maxWidth > 0 && r.width > maxWidth * scale) {
    r.x += (r.width - maxWidth * scale) / 2;
    r.width = maxWidth * scale;
  }
  r.width = std::max(r.width, 0.f);
  r.height = std::max(r.height, 0.f);
  return r;
}

void MarginBox::Apply() {
  RectTransform* rt = owner().GetComponent<RectTransform>();
  if (!rt) return;
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  const float scale = rt->scaleFactor();
  if (scale <= 0) return;
  const Rect parent = rt->parentRect();
  const Rect r = RectIn(parent, scale);
  rt->offsetMin = (r.min() - parent.min()) / scale;
  // Measured from the parent's bottom-right corner because anchorMax is (1, 1), so an inset comes
  // out negative.
  rt->offsetMax = (r.max() - parent.max()) / scale;
}

}  // namespace puntos
