#pragma once
// Random sources for the tests: the scripted one that hands out fixed draws and
// records what was asked, and a recorder / replayer pair that gives two
// implementations the very same draws and checks that they ask for them alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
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

// The one scripted random source of the tests. Answers Range() and Value() from two
// queues, in order, and records every call in `calls`. An index goes out as scripted,
// even outside the range asked for (a test may hand the code a bad draw on purpose).
// A draw asked for once its queue is empty fails the test (ADD_FAILURE, which counts
// even where the engine catches the exception) and throws std::logic_error, unless the
// test said what every further draw answers: `thenIndex` (clamped into the range
// asked for) and `thenValue`.
class ScriptedSource final : public RandomSource {
 public:
  ScriptedSource(std::vector<std::int32_t> indices = {}, std::vector<double> values = {})
      : indices(indices.begin(), indices.end()), values(values.begin(), values.end()) {}

  std::int32_t Range(std::int32_t min, std::int32_t max) override {
    std::int32_t k = 0;
    if (!indices.empty()) {
      k = indices.front();
      indices.pop_front();
    } else if (thenIndex) {
      k = std::clamp(*thenIndex, min, std::max(min, max - 1));
    } else {
      Unexpected("Range(" + std::to_string(min) + ", " + std::to_string(max) + ")");
    }
    calls.push_back({false, min, max, k, 0});
    return k;
  }
  double Value() override {
    double v = 0;
    if (!values.empty()) {
      v = values.front();
      values.pop_front();
    } else if (thenValue) {
      v = *thenValue;
    } else {
      Unexpected("Value()");
    }
    calls.push_back({true, 0, 0, 0, v});
    return v;
  }

  // The widths (max - min) of the Range() calls, in order.
  std::vector<std::int32_t> Widths() const {
    std::vector<std::int32_t> out;
    for (const Draw& d : calls)
      if (!d.isValue) out.push_back(d.max - d.min);
    return out;
  }

  std::deque<std::int32_t> indices;
  std::deque<double> values;
  std::optional<std::int32_t> thenIndex;
  std::optional<double> thenValue;
  std::vector<Draw> calls;

 private:
  [[noreturn]] static void Unexpected(const std::string& draw) {
    ADD_FAILURE() << "unscripted draw " << draw;
    throw std::logic_error("unexpected " + draw);
  }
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
