#pragma once
// What the text layout asks of a backend's text: the size of one shaped line
// (no line breaks) in a face at a pixel size and direction, and the face's
// line height. The SDL backend answers with SDL_ttf and HarfBuzz, the browser
// backend with the browser's own text layout; the layout, the renderers'
// draw lists and the measurer are the same for both.

#include <string_view>

#include "platform/ui/Text.h"

namespace puntos {

struct ShapedLine {
  int width = 0;
  int height = 0;
};

class TextShaper {
 public:
  virtual ~TextShaper() = default;
  // The size the line is drawn at (rendering it when needed).
  virtual ShapedLine Shape(std::string_view text, FontStyle style, int pixels, bool rightToLeft) = 0;
  // The width Shape would give, measured without drawing.
  virtual int Width(std::string_view text, FontStyle style, int pixels, bool rightToLeft) = 0;
  // The distance from one line's top to the next one's.
  virtual int LineSkip(FontStyle style, int pixels) = 0;
};

// The code point starting at byte `i` of UTF-8 text, advancing `i`; a
// malformed byte counts as one character.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i);
// Letters of the Arabic blocks (with the presentation forms).
bool IsArabic(char32_t c);
// Whether the UTF-8 text holds a letter of the Arabic blocks.
bool ContainsArabic(std::string_view utf8);

}  // namespace puntos
