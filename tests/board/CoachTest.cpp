#include "board/Coach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/CoachSearch.h"
#include "board/CoachSweep.h"
#include "board/CompactBoard.h"
#include "board/ExhaustiveSolver.h"
#include "tests/board/DibujoTablero.h"
#include "tests/board/JugadaPrinter.h"
#include "tests/board/Lineas.h"

namespace puntos {
namespace {

using namespace std::chrono_literals;
using testing::DibujoTablero;

using testing::A;
using testing::L;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A generous budget: these positions are solved in well under a millisecond, the
// budget only has to be out of the way.
Coach Solving() { return Coach(10s); }

TEST(CoachHint, AChainOfThreeOpenedBeforeAnother) {
  // Two chains of three, the top one opened at its left end.
  CoachBoard b = DibujoTablero({
      "+-+-+-+",
      "|      ",
      "+-+-+-+",
      "       ",
      "+-+-+-+",
  });
  Coach coach = Solving();
  Hint h = coach.Advise(b);
  ASSERT_TRUE(h.hasMove);
  EXPECT_EQ(h.reason, HintReason::TakesBox);
  EXPECT_EQ(h.move, A(1, 1));
  EXPECT_TRUE(h.solved);
  EXPECT_EQ(h.net, 2);  // 1 + 3 boxes against 2
  EXPECT_EQ(h.open, 6);

  // With two boxes of the chain left: decline them, keeping control.
  b.Draw(b.FromJugada(A(1, 1)));
  h = coach.Advise(b);
  EXPECT_EQ(h.reason, HintReason::KeepsControl);
  EXPECT_EQ(h.move, A(3, 1));
  EXPECT_TRUE(h.solved);
  EXPECT_EQ(h.net, 1);  // 3 boxes against 2
}

TEST(CoachHint, ALoopIsOpenedFirstAndThenDeclinedWhole) {
  CoachBoard b = DibujoTablero({
      "+-+-+-+",
      "      |",
      "+-+-+ +",
      "|   | |",
      "+ + + +",
      "|   | |",
      "+-+-+ +",
  });
  Coach coach = Solving();
  Hint h = coach.Advise(b);
  EXPECT_EQ(h.reason, HintReason::OpensSmallest);
  EXPECT_TRUE(h.solved);
  EXPECT_EQ(h.net, -1);
  const std::vector<Jugada> loop{A(1, 0), A(1, 1), L(0, 1), L(1, 1)};
  EXPECT_NE(std::find(loop.begin(), loop.end(), h.move), loop.end()) << ToString(h.move);

  // The loop opened between its two bottom boxes: all four go back, two pairs.
  b.Draw(b.FromJugada(A(1, 0)));
  h = coach.Advise(b);
  EXPECT_EQ(h.reason, HintReason::KeepsControl);
  EXPECT_EQ(h.move, A(1, 1));
  EXPECT_EQ(h.net, 1);  // 5 boxes against 4
}

TEST(CoachHint, SacrificesWhenTheLastSafeLineWouldLoseControl) {
  // One safe line is left, the top of the top middle box. Drawn, it leaves the other
  // player to open the first chain but also makes the top and bottom rows one
  // structure he can split to his profit; giving a box of the bottom row first is
  // worth three boxes (the exhaustive solver's value).
  CoachBoard b = DibujoTablero({
      "+-+ +-+",
      "       ",
      "+-+ +-+",
      "| | | |",
      "+-+ +-+",
      "       ",
      "+-+-+-+",
  });
  Coach coach = Solving();
  const Hint h = coach.Advise(b);
  ExhaustiveSolver solver(3, 3);
  const std::uint32_t mask = ExhaustiveSolver::MaskOf(b);
  EXPECT_EQ(solver.Value(mask), 3);
  EXPECT_EQ(h.reason, HintReason::ChangesParity);
  EXPECT_TRUE(h.solved);
  EXPECT_EQ(h.net, 3);
  const std::vector<std::int32_t> best = solver.BestLines(mask);
  EXPECT_NE(std::find(best.begin(), best.end(), b.FromJugada(h.move)), best.end()) << ToString(h.move);
}

// Plays the coach's lines for both players to the end; returns the boxes the player
// to move at the start won minus the other's.
std::int32_t PlayOut(Coach& coach, CoachBoard b) {
  std::int32_t net = 0;
  std::int32_t sign = 1;
  while (b.UndrawnCount() > 0) {
    const Hint h = coach.Advise(b);
    const std::int32_t closed = b.Draw(b.FromJugada(h.move));
    net += sign * closed;
    if (closed == 0) sign = -sign;
  }
  return net;
}

TEST(CoachHint, TakesAndDeclinesRightWhereSeveralChainsCanBeTaken) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::int32_t value;  // worked out by hand, for the player to move
  };
  const Case cases[] = {
      {// A chain of 3 (top) and one of 2 (left) can be taken; a chain of 4 is closed.
       // Take the 3 and hand the 2 over (or take the 2 and hand over two of the 3):
       // the other player must then open the 4. 3 - 2 + 4; taking all 5 nets 1.
       "two chains to take and a chain of four",
       {"+-+-+-+", "|      ", "+-+-+-+", "| |   |", "+ + + +", "  | |  ", "+-+ +-+"},
       5},
      {// An opened loop of 4 (top right) and a chain of 2 (top left) can be taken; a
       // chain of 3 along the bottom is closed. Take the loop and decline the 2:
       // 4 - 2 + 3. Declining the loop instead hands over four: 2 - 4 + 3.
       "take in the loop, decline in the chain",
       {"+-+-+-+", "| | | |", "+ + + +", "  |   |", "+-+-+-+", "       ", "+-+-+-+"},
       5},
      {// A chain of 3 can be taken beside a closed loop of 4 and a closed chain of 2.
       // Whoever must open one of those two wins 2 (open the 2, get the loop back),
       // so take all 3 and move: 3 + 2. Declining would net 1 - 2 - 2.
       "a chain to take beside a loop",
       {"+ +-+-+", "| |   |", "+ + + +", "  |   |", "+-+-+-+", "|      ", "+-+-+-+"},
       5},
  };
  ExhaustiveSolver solver(3, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CoachBoard b = DibujoTablero(c.board);
    const std::uint32_t mask = ExhaustiveSolver::MaskOf(b);
    ASSERT_EQ(solver.Value(mask), c.value);
    const std::vector<std::int32_t> best = solver.BestLines(mask);

    Coach coach = Solving();
    CoachBoard board = b;
    const Hint h = coach.Advise(board);
    EXPECT_TRUE(h.solved);
    EXPECT_EQ(h.net, c.value);
    EXPECT_NE(std::find(best.begin(), best.end(), b.FromJugada(h.move)), best.end()) << ToString(h.move);
    EXPECT_EQ(PlayOut(coach, b), c.value);
  }
}

TEST(CoachHint, AgreesWithTheExhaustiveSolverOnEveryTwoByTwoPosition) {
  ExhaustiveSolver solver(2, 2);
  Coach coach = Solving();
  const CoachBoard empty(2, 2);
  for (std::uint32_t mask = 0; mask + 1 < (1u << empty.LineCount()); ++mask) {
    CoachBoard b(2, 2);
    for (std::int32_t l = 0; l < b.LineCount(); ++l) {
      if (mask & (1u << l)) b.Draw(l);
    }
    const Hint h = coach.Advise(b);
    ASSERT_TRUE(h.hasMove);
    ASSERT_TRUE(h.solved) << "mask " << mask;
    ASSERT_EQ(h.net, solver.Value(mask)) << "mask " << mask;
    const std::vector<std::int32_t> best = solver.BestLines(mask);
    ASSERT_NE(std::find(best.begin(), best.end(), b.FromJugada(h.move)), best.end()) << "mask " << mask;
  }
}

TEST(CoachHint, AgreesWithTheExhaustiveSolverOnThreeByThreePositions) {
  ExhaustiveSolver solver(3, 3);
  Coach coach = Solving();
  std::mt19937_64 rng(3);
  for (int t = 0; t < 300; ++t) {
    CoachBoard b(3, 3);
    std::vector<std::int32_t> order(24);
    for (std::int32_t l = 0; l < 24; ++l) order[static_cast<std::size_t>(l)] = l;
    std::shuffle(order.begin(), order.end(), rng);
    const int drawn = 8 + static_cast<int>(rng() % 15);
    for (int k = 0; k < drawn; ++k) b.Draw(order[static_cast<std::size_t>(k)]);
    const std::uint32_t mask = ExhaustiveSolver::MaskOf(b);
    const Hint h = coach.Advise(b);
    ASSERT_TRUE(h.solved) << "mask " << mask;
    ASSERT_EQ(h.net, solver.Value(mask)) << "mask " << mask;
    const std::vector<std::int32_t> best = solver.BestLines(mask);
    ASSERT_NE(std::find(best.begin(), best.end(), b.FromJugada(h.move)), best.end()) << "mask " << mask;
  }
}

TEST(CoachSearchSolve, EmptyBoardsAndHalfPlayedOnesAsTheExhaustiveSolver) {
  struct Case {
    std::int32_t w, h;
  };
  std::mt19937_64 rng(5);
  for (const Case c : {Case{1, 1}, Case{2, 2}, Case{2, 3}, Case{3, 2}, Case{3, 3}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    ExhaustiveSolver solver(c.w, c.h);
    CoachSearch search(18);
    CoachBoard b(c.w, c.h);
    std::vector<std::pair<std::int32_t, std::int32_t>> windows;
    EXPECT_EQ(search.SolveExactly(b, 0, [&](std::int32_t lo, std::int32_t up) { windows.emplace_back(lo, up); }),
              solver.Value(0u));
    ASSERT_FALSE(windows.empty());
    EXPECT_EQ(windows.back().first, windows.back().second);
    EXPECT_EQ(b.UndrawnCount(), b.LineCount());  // left as it was
    // Half the lines drawn at random; a guess far off still ends at the value.
    for (std::int32_t l = 0; l < b.LineCount(); ++l) {
      if (rng() % 2 == 0) b.Draw(l);
    }
    if (b.UndrawnCount() > 0) {
      EXPECT_EQ(search.SolveExactly(b, 7), solver.Value(b));
    }
  }
}

TEST(CoachSweep, EveryPositionOfTwoByFourBoxesInTheGamesSettings) {
  struct Case {
    std::int32_t w, h;
  };
  for (const Case c : {Case{2, 4}, Case{4, 2}}) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    CoachSweep::Settings settings;  // the game's budget and table
    settings.threads = 3;
    if (kSanitized) {
      // Many times slower: one position in 64, with time to solve them.
      settings.oneBlockIn = 64;
      settings.budget = 2s;
    }
    const SweepCounts counts = CoachSweep::Run(c.w, c.h, settings);
    EXPECT_EQ(counts.disagreements, 0) << "first at mask " << (counts.examples.empty() ? 0u : counts.examples[0]);
    // How many positions the budget leaves unsolved depends on the machine's speed
    // and load, so it is a figure (`coach_match --check 2 4 --all`), not a check; what
    // the coach calls solved must be exact at any speed, which the line above checks.
    if (!kSanitized) {
      EXPECT_EQ(counts.positions, (1 << 22) - 1);
    }
  }
  EXPECT_THROW(CoachSweep::Run(4, 3, {}), std::invalid_argument);
}

TEST(CoachHint, ALargeBoardGivesAMoveAndAReasonWhenTheBudgetEnds) {
  Coach coach(1ms);
  const Hint h = coach.Advise(CompactBoard(13, 13));
  ASSERT_TRUE(h.hasMove);
  EXPECT_TRUE(h.cutShort);
  EXPECT_FALSE(h.solved);
  EXPECT_EQ(h.reason, HintReason::SafeLine);
  EXPECT_EQ(h.open, 144);
}

TEST(CoachHint, FullAndTinyBoardsHaveNoMove) {
  Coach coach(1ms);
  CoachBoard full(1, 1);
  for (std::int32_t l = 0; l < full.LineCount(); ++l) full.Draw(l);
  EXPECT_FALSE(coach.Advise(full).hasMove);
  EXPECT_FALSE(coach.Advise(CompactBoard(1, 1)).hasMove);
}

TEST(CoachHint, ReadsTheGamesBoard) {
  // The compact board of the game: box (0, 0) of a 3 x 3-dot board has three sides.
  CompactBoard g(3, 3);
  g.Draw(L(0, 0));
  g.Draw(A(0, 0));
  g.Draw(L(0, 1));
  Coach coach = Solving();
  const Hint h = coach.Advise(g);
  EXPECT_EQ(h.move, A(1, 0));
  EXPECT_EQ(h.reason, HintReason::TakesBox);
}

TEST(ExhaustiveSolverValues, SmallEmptyBoards) {
  struct Case {
    const char* name;
    int w, h;
    std::int32_t value;
  };
  const Case cases[] = {
      {"one box: the fourth line is the second player's", 1, 1, -1},
      {"two by two: a first-player win, three boxes to one", 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExhaustiveSolver solver(c.w, c.h);
    EXPECT_EQ(solver.Value(0u), c.value);
  }
  EXPECT_THROW(ExhaustiveSolver(4, 4), std::invalid_argument);
}

TEST(ExhaustiveSolverValues, ChainsAndLoopsOnTheBoard) {
  // The four lines of the cross undrawn: a loop of four, all of it to the other.
  ExhaustiveSolver two(2, 2);
  EXPECT_EQ(two.Value(DibujoTablero({"+-+-+", "|   |", "+ + +", "|   |", "+-+-+"})), -4);
  // A chain of three: all of it to the other.
  ExhaustiveSolver row(3, 1);
  EXPECT_EQ(row.Value(DibujoTablero({"+-+-+-+", "       ", "+-+-+-+"})), -3);
}

TEST(CoachBoardKey, EqualUpToTheBoardsSymmetries) {
  // A corner line and its images under the rotations and reflections of the square.
  const std::vector<Jugada> images{L(0, 0), A(0, 0), L(2, 0), A(3, 0), L(0, 3), A(0, 2), L(2, 3), A(3, 2)};
  std::vector<std::uint64_t> keys;
  for (const Jugada& m : images) {
    CoachBoard b(3, 3);
    b.Draw(b.FromJugada(m));
    keys.push_back(b.Key());
  }
  for (std::uint64_t k : keys) EXPECT_EQ(k, keys.front());
  CoachBoard other(3, 3);
  other.Draw(other.FromJugada(L(1, 0)));
  EXPECT_NE(other.Key(), keys.front());
  // Undrawing restores the key.
  other.Undraw(other.FromJugada(L(1, 0)));
  EXPECT_EQ(other.Key(), CoachBoard(3, 3).Key());
}

TEST(CoachBoardKey, RectanglesHaveOnlyTheirOwnSymmetries) {
  CoachBoard a(3, 2);
  a.Draw(a.FromJugada(L(0, 0)));
  CoachBoard b(3, 2);
  b.Draw(b.FromJugada(L(2, 2)));  // the half-turn image
  EXPECT_EQ(a.Key(), b.Key());
  CoachBoard c(3, 2);
  c.Draw(c.FromJugada(A(0, 0)));  // the left side of a corner box is no image of its bottom
  EXPECT_NE(a.Key(), c.Key());
}

TEST(CoachBoardLines, MovesAndLinesCorrespond) {
  const CoachBoard b(4, 3);
  for (std::int32_t l = 0; l < b.LineCount(); ++l) EXPECT_EQ(b.FromJugada(b.ToJugada(l)), l);
  EXPECT_EQ(b.FromJugada(L(4, 0)), -1);
  EXPECT_EQ(b.FromJugada(A(0, 3)), -1);
  EXPECT_THROW(CoachBoard(0, 3), std::invalid_argument);
  CoachBoard d(1, 1);
  d.Draw(0);
  EXPECT_THROW(d.Draw(0), std::logic_error);
}

TEST(CoachBoardLines, DrawingCountsClosedAndCapturableBoxes) {
  CoachBoard b(2, 1);
  const std::int32_t middle = b.FromJugada(A(1, 0));
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (l != middle) b.Draw(l);
  }
  EXPECT_EQ(b.CapturableCount(), 2);
  EXPECT_TRUE(b.Closes(middle));
  EXPECT_EQ(b.Draw(middle), 2);
  EXPECT_EQ(b.ClosedCount(), 2);
  EXPECT_EQ(b.CapturableCount(), 0);
}

}  // namespace
}  // namespace puntos
