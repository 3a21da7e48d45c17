#pragma once
// CoachSweep: the coach judged on every position of a small board (every set of drawn
// lines but the full one) by the exhaustive solver, which knows no theory and shares
// nothing with the coach. Each position gets a hint from a coach with the given budget
// and table, kept between the hints of one thread as the game keeps it during a match;
// the solver then gives the exact value of the position and of the hinted line.
//
// A disagreement is a position the coach marked solved whose value is not the exact
// one or whose line is worth less than the best. The positions the budget left
// unsolved are counted apart, with how many of their lines lose boxes.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/Coach.h"

namespace puntos {

struct SweepCounts {
  std::int64_t positions = 0;
  std::int64_t disagreements = 0;
  std::int64_t wrongValues = 0;  // disagreements with a value that is not the exact one
  std::int64_t shortLines = 0;   // disagreements with a line worth less than the best
  std::int64_t unsolved = 0;
  std::int64_t unsolvedLosing = 0;  // unsolved positions whose line loses boxes
  // Masks of drawn lines (CoachBoard's numbering) of the first disagreements.
  std::vector<std::uint32_t> examples;
};

class CoachSweep {
 public:
  static constexpr std::size_t kExamples = 20;

  struct Settings {
    std::chrono::nanoseconds budget = Coach::kGameBudget;
    std::int32_t tableBits = Coach::kGameTableBits;
    std::int32_t threads = 1;
    // Judges one block of 4096 positions in this many (1: every position), for slow
    // builds; the blocks judged are spread over the whole board.
    std::uint32_t oneBlockIn = 1;
    // Called now and then with the positions judged so far and the total, from one
    // thread at a time.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
  };

  // Throws std::invalid_argument for a board the solver cannot hold (more than 24
  // lines here: a sweep of more would take days).
  static SweepCounts Run(std::int32_t w, std::int32_t h, const Settings& settings);
};

}  // namespace puntos
