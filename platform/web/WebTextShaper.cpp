/*
 * Measures text through the functions on Module.puntos and remembers the answers. Width and
 * LineSkip look in their own map first and call into the page only on a miss, so Module.puntos
 * must be in place before the first new measurement. Shape joins the two results and so shares
 * both maps.
 */
#include "platform/web/WebTextShaper.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, puntos_measure, (const char* text, int style, int px, int rtl), {
  return Module.puntos.measure(UTF8ToString(text), style, px, rtl);
});
EM_JS(int, puntos_line_skip, (int style, int px), { return Module.puntos.lineSkip(style, px); });
// clang-format on

namespace puntos {

int WebTextShaper::Width(std::string_view text, FontStyle style, int pixels, bool rightToLeft) {
  if (text.empty() || pixels <= 0) return 0;
  auto key = std::make_tuple(std::string(text), style, pixels, rightToLeft);
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  const int width =
      puntos_measure(std::get<0>(key).c_str(), style == FontStyle::Bold ? 1 : 0, pixels, rightToLeft ? 1 : 0);
  // Tested before the insert, so the map holds at most 50001 widths; the next new key then empties
  // it whole.
  if (widths_.size() > 50000) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

int WebTextShaper::LineSkip(FontStyle style, int pixels) {
  if (pixels <= 0) return 0;
  const auto key = std::make_pair(style, pixels);
  if (auto it = skips_.find(key); it != skips_.end()) return it->second;
  const int skip = puntos_line_skip(style == FontStyle::Bold ? 1 : 0, pixels);
  skips_.emplace(key, skip);
  return skip;
}

ShapedLine WebTextShaper::Shape(std::string_view text, FontStyle style, int pixels, bool rightToLeft) {
  if (text.empty()) return {};
  return {Width(text, style, pixels, rightToLeft), LineSkip(style, pixels)};
}

}  // namespace puntos
