#include "board/CoachSearch.h"

#include <algorithm>
#include <limits>

#include "board/ChainAnalysis.h"

namespace puntos {

namespace {

constexpr std::int32_t kInfinity = 10000;
// Undrawn lines up to which the search goes straight for the end after two plies.
constexpr std::int32_t kSolveAtOnce = 30;
constexpr std::uint8_t kBoundExact = 0;
constexpr std::uint8_t kBoundLower = 1;
constexpr std::uint8_t kBoundUpper = 2;
constexpr std::uint8_t kBoundMask = 3;
constexpr std::uint8_t kSolved = 4;

// The undrawn line of a box other than `not_`, or -1.
std::int32_t OtherOpenLine(const CoachBoard& b, std::int32_t box, std::int32_t not_) {
  for (std::int32_t l : b.LinesOf(box)) {
    if (!b.Drawn(l) && l != not_) return l;
  }
  return -1;
}

// Lines worth trying where no safe line is left and some component is not a plain
// chain or loop: one opening line per chain or loop, every line of the rest. The
// other lines of a chain are no better than its opening line: opened anywhere else, a
// chain of three or more still lets the other player take it all or take all but two
// and hand those back, the only answers to the opening at its end (the lines that take
// nothing lose to taking, as Moves shows); a chain of two opened at its end may also be
// declined whole, opened in the middle it may not. The lines of a loop are all alike.
void LoonyMoves(const std::vector<ChainComponent>& components, std::vector<std::int32_t>& out) {
  out.clear();
  for (const ChainComponent& c : components) {
    if (c.kind == ComponentKind::Rest) out.insert(out.end(), c.lines.begin(), c.lines.end());
  }
  for (const ChainComponent& c : components) {
    if (c.kind != ComponentKind::Rest) out.push_back(ChainAnalysis::OpeningLine(c));
  }
}

bool AnySafe(const CoachBoard& b) {
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (!b.Drawn(l) && b.Safe(l)) return true;
  }
  return false;
}

}  // namespace

CoachSearch::CoachSearch(std::int32_t tableBits)
    : table_(std::size_t{1} << tableBits), mask_((std::uint64_t{1} << tableBits) - 1) {}

// With boxes to take, which lines need trying. P is the position, c a box with three
// sides, l its open side, d the box across l, v the value for the player to move.
//
// Lines that close nothing lose to l. Take m, another line that closes nothing in P
// and none in P + l either. After m the other player may draw l, so m is worth at
// most -closed(l) - v(P + m + l); after l the mover may draw m, so l is worth at least
// closed(l) - v(P + l + m): two boxes more at least. The one line that closes nothing
// in P but does in P + l is d's other open side when d has two sides: the decline that
// hands c and d over as a pair. So only the lines that close a box are tried, and a
// decline only when it is the same line for every box that can be taken (with two
// chains open, declining one loses to taking from the other).
//
// Where d is the border or has other than two sides, l alone is tried: it is as good as
// any line (induction on the undrawn lines). A line m that closes nothing loses to l as
// above, since l then gives no box a third side. If m closes k boxes and leaves d with
// other than two sides, taking c is best after m (the induction), and m then l ends
// where l then m does with the same boxes taken, so m is worth no more than l. Else d
// had one side and m, another side of d, closes e, the box across it, whose only open
// side was m: c and e are alike (each open into d only), P + l and P + m are the same
// position with c and e swapped, and l and m are worth the same.
void CoachSearch::Moves(const CoachBoard& b, std::vector<std::int32_t>& out) {
  out.clear();
  if (b.CapturableCount() > 0) {
    constexpr std::int32_t kNone = -2;
    std::int32_t decline = kNone;  // d's other side, while it is the same for every c
    for (std::int32_t c = 0; c < b.BoxCount(); ++c) {
      if (b.Sides(c) != 3) continue;
      const std::int32_t l = OtherOpenLine(b, c, -1);
      const std::int32_t d = b.Across(c, l);
      if (d == CoachBoard::kNoBox || b.Sides(d) != 2) {
        out.assign(1, l);
        return;
      }
      if (std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
      const std::int32_t n = OtherOpenLine(b, d, l);
      decline = (decline == kNone || decline == n) ? n : -1;
    }
    if (decline >= 0 && std::find(out.begin(), out.end(), decline) == out.end()) out.push_back(decline);
    return;
  }
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (!b.Drawn(l) && b.Safe(l)) out.push_back(l);
  }
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (!b.Drawn(l) && !b.Safe(l)) out.push_back(l);
  }
}

bool CoachSearch::TimeUp() {
  if (aborted_) return true;
  // A node of a large board (its horizon plays out every safe line and splits the
  // board into chains) costs tens of microseconds, so the clock is read at every
  // node there; on small boards, where nodes cost a fraction of that, at every 16th.
  if (((nodes_ & clockMask_) == 0) && std::chrono::steady_clock::now() >= deadline_) aborted_ = true;
  return aborted_;
}

std::int32_t CoachSearch::Horizon() {
  CoachBoard& b = *board_;
  // Safe lines never make another line safe, so one pass draws a maximal set of them.
  std::vector<std::int32_t> drawn;
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (!b.Drawn(l) && b.Safe(l)) {
      b.Draw(l);
      drawn.push_back(l);
    }
  }
  const std::int32_t v = ChainAnalysis::Estimate(b, ChainAnalysis::Components(b));
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) b.Undraw(*it);
  return drawn.size() % 2 == 0 ? v : -v;
}

std::int32_t CoachSearch::Negamax(std::int32_t depth, std::int32_t alpha, std::int32_t beta, std::int32_t ply) {
  CoachBoard& b = *board_;
  if (b.UndrawnCount() == 0) return 0;
  if (TimeUp()) return 0;
  ++nodes_;

  const std::uint64_t key = b.Key();
  const auto raw = static_cast<std::uint32_t>(b.RawKey());
  Entry& slot = table_[key & mask_];
  std::int32_t tableLine = -1;
  if (slot.key == key) {
    if (slot.raw == raw) tableLine = slot.line;
    const bool exact = slot.flags & kSolved;
    if (ply > 0 && (exact || slot.depth >= depth)) {
      const std::uint8_t bound = slot.flags & kBoundMask;
      const std::int32_t v = slot.value;
      if (bound == kBoundExact || (bound == kBoundLower && v >= beta) || (bound == kBoundUpper && v <= alpha)) {
        if (!exact) inexact_ = true;
        return v;
      }
    }
  }

  auto& moves = moveStack_[static_cast<std::size_t>(ply)];
  const bool capturing = b.CapturableCount() > 0;
  if (!capturing) {
    if (!AnySafe(b)) {
      const std::vector<ChainComponent> components = ChainAnalysis::Components(b);
      if (ChainAnalysis::Simple(components) && ply > 0) {
        const std::int32_t v = ChainAnalysis::Value(ChainAnalysis::Counts(components));
        slot = {key, raw, static_cast<std::int16_t>(v), -1, 126, static_cast<std::uint8_t>(kBoundExact | kSolved)};
        return v;
      }
      if (depth <= 0 && ply > 0) {
        inexact_ = true;
        return ChainAnalysis::Estimate(b, components);
      }
      LoonyMoves(components, moves);
    } else {
      if (depth <= 0 && ply > 0) {
        inexact_ = true;
        return Horizon();
      }
      Moves(b, moves);
    }
  } else {
    Moves(b, moves);
  }
  if (tableLine >= 0) {
    auto it = std::find(moves.begin(), moves.end(), tableLine);
    if (it != moves.end()) std::rotate(moves.begin(), it, it + 1);
  }

  const bool outer = inexact_;
  inexact_ = false;
  const std::int32_t alpha0 = alpha;
  std::int32_t best = -kInfinity;
  std::int32_t bestLine = -1;
  for (std::size_t k = 0; k < moveStack_[static_cast<std::size_t>(ply)].size(); ++k) {
    const std::int32_t m = moveStack_[static_cast<std::size_t>(ply)][k];
    const std::int32_t closed = b.Draw(m);
    const std::int32_t next = (capturing || closed > 0) ? depth : depth - 1;
    const std::int32_t v = closed > 0 ? closed + Negamax(next, alpha - closed, beta - closed, ply + 1)
                                      : -Negamax(next, -beta, -alpha, ply + 1);
    b.Undraw(m);
    if (aborted_) {
      inexact_ = true;
      return 0;
    }
    if (v > best) {
      best = v;
      bestLine = m;
    }
    alpha = std::max(alpha, v);
    if (alpha >= beta) break;
  }
  const bool mine = inexact_;
  inexact_ = outer || mine;
  if (ply == 0) rootBest_ = bestLine;
  const std::uint8_t bound = best <= alpha0 ? kBoundUpper : (best >= beta ? kBoundLower : kBoundExact);
  // Keep a solved entry of another position against an unsolved newcomer.
  if (slot.key != key && (slot.flags & kSolved) && mine) return best;
  slot = {key,
          raw,
          static_cast<std::int16_t>(best),
          static_cast<std::int16_t>(bestLine),
          static_cast<std::int8_t>(std::min<std::int32_t>(depth, 126)),
          static_cast<std::uint8_t>(bound | (mine ? 0 : kSolved))};
  return best;
}

SearchOutcome CoachSearch::Search(CoachBoard& board, std::chrono::nanoseconds budget, std::int32_t maxDepth) {
  if (board.Width() != boardW_ || board.Height() != boardH_) {
    std::fill(table_.begin(), table_.end(), Entry{});
    boardW_ = board.Width();
    boardH_ = board.Height();
  }
  board_ = &board;
  clockMask_ = board.LineCount() > 40 ? 0 : 15;
  deadline_ = std::chrono::steady_clock::now() + budget;
  aborted_ = false;
  nodes_ = 0;
  moveStack_.resize(static_cast<std::size_t>(board.LineCount()) + 2);

  SearchOutcome out;
  if (board.UndrawnCount() == 0) return out;
  std::vector<std::int32_t> first;
  Moves(board, first);
  out.line = first.front();
  out.cutShort = true;
  // Shallow iterations first, for a move in hand; then, when few lines are left, the
  // whole game at once: there the shallow iterations cost more than they save.
  for (std::int32_t d = 1; d <= maxDepth;
       d = (d >= 2 && d < maxDepth && board.UndrawnCount() <= kSolveAtOnce) ? maxDepth : d + 1) {
    inexact_ = false;
    rootBest_ = -1;
    const std::int32_t v = Negamax(d, -kInfinity, kInfinity, 0);
    if (aborted_) break;
    out.line = rootBest_;
    out.value = v;
    out.depth = d;
    if (!inexact_) {
      out.solved = true;
      break;
    }
  }
  out.cutShort = !out.solved && aborted_;
  out.nodes = nodes_;
  board_ = nullptr;
  return out;
}

std::int32_t CoachSearch::Bound(CoachBoard& board, std::int32_t alpha, std::int32_t beta) {
  if (board.Width() != boardW_ || board.Height() != boardH_) {
    std::fill(table_.begin(), table_.end(), Entry{});
    boardW_ = board.Width();
    boardH_ = board.Height();
  }
  board_ = &board;
  deadline_ = std::chrono::steady_clock::time_point::max();
  aborted_ = false;
  clockMask_ = std::numeric_limits<std::int64_t>::max();
  moveStack_.resize(static_cast<std::size_t>(board.LineCount()) + 2);
  inexact_ = false;
  // Every line is a ply at most, so this depth never meets the horizon.
  const std::int32_t v = Negamax(board.LineCount() + 1, alpha, beta, 0);
  board_ = nullptr;
  return v;
}

std::int32_t CoachSearch::SolveExactly(CoachBoard& board, std::int32_t guess,
                                       const std::function<void(std::int32_t, std::int32_t)>& step) {
  // MTD(f): each search answers whether the value is below or at least g.
  std::int32_t lower = -kInfinity;
  std::int32_t upper = kInfinity;
  std::int32_t g = guess;
  while (lower < upper) {
    const std::int32_t beta = g == lower ? g + 1 : g;
    g = Bound(board, beta - 1, beta);
    if (g < beta) {
      upper = g;
    } else {
      lower = g;
    }
    if (step) step(lower, upper);
  }
  return g;
}

}  // namespace puntos
