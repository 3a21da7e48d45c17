/*
 * Finds the best result from a position by searching every order of its undrawn lines. The
 * constructor gives each such line a bit and each open box a mask of its missing sides, so a later
 * position is just the set of bits drawn since. Solve works on those sets and stores each result,
 * which Value, LineValue and BestLines share.
 */
#include "board/PositionSolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace puntos {

namespace {
// No real value reaches it: at most 26 undrawn lines, each beside two boxes at most, leave no more
// than 52 boxes to win.
constexpr std::int8_t kNotSolved = 127;
}

PositionSolver::PositionSolver(const CoachBoard& position) {
  // Going up in line number leaves lines_ sorted, which BitOf's binary search needs.
  for (std::int32_t l = 0; l < position.LineCount(); ++l) {
    if (!position.Drawn(l)) lines_.push_back(l);
  }
  const auto n = static_cast<std::int32_t>(lines_.size());
  if (n > kMaxUndrawn) {
    throw std::invalid_argument("PositionSolver: " + std::to_string(n) + " undrawn lines, at most " +
                                std::to_string(kMaxUndrawn));
  }
  full_ = n == 32 ? ~0u : ((1u << n) - 1);
  boxesOfBit_.resize(static_cast<std::size_t>(n));
  for (std::int32_t bit = 0; bit < n; ++bit) {
    for (std::int32_t box : position.BoxesOf(lines_[static_cast<std::size_t>(bit)])) {
      if (box == CoachBoard::kNoBox) continue;
      // Only missing sides get a bit. A box lacking bits 0 and 2 has mask 5, so drawing bit 2
      // closes it once bit 0 is drawn.
      std::uint32_t m = 0;
      for (std::int32_t side : position.LinesOf(box)) {
        if (!position.Drawn(side)) m |= 1u << BitOf(side);
      }
      boxesOfBit_[static_cast<std::size_t>(bit)].push_back(m);
    }
  }
  // One byte per set: 26 lines take 64 MiB, and each further line would double that.
  memo_.assign(std::size_t{1} << n, kNotSolved);
}

std::int32_t PositionSolver::BitOf(std::int32_t line) const {
  const auto it = std::lower_bound(lines_.begin(), lines_.end(), line);
  if (it == lines_.end() || *it != line) {
    throw std::invalid_argument("PositionSolver: line " + std::to_string(line) + " is not an undrawn line");
  }
  return static_cast<std::int32_t>(it - lines_.begin());
}

std::int32_t PositionSolver::Closed(std::uint32_t drawn, std::int32_t bit) const {
  const std::uint32_t after = drawn | (1u << bit);
  std::int32_t k = 0;
  for (std::uint32_t box : boxesOfBit_[static_cast<std::size_t>(bit)]) {
    if ((after & box) == box) ++k;
  }
  return k;
}

std::int32_t PositionSolver::Solve(std::uint32_t drawn) {
  if (drawn == full_) return 0;
  // The reference survives the recursion because memo_ is not resized after construction.
  std::int8_t& slot = memo_[drawn];
  if (slot != kNotSolved) return slot;
  std::int32_t best = -1000;
  const auto n = static_cast<std::int32_t>(lines_.size());
  for (std::int32_t bit = 0; bit < n; ++bit) {
    if (drawn & (1u << bit)) continue;
    const std::int32_t k = Closed(drawn, bit);
    // Closing a box keeps the turn, so values add up; otherwise the rest belongs to the opponent
    // and changes sign. With two lines left, both sides of one box, the first closes nothing and
    // the value is -1.
    const std::int32_t v = k > 0 ? k + Solve(drawn | (1u << bit)) : -Solve(drawn | (1u << bit));
    best = std::max(best, v);
  }
  slot = static_cast<std::int8_t>(best);
  ++solved_;
  return best;
}

std::int32_t PositionSolver::Value() { return Solve(0); }

std::int32_t PositionSolver::LineValue(std::int32_t line) {
  const std::int32_t bit = BitOf(line);
  const std::int32_t k = Closed(0, bit);
  const std::int32_t after = Solve(1u << bit);
  return k > 0 ? k + after : -after;
}

std::vector<std::int32_t> PositionSolver::BestLines() {
  std::vector<std::int32_t> out;
  const std::int32_t v = Value();
  for (std::int32_t l : lines_) {
    // Value has already solved the position after each first line, so these calls only read memo_.
    if (LineValue(l) == v) out.push_back(l);
  }
  return out;
}

}  // namespace puntos
