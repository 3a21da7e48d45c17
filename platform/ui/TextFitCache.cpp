/*
 * Keeps one fit per label address, rerunning FitText only when a compared input differs; Fit marks
 * entries used and EndFrame sweeps out the unmarked.
 */
#include "platform/ui/TextFitCache.h"

namespace puntos {

// Only the box's size counts, not its position, so a label that merely moves keeps its fit.
bool TextFitCache::Same(const Key& k, const Text& text, const Rect& box, float scale, float textScale) {
  return k.text == text.text && k.color == text.color && k.richText == text.richText && k.fontStyle == text.fontStyle &&
         k.fontSize == text.fontSize && k.minFontSize == text.minFontSize && k.wrap == text.wrap &&
         k.width == box.width && k.height == box.height && k.scale == scale && k.textScale == textScale;
}

const FittedText& TextFitCache::Fit(const Text& text, const Rect& box, float scale, float textScale) {
  Entry& e = entries_[&text];
  e.used = true;
  // FitText gives at least one pixel: zero marks a label not fitted yet.
  if (e.fitted.pixels == 0 || !Same(e.key, text, box, scale, textScale)) {
    e.key = {text.text, text.color, text.richText, text.fontStyle, text.fontSize, text.minFontSize,
             text.wrap, box.width,  box.height,    scale,          textScale};
    e.fitted = FitText(measurer_, text, box, scale, textScale);
  }
  // The reference survives rehashing as other labels are added, but not EndFrame erasing this
  // entry.
  return e.fitted;
}

void TextFitCache::EndFrame() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
    } else {
      // Cleared so that the label must be fitted again before the next EndFrame to stay.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace puntos
