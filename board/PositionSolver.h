#pragma once
// PositionSolver: the exact value of one position of a board of any size whose
// undrawn lines are few, by trying every undrawn line at every turn, with no theory
// at all, as ExhaustiveSolver does for whole small boards. The yardstick for the
// endgames of large boards (the puzzles). Each position reached is solved once and
// remembered: one byte for every set of the undrawn lines, so at most 26 of them.

#include <cstdint>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos {

class PositionSolver {
 public:
  static constexpr std::int32_t kMaxUndrawn = 26;

  // Throws std::invalid_argument when more than kMaxUndrawn lines are undrawn.
  explicit PositionSolver(const CoachBoard& position);

  // The boxes still open that the player to move wins minus those the other wins.
  std::int32_t Value();
  // What drawing an undrawn line (CoachBoard's numbering) is worth to its player.
  // Throws std::invalid_argument for a line that is drawn or not on the board.
  std::int32_t LineValue(std::int32_t line);
  // Every line reaching the value.
  std::vector<std::int32_t> BestLines();
  // The positions solved so far: the effort the value took.
  std::int64_t Positions() const noexcept { return solved_; }

 private:
  std::int32_t Solve(std::uint32_t drawn);
  std::int32_t Closed(std::uint32_t drawn, std::int32_t bit) const;
  std::int32_t BitOf(std::int32_t line) const;

  std::vector<std::int32_t> lines_;                     // the board line of each bit
  std::vector<std::vector<std::uint32_t>> boxesOfBit_;  // each open box's undrawn sides
  std::uint32_t full_ = 0;
  std::vector<std::int8_t> memo_;
  std::int64_t solved_ = 0;
};

}  // namespace puntos
