// Rich-text colour tags come from translation files: any bytes must parse
// without failing, and the runs must hold only characters of the input.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/ui/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto runs = puntos::ParseRichText(text, puntos::Color{});
  std::size_t shown = 0;
  for (const auto& run : runs) {
    if (run.text.empty()) __builtin_trap();  // empty runs are left out
    shown += run.text.size();
  }
  if (shown > size) __builtin_trap();
  return 0;
}
