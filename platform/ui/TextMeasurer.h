#pragma once
// How wide a line of text is and how tall its lines are, at a pixel size.
// The layout and the text fitting ask this; the renderer's backend installs
// the measurer that uses its own fonts and shaping (TextMeasurement::Use), so
// that what the layout decides is what gets drawn. Without a backend (tests,
// tools) an approximation by character count stands in.

#include <memory>
#include <string_view>

#include "platform/ui/Text.h"

namespace puntos {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Width in pixels of one line (no line breaks), drawn at `pixels`.
  virtual float LineWidth(std::string_view line, FontStyle style, int pixels) = 0;
  // Distance in pixels from one line's top to the next one's.
  virtual float LineHeight(FontStyle style, int pixels) = 0;
};

// Every character 0.55 of the size wide (bold 0.6), lines 1.17 of the size:
// close to DejaVu Sans for Latin text.
class ApproximateTextMeasurer final : public TextMeasurer {
 public:
  float LineWidth(std::string_view line, FontStyle style, int pixels) override;
  float LineHeight(FontStyle style, int pixels) override;
};

// The engine service that holds the measurer in use.
class TextMeasurement {
 public:
  TextMeasurer& measurer() { return measurer_ ? *measurer_ : approximate_; }
  // Installs a measurer; null goes back to the approximation.
  void Use(std::shared_ptr<TextMeasurer> measurer) { measurer_ = std::move(measurer); }

 private:
  std::shared_ptr<TextMeasurer> measurer_;
  ApproximateTextMeasurer approximate_;
};

}  // namespace puntos
