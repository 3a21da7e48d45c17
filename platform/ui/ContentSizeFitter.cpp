/*
 * Measures the element in unscaled units, compares that with its content's sizes and spreads the
 * difference over the two offsets of each constrained axis.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/ui/RectTransform.h"

namespace puntos {

void ContentSizeFitter::Apply() {
  RectTransform* rt = owner().GetComponent<RectTransform>();
  if (!rt) return;
  const float scale = rt->scaleFactor();
  if (scale <= 0) return;
  const LayoutSizes sizes = SizesOf(owner());
  const Vec2 now = rt->rect().size() / scale;
  auto fit = [&](Fit mode, float current, float minimum, float preferred, float pivot, float& lo, float& hi) {
    if (mode == Fit::Unconstrained) return;
    const float delta = (mode == Fit::MinSize ? minimum : preferred) - current;
    // Growing from 100 to 160 with pivot 0.25 moves lo by -15 and hi by +45, so the pivot point
    // stays in place.
    lo -= delta * pivot;
    hi += delta * (1 - pivot);
  };
  fit(horizontal, now.x, sizes.min.x, sizes.preferred.x, rt->pivot.x, rt->offsetMin.x, rt->offsetMax.x);
  fit(vertical, now.y, sizes.min.y, sizes.preferred.y, rt->pivot.y, rt->offsetMin.y, rt->offsetMax.y);
}

}  // namespace puntos
