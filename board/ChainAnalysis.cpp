#include "board/ChainAnalysis.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace puntos {

namespace {

constexpr std::int32_t kGround = CoachBoard::kNoBox;

// The undrawn lines of an open box.
std::vector<std::int32_t> OpenLines(const CoachBoard& board, std::int32_t box) {
  std::vector<std::int32_t> out;
  for (std::int32_t l : board.LinesOf(box)) {
    if (!board.Drawn(l)) out.push_back(l);
  }
  return out;
}

}  // namespace

std::vector<ChainComponent> ChainAnalysis::Components(const CoachBoard& board) {
  const std::int32_t n = board.BoxCount();
  std::vector<char> seen(static_cast<std::size_t>(n), 0);
  std::vector<ChainComponent> out;
  for (std::int32_t start = 0; start < n; ++start) {
    if (seen[static_cast<std::size_t>(start)] || board.Sides(start) == 4) continue;
    // A box with three sides has a single open line, which would break the walk below, where
    // open[0] and open[1] are both read.
    if (board.Sides(start) == 3) throw std::logic_error("ChainAnalysis: a box can be taken");
    // Gather the component.
    ChainComponent c;
    std::vector<std::int32_t> stack{start};
    seen[static_cast<std::size_t>(start)] = 1;
    bool junction = false;
    std::int32_t groundEdges = 0;
    while (!stack.empty()) {
      const std::int32_t b = stack.back();
      stack.pop_back();
      c.boxes.push_back(b);
      if (board.Sides(b) == 3) throw std::logic_error("ChainAnalysis: a box can be taken");
      // Fewer than two sides drawn means three or more open lines, so the boxes no longer form a
      // single row and cannot be walked in order.
      if (board.Sides(b) < 2) junction = true;
      for (std::int32_t l : OpenLines(board, b)) {
        const std::int32_t o = board.Across(b, l);
        // An undrawn line on the border has no box behind it. It is counted, because border lines
        // are what tell a chain from a loop.
        if (o == kGround) {
          ++groundEdges;
          continue;
        }
        if (!seen[static_cast<std::size_t>(o)]) {
          // Marked when pushed rather than when popped, so a box reachable from two neighbours
          // enters the stack once.
          seen[static_cast<std::size_t>(o)] = 1;
          stack.push_back(o);
        }
      }
    }
    if (junction) {
      c.kind = ComponentKind::Rest;
      for (std::int32_t b : c.boxes) {
        for (std::int32_t l : OpenLines(board, b)) {
          // A line between two boxes of the component is met from both sides, and this keeps it
          // from being listed twice.
          if (std::find(c.lines.begin(), c.lines.end(), l) == c.lines.end()) c.lines.push_back(l);
        }
      }
      std::sort(c.lines.begin(), c.lines.end());
      out.push_back(std::move(c));
      continue;
    }
    // A row of boxes with two open sides each: walk it from an end on the border
    // (a chain) or from any box (a loop).
    c.kind = groundEdges > 0 ? ComponentKind::Chain : ComponentKind::Loop;
    std::int32_t first = c.boxes.front();
    if (c.kind == ComponentKind::Chain) {
      for (std::int32_t b : c.boxes) {
        const auto open = OpenLines(board, b);
        // Both entries exist here: without a junction, and with three-sided boxes refused, every
        // box of the component has exactly two open lines.
        if (board.Across(b, open[0]) == kGround || board.Across(b, open[1]) == kGround) {
          first = b;
          break;
        }
      }
    }
    // The count has to be saved before clearing, because the walk refills boxes in row order and
    // uses the count to know when to stop.
    const std::size_t count = c.boxes.size();
    c.boxes.clear();
    std::int32_t prevLine = -1;
    if (c.kind == ComponentKind::Chain) {
      const auto open = OpenLines(board, first);
      // A lone corner box may have both open lines on the border. The walk then enters by open[0]
      // and leaves by open[1], giving one box and two lines.
      prevLine = board.Across(first, open[0]) == kGround ? open[0] : open[1];
      c.lines.push_back(prevLine);
    }
    std::int32_t b = first;
    // The count ends a loop after one full turn, where no border would stop it. A chain of three
    // boxes yields four lines, a loop of four yields four.
    while (c.boxes.size() < count) {
      c.boxes.push_back(b);
      const auto open = OpenLines(board, b);
      // For a loop's first box either side will do; then always leave by the other.
      const std::int32_t next = (prevLine == -1 || open[0] != prevLine) ? open[0] : open[1];
      c.lines.push_back(next);
      prevLine = next;
      b = board.Across(b, next);
      if (b == kGround) break;
    }
    out.push_back(std::move(c));
  }
  return out;
}

bool ChainAnalysis::Simple(const std::vector<ChainComponent>& components) {
  return std::all_of(components.begin(), components.end(),
                     [](const ChainComponent& c) { return c.kind != ComponentKind::Rest; });
}

// Components of kind Rest are left out, so the counts describe the whole position only when Simple
// holds.
ChainCounts ChainAnalysis::Counts(const std::vector<ChainComponent>& components) {
  ChainCounts k;
  for (const ChainComponent& c : components) {
    if (c.kind == ComponentKind::Chain) k.chains.push_back(c.size());
    else if (c.kind == ComponentKind::Loop) k.loops.push_back(c.size());
  }
  return k;
}

std::int32_t ChainAnalysis::LongChains(const ChainCounts& counts) {
  return static_cast<std::int32_t>(
      std::count_if(counts.chains.begin(), counts.chains.end(), [](std::int32_t n) { return n >= 3; }));
}

std::int32_t ChainAnalysis::ControlValue(const ChainCounts& counts) {
  std::int32_t total = 0;
  std::int32_t chains = 0;
  for (std::int32_t n : counts.chains) {
    if (n >= 3) {
      total += n;
      ++chains;
    }
  }
  for (std::int32_t n : counts.loops) total += n;
  const std::int32_t loops = static_cast<std::int32_t>(counts.loops.size());
  // The last component is taken whole: the last chain if there is one, else a loop.
  const std::int32_t last = chains > 0 ? 4 : (loops > 0 ? 8 : 0);
  // Each declined chain costs its two boxes twice, once not won and once given away, hence 4, and
  // each loop likewise 8; the last component gets that cost back. Chains of 3 and 5 give 8 - 8 + 4
  // = 4: one box won and two given, then all five.
  return total - 4 * chains - 8 * loops + last;
}

namespace {

// What opening a component is worth to the player who opens it, given `rest`, the
// value of what is left for the player who then moves.
std::int32_t OpenValue(ComponentKind kind, std::int32_t n, std::int32_t rest) {
  // The opponent picks whichever reply is worse for the opener, hence the minimum. Taking all n
  // gives -n and passes the turn, so rest is negated. Declining a loop wins n - 4 boxes and gives
  // back 4, so the opener nets 8 - n and must move again, which keeps the sign of rest.
  if (kind == ComponentKind::Loop) return std::min(-n - rest, 8 - n + rest);
  if (n <= 2) return -n - rest;
  // For a chain of 3 with another 3 left, rest is -3: being taken whole gives -3 + 3 = 0, being
  // declined gives 4 - 3 - 3 = -2, so the opening is worth -2.
  return std::min(-n - rest, 4 - n + rest);
}

}  // namespace

// The position as ones, twos, long chains and loops; a state is how many of each
// group are left, the shortest ones opened first (L[i..] and P[j..] remain).
//
// Opening a longer long chain b instead of a shorter one a is never better. Let r(S)
// be the value of a set S for the player who must open. A long chain of n opened
// leaves the opener -n + f(r) with f(r) = min(-r, 4 + r), r the value of what is left.
// Swapping a for b in a set changes r by at most b - a: the two games have the same
// moves (open a component; take it all or hand the last two back), and each ending
// differs only by the b - a boxes that go to whoever takes that chain. With T the set
// without a and b, opening a gives -a + f(r(T + b)), opening b gives -b + f(r(T + a)),
// and f changes no more than its argument, so a is ahead by at least zero. Loops are
// the same with four boxes handed back (f(r) = min(-r, 8 + r)); chains of one and of
// two are alike among themselves.
struct ChainAnalysis::Groups {
  std::int32_t ones = 0;
  std::int32_t twos = 0;
  std::vector<std::int32_t> longs;
  std::vector<std::int32_t> loops;
  std::vector<std::int32_t> memo;

  explicit Groups(const ChainCounts& counts) {
    for (std::int32_t n : counts.chains) {
      if (n == 1) ++ones;
      else if (n == 2) ++twos;
      else if (n >= 3) longs.push_back(n);
    }
    for (std::int32_t n : counts.loops) loops.push_back(n);
    std::sort(longs.begin(), longs.end());
    std::sort(loops.begin(), loops.end());
    // One slot per combination of groups left, with the extra 1 for the state where a group is
    // used up. The smallest integer marks a slot not yet solved.
    memo.assign(static_cast<std::size_t>(ones + 1) * (twos + 1) * (longs.size() + 1) * (loops.size() + 1),
                std::numeric_limits<std::int32_t>::min());
  }

  std::int32_t& At(std::int32_t a, std::int32_t b, std::size_t i, std::size_t j) {
    // Mixed-radix index with j varying fastest. With one two, two longs and no loops, the state
    // a=1, b=0, i=2, j=0 falls at ((1*2 + 0)*3 + 2)*1 + 0 = 8.
    return memo[((static_cast<std::size_t>(a) * (twos + 1) + b) * (longs.size() + 1) + i) * (loops.size() + 1) + j];
  }

  std::int32_t Solve(std::int32_t a, std::int32_t b, std::size_t i, std::size_t j) {
    if (a == 0 && b == 0 && i == longs.size() && j == loops.size()) return 0;
    // The reference stays valid through the recursive calls because memo is never resized after
    // construction.
    std::int32_t& slot = At(a, b, i, j);
    if (slot != std::numeric_limits<std::int32_t>::min()) return slot;
    std::int32_t best = std::numeric_limits<std::int32_t>::min();
    if (a > 0) best = std::max(best, OpenValue(ComponentKind::Chain, 1, Solve(a - 1, b, i, j)));
    if (b > 0) best = std::max(best, OpenValue(ComponentKind::Chain, 2, Solve(a, b - 1, i, j)));
    if (i < longs.size()) best = std::max(best, OpenValue(ComponentKind::Chain, longs[i], Solve(a, b, i + 1, j)));
    if (j < loops.size()) best = std::max(best, OpenValue(ComponentKind::Loop, loops[j], Solve(a, b, i, j + 1)));
    slot = best;
    return best;
  }
};

std::int32_t ChainAnalysis::Value(const ChainCounts& counts) {
  Groups g(counts);
  return g.Solve(g.ones, g.twos, 0, 0);
}

std::int32_t ChainAnalysis::ValueTryingAll(ChainCounts counts) {
  // Sorting makes equal multisets share one memo key and puts equal lengths side by side, which
  // the duplicate skip in SolveAll depends on.
  std::sort(counts.chains.begin(), counts.chains.end());
  std::sort(counts.loops.begin(), counts.loops.end());
  std::unordered_map<std::string, std::int32_t> memo;
  return SolveAll(counts.chains, counts.loops, memo);
}

std::int32_t ChainAnalysis::SolveAll(std::vector<std::int32_t>& chains, std::vector<std::int32_t>& loops,
                                     std::unordered_map<std::string, std::int32_t>& memo) {
  if (chains.empty() && loops.empty()) return 0;
  std::string key;
  for (std::int32_t n : chains) key += std::to_string(n) + ",";
  // The separator keeps a chain of 3 with a loop of 4, "3,|4,", apart from two chains of 3 and 4,
  // "3,4,|".
  key += "|";
  for (std::int32_t n : loops) key += std::to_string(n) + ",";
  if (auto it = memo.find(key); it != memo.end()) return it->second;
  std::int32_t best = std::numeric_limits<std::int32_t>::min();
  for (std::size_t i = 0; i < chains.size(); ++i) {
    if (i > 0 && chains[i] == chains[i - 1]) continue;
    const std::int32_t n = chains[i];
    chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(i));
    const std::int32_t rest = SolveAll(chains, loops, memo);
    // Put back at the same index, so the list is sorted again for the next iteration and unchanged
    // for the caller, which shares it by reference.
    chains.insert(chains.begin() + static_cast<std::ptrdiff_t>(i), n);
    best = std::max(best, OpenValue(ComponentKind::Chain, n, rest));
  }
  for (std::size_t i = 0; i < loops.size(); ++i) {
    if (i > 0 && loops[i] == loops[i - 1]) continue;
    const std::int32_t n = loops[i];
    loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(i));
    const std::int32_t rest = SolveAll(chains, loops, memo);
    loops.insert(loops.begin() + static_cast<std::ptrdiff_t>(i), n);
    best = std::max(best, OpenValue(ComponentKind::Loop, n, rest));
  }
  memo.emplace(key, best);
  return best;
}

ChainAnalysis::Opening ChainAnalysis::BestOpening(const ChainCounts& counts) {
  Groups g(counts);
  if (g.ones == 0 && g.twos == 0 && g.longs.empty() && g.loops.empty()) {
    throw std::invalid_argument("ChainAnalysis: nothing to open");
  }
  std::vector<Opening> options;
  if (g.ones > 0)
    options.push_back({ComponentKind::Chain, 1, OpenValue(ComponentKind::Chain, 1, g.Solve(g.ones - 1, g.twos, 0, 0))});
  if (g.twos > 0)
    options.push_back({ComponentKind::Chain, 2, OpenValue(ComponentKind::Chain, 2, g.Solve(g.ones, g.twos - 1, 0, 0))});
  if (!g.longs.empty()) {
    options.push_back(
        {ComponentKind::Chain, g.longs[0], OpenValue(ComponentKind::Chain, g.longs[0], g.Solve(g.ones, g.twos, 1, 0))});
  }
  if (!g.loops.empty()) {
    options.push_back(
        {ComponentKind::Loop, g.loops[0], OpenValue(ComponentKind::Loop, g.loops[0], g.Solve(g.ones, g.twos, 0, 1))});
  }
  Opening best = options.front();
  for (const Opening& o : options) {
    // At equal value the shorter component wins; at equal length too, the earlier option stays, so
    // a chain is preferred to a loop.
    if (o.value > best.value || (o.value == best.value && o.length < best.length)) best = o;
  }
  return best;
}

std::int32_t ChainAnalysis::OpeningLine(const ChainComponent& c) {
  // The lines of a chain of two are border, middle, border, so index 1 is the middle one. Drawing
  // it leaves each box with its own last open line, and no single line can hand both back.
  if (c.kind == ComponentKind::Chain && c.size() == 2) return c.lines[1];
  return c.lines.front();
}

bool ChainAnalysis::TakeAll(ComponentKind opened, std::int32_t n, const ChainCounts& rest) {
  const std::int32_t v = Value(rest);
  // After declining, the other player must move, so v counts against them. With n = 3 and a chain
  // of 3 left, v is -3: taking all gives 0 and declining gives -1 + 3 = 2, so the result is false.
  // Ties go to taking all.
  const std::int32_t declined = (opened == ComponentKind::Loop ? n - 8 : n - 4) - v;
  return n + v >= declined;
}

std::int32_t ChainAnalysis::Estimate(const CoachBoard& board, const std::vector<ChainComponent>& components) {
  ChainCounts counts = Counts(components);
  std::vector<char> seen(static_cast<std::size_t>(board.BoxCount()), 0);
  for (const ChainComponent& c : components) {
    if (c.kind != ComponentKind::Rest) continue;
    // Cut at the boxes where chains meet: each row of two-sided boxes between them
    // counts as a chain, and the meeting boxes join the longest row.
    std::vector<std::int32_t> rows;
    std::int32_t junctions = 0;
    for (std::int32_t b : c.boxes) {
      if (board.Sides(b) < 2) {
        ++junctions;
        continue;
      }
      if (seen[static_cast<std::size_t>(b)]) continue;
      std::int32_t length = 0;
      std::vector<std::int32_t> stack{b};
      seen[static_cast<std::size_t>(b)] = 1;
      while (!stack.empty()) {
        const std::int32_t x = stack.back();
        stack.pop_back();
        ++length;
        for (std::int32_t l : OpenLines(board, x)) {
          const std::int32_t o = board.Across(x, l);
          // Stopping at boxes with fewer than two sides drawn is what cuts the component into
          // separate rows.
          if (o == kGround || board.Sides(o) < 2 || seen[static_cast<std::size_t>(o)]) continue;
          seen[static_cast<std::size_t>(o)] = 1;
          stack.push_back(o);
        }
      }
      rows.push_back(length);
    }
    if (rows.empty()) {
      // With no two-sided box at all, the meeting boxes themselves form the single row. Either way
      // the number of boxes is preserved: rows of 4 and 2 with one meeting box become 5 and 2.
      rows.push_back(junctions);
    } else {
      *std::max_element(rows.begin(), rows.end()) += junctions;
    }
    counts.chains.insert(counts.chains.end(), rows.begin(), rows.end());
  }
  return Value(counts);
}

}  // namespace puntos
