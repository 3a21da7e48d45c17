/*
 * Splits a label into coloured runs and builds the shown text by joining them, so both agree on
 * which tags count.
 */
#include "platform/ui/Text.h"

namespace puntos {

std::vector<TextRun> Text::runs() const {
  if (richText) return ParseRichText(text, color);
  if (text.empty()) return {};
  return {{text, color}};
}

std::string Text::shownText() const {
  std::string out;
  for (const TextRun& run : runs()) out += run.text;
  return out;
}

}  // namespace puntos
