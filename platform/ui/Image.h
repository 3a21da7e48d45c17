#pragma once
// A picture in the element's RectTransform: a sprite (by name until the
// renderer brings real sprites), tinted by `color`, possibly only partly
// shown. With the horizontal fill method only fillAmount (0..1) of the width
// shows, growing from the fill origin; progress bars use this. fillAmount is
// clamped to 0..1 whenever it is set.

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace puntos {

enum class FillMethod { None, Horizontal };
enum class FillOrigin { Left, Right };

class Image final : public ComponentOf<Image, Graphic> {
 public:
  Image() = default;
  explicit Image(std::string spriteName) : sprite(std::move(spriteName)) {}

  std::string sprite;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  // Keep the sprite's proportions inside the rectangle when drawing.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The part of `full` that shows: all of it unless filled horizontally.
  Rect FilledRect(const Rect& full) const;

 private:
  float fillAmount_ = 1;
};

}  // namespace puntos
