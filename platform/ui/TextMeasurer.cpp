/*
 * Estimates text size from the character count, pixel size and style alone, without any font.
 */
#include "platform/ui/TextMeasurer.h"

namespace puntos {

float ApproximateTextMeasurer::LineWidth(std::string_view line, FontStyle style, int pixels) {
  std::size_t characters = 0;
  // "é" is the two bytes C3 A9; A9 is a continuation byte, so the letter counts once.
  for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8 lead bytes
  return static_cast<float>(characters) * static_cast<float>(pixels) * (style == FontStyle::Bold ? 0.6f : 0.55f);
}

float ApproximateTextMeasurer::LineHeight(FontStyle, int pixels) { return static_cast<float>(pixels) * 1.17f; }

}  // namespace puntos
