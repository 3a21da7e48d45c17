#pragma once
// ExhaustiveSolver: the exact value of every position of a small board, by trying
// every line at every turn, with no theory at all. It is the yardstick for the coach.
// Positions are sets of drawn lines as bit masks in CoachBoard's line numbering;
// values are the boxes still open that the player to move wins minus those the other
// wins. Each position is solved once and remembered: the table has one byte per
// possible position, so boards are limited to 26 lines (a 3 x 3-box board has 24).

#include <cstdint>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos {

class ExhaustiveSolver {
 public:
  static constexpr std::int32_t kMaxLines = 26;

  // Throws std::invalid_argument when the board has more than kMaxLines lines.
  ExhaustiveSolver(std::int32_t w, std::int32_t h);

  std::int32_t Value(const CoachBoard& board);
  std::int32_t Value(std::uint32_t drawn);
  // The best lines of a position (all of those reaching its value).
  std::vector<std::int32_t> BestLines(std::uint32_t drawn);
  // What drawing an undrawn line is worth to the player who draws it: the boxes it
  // closes plus the value after it when it closes any, else minus the value after it.
  std::int32_t LineValue(std::uint32_t drawn, std::int32_t line);
  // Solves every position at once (the empty board reaches them all). After it the
  // solver only reads its table, so threads may share it.
  void SolveAll() { Value(0u); }

  static std::uint32_t MaskOf(const CoachBoard& board);

 private:
  std::int32_t Solve(std::uint32_t drawn);
  // Boxes the line closes when drawn into `drawn`.
  std::int32_t Closed(std::uint32_t drawn, std::int32_t line) const;

  std::int32_t lines_;
  std::uint32_t full_;
  std::vector<std::vector<std::uint32_t>> boxesOfLine_;  // the side masks of each line's boxes
  std::vector<std::int8_t> memo_;
};

}  // namespace puntos
