#pragma once
// ChainAnalysis: the endgame of dots and boxes once no safe line is left, in the terms
// of Berlekamp's "The Dots and Boxes Game". The open boxes then split into components
// joined by undrawn lines: chains (a row of boxes with two sides drawn, each end on the
// border), loops (such a row closed on itself) and the rest (components holding a box
// with fewer than two sides drawn, where chains meet).
//
// A position made of chains and loops only has an exact value, worked out over the
// multiset of their lengths: the player to move must open one; the other may take it
// all and move next, or take all but two boxes of a chain (all but four of a loop) and
// hand the rest back with the double-dealing move, keeping control. A chain of two is
// opened in the middle so that it cannot be declined. Value() returns the boxes still
// to be won by the player to move minus those of the other, with best play.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos {

enum class ComponentKind : std::int32_t { Chain = 0, Loop = 1, Rest = 2 };

struct ChainComponent {
  ComponentKind kind = ComponentKind::Rest;
  // The boxes in order along the chain or loop (any order for the rest).
  std::vector<std::int32_t> boxes;
  // The undrawn lines in order: for a chain the border line at its start, the lines
  // between its boxes, then the border line at its end; for a loop the line after
  // each box; for the rest every undrawn line touching it.
  std::vector<std::int32_t> lines;
  std::int32_t size() const noexcept { return static_cast<std::int32_t>(boxes.size()); }
};

// Chain and loop lengths, the only thing the exact value depends on.
struct ChainCounts {
  std::vector<std::int32_t> chains;
  std::vector<std::int32_t> loops;
};

class ChainAnalysis {
 public:
  // The components of the open boxes of a board with no box of three sides drawn.
  // Throws std::logic_error if some box has three sides drawn.
  static std::vector<ChainComponent> Components(const CoachBoard& board);
  // True when every component is a chain or a loop.
  static bool Simple(const std::vector<ChainComponent>& components);
  static ChainCounts Counts(const std::vector<ChainComponent>& components);

  // Long chains: three boxes or more.
  static std::int32_t LongChains(const ChainCounts& counts);
  // The controlled value: what the player in control nets by keeping control to the
  // end, declining two boxes of every long chain but the last and four of every loop,
  // while the short chains are left aside.
  static std::int32_t ControlValue(const ChainCounts& counts);

  // The exact value of a chains-and-loops position for the player who must open one.
  // Only the shortest chain of each kind (one box, two boxes, long) and the shortest
  // loop are tried as openings, which keeps the work to a product of group sizes.
  static std::int32_t Value(const ChainCounts& counts);
  // The same trying every distinct component, for checking the shortcut above.
  static std::int32_t ValueTryingAll(ChainCounts counts);
  // The component to open first with best play, as (kind, length, value); the
  // shortest among equally good ones. Throws std::invalid_argument for an empty
  // position.
  struct Opening {
    ComponentKind kind;
    std::int32_t length;
    std::int32_t value;
  };
  static Opening BestOpening(const ChainCounts& counts);
  // The line that opens a component: the middle of a chain of two, otherwise the
  // first line of the component.
  static std::int32_t OpeningLine(const ChainComponent& c);

  // When the other player has just opened a chain of n boxes (or a loop of n) in
  // front of the player to move, and `rest` is what is left: true when taking all
  // and moving next is at least as good as declining the last two (four) boxes.
  static bool TakeAll(ComponentKind opened, std::int32_t n, const ChainCounts& rest);

  // An estimate for any position without a box of three sides: the exact value when
  // it is made of chains and loops; otherwise the rest is cut where chains meet, each
  // row between the meeting boxes counted as a chain and those boxes added to the
  // longest row.
  static std::int32_t Estimate(const CoachBoard& board, const std::vector<ChainComponent>& components);

 private:
  struct Groups;
  static std::int32_t SolveAll(std::vector<std::int32_t>& chains, std::vector<std::int32_t>& loops,
                               std::unordered_map<std::string, std::int32_t>& memo);
};

}  // namespace puntos
