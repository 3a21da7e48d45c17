#pragma once
// Text in the browser: the canvas's own text layout (it shapes Arabic and
// joins its letters) with the DejaVu faces the page ships. Widths are kept
// until there are many of them, since the layout asks many sizes of a label.

#include <map>
#include <string>
#include <tuple>

#include "platform/render/TextShaper.h"
#include "platform/ui/TextMeasurer.h"

namespace puntos {

class WebTextShaper final : public TextShaper {
 public:
  ShapedLine Shape(std::string_view text, FontStyle style, int pixels, bool rightToLeft) override;
  int Width(std::string_view text, FontStyle style, int pixels, bool rightToLeft) override;
  int LineSkip(FontStyle style, int pixels) override;

 private:
  std::map<std::tuple<std::string, FontStyle, int, bool>, int, std::less<>> widths_;
  std::map<std::pair<FontStyle, int>, int> skips_;
};

}  // namespace puntos
