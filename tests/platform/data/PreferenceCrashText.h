#pragma once
// The texts the kill test writes: each names its sequence number and fills an
// inventory-sized text with a pattern that follows from that number, so the
// reader can rebuild the expected text and compare it whole.

#include <cstdint>
#include <string>

namespace puntos::testing {

inline constexpr const char* kCrashKey = "inventory";
inline constexpr std::size_t kCrashTextSize = 4000;

inline std::string CrashText(std::int64_t sequence) {
  std::string text = "seq=" + std::to_string(sequence) + ";";
  std::uint64_t state = static_cast<std::uint64_t>(sequence) * 0x9E3779B97F4A7C15ull + 1;
  while (text.size() < kCrashTextSize - 4) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    text += static_cast<char>('a' + (state >> 59) % 26);
  }
  return text + ";end";
}

// The sequence number a text names, or -1 when it names none.
inline std::int64_t CrashTextSequence(const std::string& text) {
  if (text.rfind("seq=", 0) != 0) return -1;
  std::size_t end = text.find(';');
  if (end == std::string::npos || end == 4) return -1;
  std::int64_t sequence = 0;
  for (std::size_t i = 4; i < end; ++i) {
    if (text[i] < '0' || text[i] > '9' || sequence > (INT64_MAX - 9) / 10) return -1;
    sequence = sequence * 10 + (text[i] - '0');
  }
  return sequence;
}

}  // namespace puntos::testing
