/*
 * Supplies the floating-point text conversions on top of snprintf and strtod. The to_chars
 * overloads turn their format into a printf letter and go through WriteFloat, where a negative
 * precision asks for the shortest text. The from_chars overloads go through ReadFloat, which picks
 * out the accepted characters before strtod sees them. Both report through the standard result
 * types, a pointer and an error code, and throw no error of their own for bad input.
 */
#pragma once
// What clang 14's libc++ (Debian's Emscripten) lacks of the C++20 library the
// game uses: floating-point std::to_chars and std::from_chars (it has only the
// integer ones) and std::bit_cast. The web preset includes this header first
// in every file, so the game's code calls them as it does on the desktop. Numbers are written and read in the "C"
// locale, which is the only one the browser build has.

#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

#if !defined(__cpp_lib_bit_cast)
// Defined only when the library does not announce its own, since two definitions would clash.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  return __builtin_bit_cast(To, from);
}
#endif

namespace puntos_detail {

// Formats into a local buffer and copies only a text that fits, so on failure the caller's range
// is untouched. No terminating zero is written; the returned pointer marks the end.
template <class T>
to_chars_result WriteFloat(char* first, char* last, T value, char kind, int precision) {
  char buffer[512];
  int n = 0;
  if (precision >= 0) {
    const char spec[] = {'%', '.', '*', kind, 0};
    n = std::snprintf(buffer, sizeof buffer, spec, precision, static_cast<double>(value));
  } else {
    // The shortest text that reads back as the same value.
    const char spec[] = {'%', '.', '*', kind == 'f' ? 'f' : kind, 0};
    // Nine significant digits are enough to tell any two floats apart, and 17 any two doubles.
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    // Raises the precision until the text reads back equal. With 'g', 0.25 gives "0.2" at one
    // digit, which fails, then "0.25" at two. With 'f' the precision counts decimals and so starts
    // at 0: 2.5 gives "2", then "2.5".
    for (int p = kind == 'f' ? 0 : 1; p <= (kind == 'f' ? 340 : most); ++p) {
      n = std::snprintf(buffer, sizeof buffer, spec, p, static_cast<double>(value));
      if (n < 0 || n >= static_cast<int>(sizeof buffer)) break;
      // NaN is never equal to itself, so without the isnan test the loop would run to its limit.
      if (static_cast<T>(std::strtod(buffer, nullptr)) == value || std::isnan(value)) break;
    }
  }
  // snprintf returns the length it wanted, so this also catches a text cut short by the buffer.
  if (n < 0 || n >= static_cast<int>(sizeof buffer) || n > last - first) return {last, errc::value_too_large};
  std::memcpy(first, buffer, static_cast<std::size_t>(n));
  return {first + n, errc{}};
}

// General format, and whatever is neither fixed nor scientific, maps to 'g'.
inline char KindOf(chars_format fmt) {
  return fmt == chars_format::fixed ? 'f' : fmt == chars_format::scientific ? 'e' : 'g';
}

// Gathers the accepted prefix in a string because strtod needs a terminating zero and would take
// more forms than wanted. On any error the value is left as it was.
template <class T>
from_chars_result ReadFloat(const char* first, const char* last, T& value, chars_format fmt) {
  // No leading space or plus sign, no hexadecimal: only what from_chars reads.
  std::string text;
  const char* p = first;
  if (p < last && *p == '-') text += *p++;
  const auto word = [&](const char* w) {
    const std::size_t n = std::strlen(w);
    return static_cast<std::size_t>(last - p) >= n && strncasecmp(p, w, n) == 0;
  };
  if (word("infinity") || word("inf") || word("nan")) {
    // The long word is tested first; otherwise "infinity" would be read as "inf" with "inity" left
    // over.
    const std::size_t n = word("infinity") ? 8 : 3;
    text.append(p, n);
    p += n;
  } else {
    bool digits = false, dot = false;
    // A second dot ends the number: "1.5.2" reads 1.5 and leaves ".2". A lone "." or "-" has no
    // digit and is refused below.
    while (p < last && ((*p >= '0' && *p <= '9') || (*p == '.' && !dot))) {
      digits |= *p != '.';
      dot |= *p == '.';
      text += *p++;
    }
    if (!digits) return {first, errc::invalid_argument};
    if (fmt != chars_format::fixed && p < last && (*p == 'e' || *p == 'E')) {
      // The exponent is read ahead through q and taken only if a digit follows. In general format
      // "2e+" reads 2 and the result points at the "e"; in scientific format it is an error.
      const char* q = p + 1;
      std::string exponent = "e";
      if (q < last && (*q == '+' || *q == '-')) exponent += *q++;
      if (q < last && *q >= '0' && *q <= '9') {
        while (q < last && *q >= '0' && *q <= '9') exponent += *q++;
        text += exponent;
        p = q;
      } else if (fmt == chars_format::scientific) {
        return {first, errc::invalid_argument};
      }
    } else if (fmt == chars_format::scientific) {
      return {first, errc::invalid_argument};
    }
  }
  // strtod sets errno on a range error but does not clear it, so an older value would be mistaken
  // for one.
  errno = 0;
  const double read = std::strtod(text.c_str(), nullptr);
  // A number can fit a double but not a float: 1e39 read as a float is out of range.
  if (errno == ERANGE ||
      (sizeof(T) == sizeof(float) && std::isfinite(read) && !std::isfinite(static_cast<float>(read))))
    return {p, errc::result_out_of_range};
  value = static_cast<T>(read);
  return {p, errc{}};
}

}  // namespace puntos_detail

inline to_chars_result to_chars(char* first, char* last, double value) {
  return puntos_detail::WriteFloat(first, last, value, 'g', -1);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
  return puntos_detail::WriteFloat(first, last, value, 'g', -1);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt) {
  return puntos_detail::WriteFloat(first, last, value, puntos_detail::KindOf(fmt), -1);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt) {
  return puntos_detail::WriteFloat(first, last, value, puntos_detail::KindOf(fmt), -1);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format fmt, int precision) {
  return puntos_detail::WriteFloat(first, last, value, puntos_detail::KindOf(fmt), precision);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format fmt, int precision) {
  return puntos_detail::WriteFloat(first, last, value, puntos_detail::KindOf(fmt), precision);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format fmt = chars_format::general) {
  return puntos_detail::ReadFloat(first, last, value, fmt);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format fmt = chars_format::general) {
  return puntos_detail::ReadFloat(first, last, value, fmt);
}

}  // namespace std
