#pragma once
// Random sources for the opponent's tests: a scripted one that hands out fixed draws
// and records what was asked, and a recorder / replayer pair that gives two
// implementations the very same draws and checks that they ask for them alike.

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/RandomSource.h"

namespace puntos::testing {

// One draw as it was asked for and answered.
struct Draw {
  bool isValue = false;  // Value() rather than Range()
  std::int32_t min = 0;
  std::int32_t max = 0;
  std::int32_t index = 0;
  double value = 0;

  friend bool operator==(const Draw&, const Draw&) = default;
};

inline std::string Describe(const Draw& d) {
  return d.isValue ? "Value() = " + std::to_string(d.value)
                   : "Range(" + std::to_string(d.min) + ", " + std::to_string(d.max) + ") = " + std::to_string(d.index);
}

// Answers Range() and Value() from two queues and records every call. Running out of
// scripted draws throws, so an unexpected draw fails the test.
class ScriptedSource final : public RandomSource {
 public:
  ScriptedSource(std::vector<std::int32_t> indices = {}, std::vector<double> values = {})
      : indices_(indices.begin(), indices.end()), values_(values.begin(), values.end()) {}

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    if (indices_.empty())
      throw std::logic_error("unexpected Range(" + std::to_string(min) + ", " + std::to_string(max) + ")");
    const std::int32_t k = indices_.front();
    indices_.pop_front();
    calls.push_back({false, min, max, k, 0});
    return k;
  }
  double Value() override {
    if (values_.empty()) throw std::logic_error("unexpected Value()");
    const double v = values_.front();
    values_.pop_front();
    calls.push_back({true, 0, 0, 0, v});
    return v;
  }

  std::vector<Draw> calls;

 private:
  std::deque<std::int32_t> indices_;
  std::deque<double> values_;
};

// Draws from a seeded uniform source and records each draw.
class RecordingSource final : public RandomSource {
 public:
  explicit RecordingSource(std::uint64_t seed) : inner_(seed) {}
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    const std::int32_t k = inner_.Range(min, max);
    draws.push_back({false, min, max, k, 0});
    return k;
  }
  double Value() override {
    const double v = inner_.Value();
    draws.push_back({true, 0, 0, 0, v});
    return v;
  }
  std::vector<Draw> draws;

 private:
  StdRandomSource inner_;
};

// Replays recorded draws. A call that differs in kind or range from the recorded one
// is noted in `mismatch` and answered with a harmless value.
class ReplayingSource final : public RandomSource {
 public:
  explicit ReplayingSource(std::vector<Draw> draws) : draws_(std::move(draws)) {}
  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    const Draw* d = Next();
    if (d == nullptr || d->isValue || d->min != min || d->max != max) {
      Note("Range(" + std::to_string(min) + ", " + std::to_string(max) + ")", d);
      return min;
    }
    return d->index;
  }
  double Value() override {
    const Draw* d = Next();
    if (d == nullptr || !d->isValue) {
      Note("Value()", d);
      return 0;
    }
    return d->value;
  }
  // Empty when every recorded draw was asked for alike and none is left over.
  std::string Problems() const {
    if (!mismatch.empty()) return mismatch;
    if (next_ != draws_.size()) return std::to_string(draws_.size() - next_) + " recorded draws left unused";
    return {};
  }

  std::string mismatch;

 private:
  const Draw* Next() { return next_ < draws_.size() ? &draws_[next_++] : nullptr; }
  void Note(const std::string& asked, const Draw* recorded) {
    if (mismatch.empty()) mismatch = "asked " + asked + ", recorded " + (recorded ? Describe(*recorded) : "nothing");
  }

  std::vector<Draw> draws_;
  std::size_t next_ = 0;
};

}  // namespace puntos::testing
