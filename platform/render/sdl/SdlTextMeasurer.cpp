/*
 * Measures lines with the renderer's own layout code while attached, and with the approximation
 * after Detach.
 */
#include "platform/render/sdl/SdlTextMeasurer.h"

#include "platform/render/sdl/SdlTextLayout.h"

namespace puntos {

float SdlTextMeasurer::LineWidth(std::string_view line, FontStyle style, int pixels) {
  if (!cache_) return fallback_.LineWidth(line, style, pixels);
  // The qualified name is needed because the member hides the free function.
  return puntos::LineWidth(*cache_, {TextRun{std::string(line), Color{}}}, style, pixels);
}

float SdlTextMeasurer::LineHeight(FontStyle style, int pixels) {
  if (!cache_) return fallback_.LineHeight(style, pixels);
  return static_cast<float>(cache_->LineSkip(style, pixels));
}

}  // namespace puntos
