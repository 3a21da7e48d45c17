/*
 * Both kinds of draw consume the same 64-bit Mersenne Twister, so their order affects later
 * results.
 */
#include "board/RandomSource.h"

namespace puntos {

StdRandomSource::StdRandomSource() : engine_(std::random_device{}()) {}

std::int32_t StdRandomSource::Range(std::int32_t min, std::int32_t max) {
  if (min >= max) return min;
  // The distribution includes both bounds, hence max - 1.
  return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
}

double StdRandomSource::Value() {
  constexpr std::uint32_t kSteps = 1u << 24;
  return static_cast<double>(std::uniform_int_distribution<std::uint32_t>(0, kSteps)(engine_)) / kSteps;
}

}  // namespace puntos
