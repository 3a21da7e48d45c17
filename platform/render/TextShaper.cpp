/*
 * Decodes UTF-8 one code point at a time and scans text for Arabic letters, stopping at the first.
 */
#include "platform/render/TextShaper.h"

namespace puntos {

// Malformed bytes count as one character each.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  // A sequence cut off by the end of the text yields its lead byte alone, so no read passes the
  // end.
  if (i + extra >= s.size()) extra = 0;
  char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
  // Each further byte adds six bits: D8 A7 gives 0x18 << 6 | 0x27 = 0x627.
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += 1 + extra;
  return cp;
}

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool ContainsArabic(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();)
    if (IsArabic(NextCodePoint(utf8, i))) return true;
  return false;
}

}  // namespace puntos
