#pragma once
// CoachSearch: alpha-beta over a CoachBoard with a transposition table keyed on the
// position up to the board's symmetries, iterative deepening within a time budget.
// Values are boxes: what the player to move will still win minus what the other will.
//
// Depth counts only the moves that hand the turn over in the open phase; taking boxes
// and declining them (the double-dealing move) cost nothing. Where no safe line is
// left and the open boxes are chains and loops only, the value is exact
// (ChainAnalysis). At the horizon the position is played out with safe lines in scan
// order and the chains then left are valued, which brings in who must open the first
// chain. An iteration that never met the horizon has solved the position.
//
// The moves tried: with a box to take, a box whose taking gives no box a third side is
// taken at once; otherwise every line that takes a box, and the double-dealing move
// (leaving a pair of boxes, or two pairs at the end of a loop) when it is the same
// line for every box that can be taken. Without a box to take, every line, safe ones
// first. Each dropped line is proved no better than one kept (CoachSearch.cpp). The table survives between searches of
// boards of the same size, since values depend only on the lines drawn.

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos {

struct SearchOutcome {
  std::int32_t line = -1;  // best line found, -1 when the board is full
  std::int32_t value = 0;  // net boxes for the player to move
  bool solved = false;     // value exact with best play from both sides
  std::int32_t depth = 0;  // last iteration completed
  bool cutShort = false;   // the budget ran out before the position was solved
  std::int64_t nodes = 0;
};

class CoachSearch {
 public:
  // A table of 2^tableBits entries.
  explicit CoachSearch(std::int32_t tableBits = 18);

  // Searches the board (left as it was) for at most `budget`, or up to `maxDepth`.
  SearchOutcome Search(CoachBoard& board, std::chrono::nanoseconds budget, std::int32_t maxDepth = 64);

  // The moves worth trying in a position, best-looking first (see the header).
  static void Moves(const CoachBoard& board, std::vector<std::int32_t>& out);

  // The exact value of a position as far as the window (alpha, beta) needs it, with
  // no time limit and no horizon: v itself when alpha < v < beta, a bound at most
  // alpha when v <= alpha, at least beta when v >= beta. Narrow windows cost far
  // less than a wide one; SolveExactly narrows them down to the value.
  std::int32_t Bound(CoachBoard& board, std::int32_t alpha, std::int32_t beta);
  // The exact value, by windows one box wide around a guess; `step`, when given, hears
  // the bounds known after each window.
  std::int32_t SolveExactly(CoachBoard& board, std::int32_t guess = 0,
                            const std::function<void(std::int32_t lower, std::int32_t upper)>& step = {});
  std::int64_t Nodes() const noexcept { return nodes_; }

 private:
  struct Entry {
    std::uint64_t key = 0;
    std::uint32_t raw = 0;  // low bits of the unmirrored hash, to trust `line`
    std::int16_t value = 0;
    std::int16_t line = -1;
    std::int8_t depth = -1;
    std::uint8_t flags = 0;  // bound kind, exact
  };

  std::int32_t Negamax(std::int32_t depth, std::int32_t alpha, std::int32_t beta, std::int32_t ply);
  std::int32_t Horizon();
  bool TimeUp();

  std::vector<Entry> table_;
  std::uint64_t mask_;
  std::int32_t boardW_ = 0;
  std::int32_t boardH_ = 0;
  CoachBoard* board_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  bool aborted_ = false;
  std::int64_t clockMask_ = 0;  // the clock is read when nodes_ & clockMask_ is 0
  bool inexact_ = false;
  std::int64_t nodes_ = 0;
  std::int32_t rootBest_ = -1;
  std::vector<std::vector<std::int32_t>> moveStack_;
};

}  // namespace puntos
