#pragma once
// The layout's text measurer for the SDL backend: the widths and line
// heights the renderer draws with (same fonts, same shaping, same cutting of
// Arabic lines into pieces). The backend detaches it before its fonts go;
// a detached measurer falls back to the approximation.

#include "platform/render/TextShaper.h"
#include "platform/ui/TextMeasurer.h"

namespace puntos {

class SdlTextMeasurer final : public TextMeasurer {
 public:
  explicit SdlTextMeasurer(TextShaper& cache) : cache_(&cache) {}

  float LineWidth(std::string_view line, FontStyle style, int pixels) override;
  float LineHeight(FontStyle style, int pixels) override;
  void Detach() { cache_ = nullptr; }

 private:
  TextShaper* cache_;
  ApproximateTextMeasurer fallback_;
};

}  // namespace puntos
