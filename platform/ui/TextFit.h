#pragma once
// Fitting a Text into its rectangle: the largest size between the label's
// minimum (minFontSize) and its authored size (fontSize) at which it fits,
// wrapped at spaces when the label allows it. The renderer draws what this
// decides and the layout check reports what it cannot fit, both with the
// same measurer, so a label that passes the check never spills when drawn.

#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace puntos {

struct FittedText {
  int pixels = 0;             // the size to draw at
  std::vector<TextRun> runs;  // the label's runs, with line breaks where it wraps
  Vec2 size;                  // widest line and height of all lines, in pixels
  bool fits = true;           // false: even at the minimum size it is larger than the box
};

// Fits `text` into `box` (screen pixels); `scale` is screen pixels per
// reference pixel (the canvas scale factor). `textScale` (at least 1, the
// player's text size) raises the size tried first; the smallest size stays
// the label's own, so a label that fits at 1 fits at any text scale.
FittedText FitText(TextMeasurer& measurer, const Text& text, const Rect& box, float scale, float textScale = 1);

// The text's size in screen pixels at `pixels`, wrapped to `maxWidth` when
// the label wraps (unbounded width: one line per paragraph).
Vec2 MeasureText(TextMeasurer& measurer, const Text& text, int pixels, float maxWidth);

// The widest word of the text at `pixels`: the narrowest a wrapping label gets.
float WidestWord(TextMeasurer& measurer, const Text& text, int pixels);

}  // namespace puntos
