#include "board/MatchReview.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace puntos {

MatchReview::MatchReview(std::int32_t w, std::int32_t h, std::vector<std::int32_t> lines,
                         std::chrono::nanoseconds stepBudget)
    : MatchReview(CoachBoard(w, h), std::move(lines), 0, stepBudget) {}

MatchReview::MatchReview(CoachBoard start, std::vector<std::int32_t> lines, std::int32_t firstSeat,
                         std::chrono::nanoseconds stepBudget)
    : lines_(std::move(lines)), coach_(stepBudget), firstSeat_(firstSeat) {
  if (firstSeat != 0 && firstSeat != 1) throw std::invalid_argument("MatchReview: the first seat is 0 or 1");
  CoachBoard b = std::move(start);
  std::int32_t seat = firstSeat;
  std::int32_t margin = 0;
  for (std::size_t k = 0; k < lines_.size(); ++k) {
    const std::int32_t l = lines_[k];
    if (l < 0 || l >= b.LineCount() || b.Drawn(l)) {
      throw std::invalid_argument("MatchReview: move " + std::to_string(k + 1) + " draws no undrawn line");
    }
    positions_.push_back(b);
    boxesSoFar_.push_back(margin);
    ReviewedMove m;
    m.line = l;
    m.seat = seat;
    m.closed = b.Draw(l);
    margin += seat == 0 ? m.closed : -m.closed;
    if (m.closed == 0) seat = 1 - seat;
    moves_.push_back(m);
  }
  positions_.push_back(b);
  boxesSoFar_.push_back(margin);
  finalMargin_ = margin;
  value_.assign(positions_.size(), 0);
  solved_.assign(positions_.size(), 0);
  best_.assign(positions_.size(), -1);
}

std::int32_t MatchReview::TotalSteps() const noexcept {
  // One step a position, then one a line of each costly move's best line.
  const auto values = static_cast<std::int32_t>(positions_.size());
  if (!finished_) return values + 1;
  return values + 1 + static_cast<std::int32_t>(costly_.size()) * kBestLineLength;
}

double MatchReview::Progress() const noexcept {
  // The values take the first nine tenths, the best lines the last: how many best
  // lines there are is known only once the values are.
  constexpr double kValues = 0.9;
  const auto values = static_cast<double>(positions_.size() + 1);
  if (!finished_) return kValues * static_cast<double>(next_) / values;
  const auto lines = static_cast<double>(costly_.size() * kBestLineLength);
  if (lines == 0) return 1.0;
  return std::min(1.0, kValues + (1 - kValues) * (static_cast<double>(next_) - values) / lines);
}

std::int32_t MatchReview::StartMargin() const noexcept {
  if (value_.empty()) return 0;
  return firstSeat_ == 0 ? value_[0] : -value_[0];
}

void MatchReview::Value(std::size_t position) {
  CoachBoard& b = positions_[position];
  if (b.UndrawnCount() == 0) {
    value_[position] = 0;
    solved_[position] = 1;
    return;
  }
  const Hint hint = coach_.Advise(b);
  value_[position] = hint.net;
  solved_[position] = hint.solved ? 1 : 0;
  if (hint.hasMove) best_[position] = b.FromJugada(hint.move);
}

void MatchReview::Finish() {
  for (std::size_t k = 0; k < moves_.size(); ++k) {
    ReviewedMove& m = moves_[k];
    // The player to move next is m's player again when m closed a box.
    const std::int32_t after = m.closed > 0 ? value_[k + 1] : -value_[k + 1];
    const std::int32_t got = m.closed + after;
    m.cost = std::max(0, value_[k] - got);
    // Estimates of two positions can differ by more than the move lost: a move that is
    // the search's own first line costs nothing, and a costly move's best line starts
    // with that line, so the two never disagree.
    if (m.line == best_[k]) m.cost = 0;
    if (m.cost > 0 && best_[k] >= 0) m.bestLine.push_back(best_[k]);
    m.exact = solved_[k] && solved_[k + 1];
    // value_[k + 1] is for the player to move after m; seat 0's side of it.
    const std::int32_t nextSeat = m.closed > 0 ? m.seat : 1 - m.seat;
    const std::int32_t rest = nextSeat == 0 ? value_[k + 1] : -value_[k + 1];
    m.expectedMargin = boxesSoFar_[k + 1] + rest;
    if (m.cost > 0) costly_.push_back(k);
  }
  finished_ = true;
}

void MatchReview::BestLine(std::size_t move) {
  ReviewedMove& m = moves_[move];
  if (static_cast<std::int32_t>(m.bestLine.size()) >= kBestLineLength) return;
  CoachBoard b = positions_[move];
  for (std::int32_t l : m.bestLine) b.Draw(l);
  if (b.UndrawnCount() == 0) return;
  const Hint hint = coach_.Advise(b);
  if (hint.hasMove) m.bestLine.push_back(b.FromJugada(hint.move));
}

bool MatchReview::Step() {
  if (Done()) return false;
  const auto values = static_cast<std::int32_t>(positions_.size());
  if (next_ < values) {
    Value(static_cast<std::size_t>(next_));
  } else if (next_ == values && !finished_) {
    Finish();
  } else {
    const std::int32_t k = next_ - values - 1;
    BestLine(costly_[static_cast<std::size_t>(k / kBestLineLength)]);
  }
  ++next_;
  return !Done();
}

}  // namespace puntos
