#pragma once
// The fitted text of each label, kept between frames: a label is fitted
// again (FitText, which measures it at several sizes) only when what the
// fit depends on changed: its text, colour, rich-text setting, face, sizes,
// wrapping, its box's size, the canvas scale or the player's text size.
// Labels not fitted during a frame are forgotten at its end.

#include <string>
#include <unordered_map>

#include "platform/ui/TextFit.h"

namespace puntos {

class TextFitCache {
 public:
  explicit TextFitCache(TextMeasurer& measurer) : measurer_(measurer) {}

  // What FitText(measurer, text, box, scale, textScale) gives, refitted
  // only when an input changed since this label's last fit.
  const FittedText& Fit(const Text& text, const Rect& box, float scale, float textScale);
  // Drops the labels not fitted since the last call.
  void EndFrame();

  std::size_t size() const { return entries_.size(); }

 private:
  struct Key {
    std::string text;
    Color color;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Regular;
    float fontSize = 0;
    float minFontSize = 0;
    bool wrap = false;
    float width = 0;
    float height = 0;
    float scale = 0;
    float textScale = 0;
  };
  struct Entry {
    Key key;
    FittedText fitted;
    bool used = false;
  };
  static bool Same(const Key& k, const Text& text, const Rect& box, float scale, float textScale);

  TextMeasurer& measurer_;
  // By label; a label freed and another made at its address is told apart
  // by its inputs, and fitting the same inputs gives the same result.
  std::unordered_map<const Text*, Entry> entries_;
};

}  // namespace puntos
