#pragma once
// Coach: the hint of a match, the line a strong player would draw now and why, free
// of the engine. It reads the board the player faces, searches it within its time
// budget (CoachSearch) and names the reason for the line:
// - TakesBox: the line closes a box;
// - KeepsControl: a box could be taken but the line declines the last two (four at
//   the end of a loop), so that the other player must open the next chain;
// - SafeLine: the line gives nothing away;
// - ChangesParity: safe lines are left, but giving boxes now makes the other player
//   the one who must open the first long chain;
// - OpensSmallest: no safe line is left; the line opens the chain or loop that costs
//   least.
// Where the search solved the position, `net` is exact: the boxes still open that the
// player to move will win minus those the other will win with best play from both.

#include <chrono>
#include <cstdint>

#include "board/CoachBoard.h"
#include "board/CoachSearch.h"
#include "board/CompactBoard.h"
#include "board/Jugada.h"
#include "board/ModeloTablero.h"

namespace puntos {

enum class HintReason : std::int32_t { TakesBox = 0, SafeLine, KeepsControl, OpensSmallest, ChangesParity };

struct Hint {
  bool hasMove = false;  // false on a full board
  Jugada move{};
  HintReason reason = HintReason::SafeLine;
  bool solved = false;
  std::int32_t net = 0;   // see the header
  std::int32_t open = 0;  // boxes not yet closed
  std::int32_t depth = 0;
  bool cutShort = false;  // the budget ended the search before it solved the position
};

class Coach {
 public:
  // The game's settings: the time of a hint and the table's size.
  static constexpr std::chrono::nanoseconds kGameBudget = std::chrono::milliseconds(40);
  static constexpr std::int32_t kGameTableBits = 18;

  // The search keeps a table of 2^tableBits positions (24 bytes each) between hints.
  explicit Coach(std::chrono::nanoseconds budget = kGameBudget, std::int32_t tableBits = kGameTableBits);

  void SetBudget(std::chrono::nanoseconds budget) noexcept { budget_ = budget; }
  std::chrono::nanoseconds Budget() const noexcept { return budget_; }

  // The hint for the player to move. Boards under 2 dots a side have no move.
  Hint Advise(const CompactBoard& board);
  // The same for a board model, read in one step.
  Hint Advise(const ModeloTablero& modelo);
  Hint Advise(CoachBoard& board);

  // Why a line is drawn, judged on the board before it (see the header).
  static HintReason ReasonOf(const CoachBoard& board, std::int32_t line);

 private:
  std::chrono::nanoseconds budget_;
  CoachSearch search_;
};

}  // namespace puntos
