#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace puntos {

void Image::SetFillAmount(float amount) {
  // NaN would pass a plain clamp; it shows as empty.
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

Rect Image::FilledRect(const Rect& full) const {
  if (fillMethod == FillMethod::None) return full;
  Rect out = full;
  out.width = full.width * fillAmount_;
  if (fillOrigin == FillOrigin::Right) out.x = full.x + full.width - out.width;
  return out;
}

}  // namespace puntos
