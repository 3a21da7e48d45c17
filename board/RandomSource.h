#pragma once
// RandomSource: the draws the computer opponent makes, behind an interface so that
// tests can script or record them. StdRandomSource is the game's uniform source.

#include <cstdint>
#include <random>

namespace puntos {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [min, max). Callers pass min < max.
  virtual std::int32_t Range(std::int32_t min, std::int32_t max) = 0;
  // A uniform real in [0, 1], both ends included.
  virtual double Value() = 0;
};

class StdRandomSource final : public RandomSource {
 public:
  // Seeded from the system's entropy source.
  StdRandomSource();
  explicit StdRandomSource(std::uint64_t seed) : engine_(seed) {}

  // Returns min when the range is empty.
  std::int32_t Range(std::int32_t min, std::int32_t max) override;
  // One of the 2^24 + 1 evenly spaced values k / 2^24.
  double Value() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace puntos
