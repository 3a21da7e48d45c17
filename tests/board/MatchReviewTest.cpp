#include "board/MatchReview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <vector>

#include "board/ExhaustiveSolver.h"

namespace puntos {
namespace {

using namespace std::chrono_literals;

// A match of 3 x 2 boxes (small enough for the coach to solve every position at
// once, also under the sanitizers) between a player who takes any box he can and otherwise
// draws a random line, and one who plays the solver's best lines.
std::vector<std::int32_t> RandomAgainstBest(ExhaustiveSolver& solver, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  CoachBoard b(3, 2);
  std::vector<std::int32_t> lines;
  std::int32_t seat = 0;
  while (b.UndrawnCount() > 0) {
    const std::uint32_t mask = ExhaustiveSolver::MaskOf(b);
    std::int32_t l = -1;
    if (seat == 1) {
      l = solver.BestLines(mask).front();
    } else {
      std::vector<std::int32_t> open;
      for (std::int32_t k = 0; k < b.LineCount(); ++k) {
        if (!b.Drawn(k)) open.push_back(k);
        if (!b.Drawn(k) && b.Closes(k)) l = k;
      }
      if (l < 0) l = open[rng() % open.size()];
    }
    lines.push_back(l);
    if (b.Draw(l) == 0) seat = 1 - seat;
  }
  return lines;
}

TEST(MatchReview, EveryMoveCostsWhatTheSolverSays) {
  ExhaustiveSolver solver(3, 2);
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    const std::vector<std::int32_t> lines = RandomAgainstBest(solver, seed);
    MatchReview review(3, 2, lines, 10s);
    std::int32_t steps = 0;
    double progress = 0;
    while (review.Step()) {
      ++steps;
      ASSERT_GE(review.Progress(), progress);
      progress = review.Progress();
    }
    EXPECT_EQ(review.Progress(), 1.0);
    EXPECT_FALSE(review.Step());

    CoachBoard b(3, 2);
    std::int32_t margin = 0;
    std::int32_t lost = 0;
    ASSERT_EQ(review.Moves().size(), lines.size());
    for (const ReviewedMove& m : review.Moves()) {
      const std::uint32_t mask = ExhaustiveSolver::MaskOf(b);
      const std::int32_t cost = solver.Value(mask) - solver.LineValue(mask, m.line);
      EXPECT_TRUE(m.exact);
      EXPECT_EQ(m.cost, cost) << "line " << m.line;
      if (cost > 0) {
        ++lost;
        ASSERT_FALSE(m.bestLine.empty());
        const std::vector<std::int32_t> best = solver.BestLines(mask);
        EXPECT_NE(std::find(best.begin(), best.end(), m.bestLine.front()), best.end());
        EXPECT_LE(m.bestLine.size(), static_cast<std::size_t>(MatchReview::kBestLineLength));
      } else {
        EXPECT_TRUE(m.bestLine.empty());
      }
      const std::int32_t closed = b.Draw(m.line);
      EXPECT_EQ(closed, m.closed);
      margin += m.seat == 0 ? closed : -closed;
      // After the move: the boxes so far and the solver's value of the rest.
      const std::int32_t next = closed > 0 ? m.seat : 1 - m.seat;
      const std::int32_t rest = solver.Value(ExhaustiveSolver::MaskOf(b));
      EXPECT_EQ(m.expectedMargin, margin + (next == 0 ? rest : -rest));
    }
    EXPECT_EQ(review.FinalMargin(), margin);
    EXPECT_EQ(review.Moves().back().expectedMargin, margin);
    EXPECT_GT(lost, 0);  // the random player loses boxes somewhere
  }
}

TEST(MatchReview, ALargeBoardIsEstimatedWithinItsSteps) {
  // The first moves of 13 x 13 dots: far from solved in a millisecond a step.
  CoachBoard b(12, 12);
  const std::vector<std::int32_t> lines{0, 40, 100, 200};
  MatchReview review(12, 12, lines, 1ms);
  while (review.Step()) {
  }
  ASSERT_EQ(review.Moves().size(), lines.size());
  for (const ReviewedMove& m : review.Moves()) EXPECT_FALSE(m.exact);
  EXPECT_EQ(review.FinalMargin(), 0);
}

// Where positions are only estimated, two estimates can differ by more than a move
// lost. A move marked costly never has itself as the best line shown for it.
TEST(MatchReview, AnEstimatedCostlyMoveIsNeverItsOwnBestLine) {
  std::mt19937_64 rng(7);
  CoachBoard b(5, 5);
  std::vector<std::int32_t> lines;
  while (b.UndrawnCount() > 0) {
    std::vector<std::int32_t> open;
    for (std::int32_t k = 0; k < b.LineCount(); ++k)
      if (!b.Drawn(k)) open.push_back(k);
    const std::int32_t l = open[rng() % open.size()];
    lines.push_back(l);
    b.Draw(l);
  }
  MatchReview review(5, 5, lines, 200us);
  while (review.Step()) {
  }
  std::int32_t costly = 0;
  for (const ReviewedMove& m : review.Moves()) {
    if (m.cost == 0) continue;
    ++costly;
    ASSERT_FALSE(m.bestLine.empty());
    EXPECT_NE(m.bestLine.front(), m.line);
    EXPECT_LE(static_cast<std::int32_t>(m.bestLine.size()), MatchReview::kBestLineLength);
  }
  EXPECT_GT(costly, 0);  // random lines lose boxes
}

// A match from a preset position whose first line is seat 1's: the same
// costs as with the seats swapped, and every margin from seat 0's side.
TEST(MatchReview, FromAPresetPositionWithSeatOneFirstTheMarginsTurnOver) {
  ExhaustiveSolver solver(3, 2);
  std::vector<std::int32_t> lines = RandomAgainstBest(solver, 4);
  CoachBoard start(3, 2);
  const std::int32_t preset = lines.front();
  start.Draw(preset);
  std::vector<std::int32_t> rest(lines.begin() + 1, lines.end());
  MatchReview asZero(start, rest, 0, 10s);
  MatchReview asOne(start, rest, 1, 10s);
  while (asZero.Step() || asOne.Step()) {
  }
  ASSERT_EQ(asOne.Moves().size(), rest.size());
  EXPECT_EQ(asOne.FinalMargin(), -asZero.FinalMargin());
  EXPECT_EQ(asOne.StartMargin(), -asZero.StartMargin());
  for (std::size_t k = 0; k < rest.size(); ++k) {
    const ReviewedMove& a = asZero.Moves()[k];
    const ReviewedMove& b = asOne.Moves()[k];
    EXPECT_EQ(b.seat, 1 - a.seat) << k;
    EXPECT_EQ(b.cost, a.cost) << k;
    EXPECT_EQ(b.expectedMargin, -a.expectedMargin) << k;
  }
  // Seat 0's side of the start: the solver's value of the preset position.
  EXPECT_EQ(asZero.StartMargin(), solver.Value(ExhaustiveSolver::MaskOf(start)));
  EXPECT_THROW(MatchReview(start, rest, 2), std::invalid_argument);
}

TEST(MatchReview, RefusesALineDrawnTwice) {
  EXPECT_THROW(MatchReview(2, 2, {0, 0}), std::invalid_argument);
  EXPECT_THROW(MatchReview(2, 2, {12}), std::invalid_argument);
  const MatchReview empty(2, 2, {});
  EXPECT_TRUE(empty.Moves().empty());
}

}  // namespace
}  // namespace puntos
