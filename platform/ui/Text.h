#pragma once
// A text label: the text, its font size, colour and alignment inside the
// element's RectTransform. With richText on, colour tags in the text
// ("<color=#RRGGBB>…</color>", see RichText.h) colour parts of it; runs()
// gives what to draw. Drawing is the renderer's business; the size it draws
// at and where the lines break come from FitText.

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace puntos {

// Where the text sits in its rectangle.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
// The face a text is drawn in: titles and numbers bold, the rest regular.
enum class FontStyle { Regular, Bold };

class Text final : public ComponentOf<Text, Graphic> {
 public:
  Text() = default;
  explicit Text(std::string initial) : text(std::move(initial)) {}

  std::string text;
  float fontSize = 32;  // offset pixels (reference pixels under a scaled Canvas)
  TextAlignment alignment = TextAlignment::TopLeft;
  FontStyle fontStyle = FontStyle::Regular;
  bool richText = true;
  // Text that does not fit its rectangle at fontSize is drawn smaller, down
  // to minFontSize (0: never smaller), and wraps at spaces when `wrap` is on;
  // what still does not fit is cut at the rectangle's edges (see TextFit.h).
  float minFontSize = 0;
  bool wrap = false;

  // The text cut into coloured runs: by its tags when richText is on, else
  // one run of the whole text in `color`.
  std::vector<TextRun> runs() const;
  // The text as shown, without the tags that took effect.
  std::string shownText() const;
};

}  // namespace puntos
