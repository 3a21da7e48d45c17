#pragma once
// MatchReview: the coach's review of a finished match, one position at a time so
// that it can run in slices between frames. For every line drawn it finds what the
// line cost its player against the best line (boxes lost), the best line from there
// where it cost something, and the expected final margin after it from seat 0's
// side: the boxes won so far plus the coach's value of what is left. A figure is
// exact where the coach solved the positions it rests on and an estimate elsewhere.
//
// Two seats take turns; a line that closes a box keeps its player's turn.

#include <chrono>
#include <cstdint>
#include <vector>

#include "board/Coach.h"
#include "board/CoachBoard.h"

namespace puntos {

struct ReviewedMove {
  std::int32_t line = -1;   // CoachBoard's numbering
  std::int32_t seat = 0;    // 0 or 1, the player who drew it
  std::int32_t closed = 0;  // boxes it closed
  std::int32_t cost = 0;    // boxes lost against the best line (never below 0)
  bool exact = false;       // cost and margin both rest on solved positions
  // Where the line cost something: the best line from the position before it, its
  // first few lines.
  std::vector<std::int32_t> bestLine;
  // Seat 0's boxes minus seat 1's at the end with best play from here.
  std::int32_t expectedMargin = 0;
};

class MatchReview {
 public:
  static constexpr std::int32_t kBestLineLength = 4;

  // Throws std::invalid_argument for a line that is not an undrawn line of a board
  // of w x h boxes at its turn.
  MatchReview(std::int32_t w, std::int32_t h, std::vector<std::int32_t> lines,
              std::chrono::nanoseconds stepBudget = std::chrono::milliseconds(8));
  // The same from the position `start` (a challenge's preset lines), with
  // `firstSeat` (0 or 1) drawing the first line; the boxes closed in `start`
  // count for neither seat.
  MatchReview(CoachBoard start, std::vector<std::int32_t> lines, std::int32_t firstSeat,
              std::chrono::nanoseconds stepBudget = std::chrono::milliseconds(8));

  // Works on the next position, for about the step budget; false once all is done.
  bool Step();
  bool Done() const noexcept { return next_ >= TotalSteps(); }
  // From 0 to 1.
  double Progress() const noexcept;

  // Filled in as the steps go: a move's figures are final once Done().
  const std::vector<ReviewedMove>& Moves() const noexcept { return moves_; }
  // Seat 0's boxes minus seat 1's when the match ended.
  std::int32_t FinalMargin() const noexcept { return finalMargin_; }
  // The position before move k (0 to the number of moves: the end).
  const CoachBoard& Position(std::size_t k) const { return positions_.at(k); }
  // Seat 0's side of the value of the position before the first move: the
  // expected final margin before anything was drawn.
  std::int32_t StartMargin() const noexcept;

 private:
  std::int32_t TotalSteps() const noexcept;
  void Value(std::size_t position);
  void Finish();
  void BestLine(std::size_t move);

  std::vector<std::int32_t> lines_;
  Coach coach_;
  std::vector<CoachBoard> positions_;  // before each move, then the end
  std::vector<std::int32_t> value_;    // for the player to move in each position
  std::vector<char> solved_;
  std::vector<std::int32_t> best_;        // the search's first line in each position, -1 if none
  std::vector<std::int32_t> boxesSoFar_;  // seat 0 minus seat 1 before each position
  std::vector<ReviewedMove> moves_;
  std::vector<std::size_t> costly_;  // moves whose best line is to be found
  std::int32_t finalMargin_ = 0;
  std::int32_t firstSeat_ = 0;
  std::int32_t next_ = 0;
  bool finished_ = false;
};

}  // namespace puntos
