/*
 * Solves box-closing positions by memoized negamax over bit masks of drawn lines. The constructor
 * turns the board's geometry into side masks, which Closed tests to count the boxes a line
 * completes. Solve recurses one added line at a time and shares its table with the public queries,
 * which first clear bits outside the board so that a mask can index the table.
 */
#include "board/ExhaustiveSolver.h"

#include <stdexcept>
#include <string>

namespace puntos {

namespace {
// Lies outside the range of real values, which never exceed the box count.
constexpr std::int8_t kUnknown = 127;
}

ExhaustiveSolver::ExhaustiveSolver(std::int32_t w, std::int32_t h) {
  const CoachBoard board(w, h);
  lines_ = board.LineCount();
  if (lines_ > kMaxLines) {
    throw std::invalid_argument("ExhaustiveSolver: " + std::to_string(lines_) + " lines, at most " +
                                std::to_string(kMaxLines));
  }
  full_ = lines_ == 32 ? ~0u : ((1u << lines_) - 1);
  boxesOfLine_.resize(static_cast<std::size_t>(lines_));
  for (std::int32_t l = 0; l < lines_; ++l) {
    for (std::int32_t box : board.BoxesOf(l)) {
      if (box == CoachBoard::kNoBox) continue;
      std::uint32_t m = 0;
      for (std::int32_t side : board.LinesOf(box)) m |= 1u << side;
      boxesOfLine_[static_cast<std::size_t>(l)].push_back(m);
    }
  }
  memo_.assign(std::size_t{1} << lines_, kUnknown);
}

std::uint32_t ExhaustiveSolver::MaskOf(const CoachBoard& board) {
  if (board.LineCount() > kMaxLines) throw std::invalid_argument("ExhaustiveSolver: board too large");
  std::uint32_t m = 0;
  for (std::int32_t l = 0; l < board.LineCount(); ++l) {
    if (board.Drawn(l)) m |= 1u << l;
  }
  return m;
}

std::int32_t ExhaustiveSolver::Value(const CoachBoard& board) { return Value(MaskOf(board)); }

std::int32_t ExhaustiveSolver::Value(std::uint32_t drawn) { return Solve(drawn & full_); }

std::int32_t ExhaustiveSolver::Closed(std::uint32_t drawn, std::int32_t line) const {
  const std::uint32_t after = drawn | (1u << line);
  std::int32_t n = 0;
  for (std::uint32_t box : boxesOfLine_[static_cast<std::size_t>(line)]) {
    if ((after & box) == box) ++n;
  }
  return n;
}

std::int32_t ExhaustiveSolver::Solve(std::uint32_t drawn) {
  if (drawn == full_) return 0;
  // The reference survives the recursion because memo_ is never resized after construction.
  std::int8_t& slot = memo_[drawn];
  if (slot != kUnknown) return slot;
  std::int32_t best = -1000;
  for (std::int32_t l = 0; l < lines_; ++l) {
    if (drawn & (1u << l)) continue;
    const std::int32_t k = Closed(drawn, l);
    // Closing a box keeps the turn, so the rest is added; otherwise it belongs to the opponent and
    // is negated. On a single box, three drawn sides give 1 + 0 = 1, and two give -1.
    const std::int32_t v = k > 0 ? k + Solve(drawn | (1u << l)) : -Solve(drawn | (1u << l));
    if (v > best) best = v;
  }
  slot = static_cast<std::int8_t>(best);
  return best;
}

std::int32_t ExhaustiveSolver::LineValue(std::uint32_t drawn, std::int32_t line) {
  drawn &= full_;
  // The range test comes first because shifting by a negative or too large count is undefined.
  if (line < 0 || line >= lines_ || (drawn & (1u << line))) {
    throw std::invalid_argument("ExhaustiveSolver: line " + std::to_string(line) + " is not an undrawn line");
  }
  const std::int32_t k = Closed(drawn, line);
  const std::int32_t after = Solve(drawn | (1u << line));
  return k > 0 ? k + after : -after;
}

std::vector<std::int32_t> ExhaustiveSolver::BestLines(std::uint32_t drawn) {
  drawn &= full_;
  std::vector<std::int32_t> out;
  const std::int32_t value = Solve(drawn);
  for (std::int32_t l = 0; l < lines_; ++l) {
    if (drawn & (1u << l)) continue;
    // Solve has already stored every successor, so this only looks values up; a full board yields
    // an empty list.
    if (LineValue(drawn, l) == value) out.push_back(l);
  }
  return out;
}

}  // namespace puntos
