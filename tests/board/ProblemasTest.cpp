/*
 * Checks the stored puzzles by solving them: each drawing is read into a coach board, and the
 * position solver must confirm both the stated box count and that the stated line is the only best
 * one. The position solver is in turn compared with a whole-board solver on small boards, so trust
 * in the first test rests on the second. The remaining tests cover the puzzle chosen for a day
 * number and drawings whose rows do not fit the stated size.
 */
#include "board/Problemas.h"

#include <gtest/gtest.h>

#include <set>

#include "board/ExhaustiveSolver.h"
#include "board/PositionSolver.h"

namespace puntos {
namespace {

TEST(Problemas, EveryPuzzleHoldsWhatItClaims) {
  const std::vector<Problema>& todos = Problemas::Todos();
  ASSERT_EQ(todos.size(), 30u);
  std::multiset<std::int32_t> tamanos;
  std::int64_t anterior = 0;
  for (std::size_t k = 0; k < todos.size(); ++k) {
    const Problema& p = todos[k];
    SCOPED_TRACE("puzzle " + std::to_string(k + 1) + ": " + p.dibujo);
    ASSERT_EQ(p.ancho, p.alto);
    tamanos.insert(p.ancho);
    const CoachBoard b = Problemas::Tablero(p);
    PositionSolver solver(b);
    const std::int32_t abiertas = b.BoxCount() - b.ClosedCount();
    // The solver's value is a margin, own boxes minus the other side's, over the boxes still open:
    // taking 5 of 8 gives 2 * 5 - 8 = 2.
    EXPECT_EQ(2 * p.cajas - abiertas, solver.Value());
    EXPECT_EQ(solver.BestLines(), std::vector<std::int32_t>{p.linea});
    EXPECT_GE(p.esfuerzo, anterior);  // easiest first
    anterior = p.esfuerzo;
  }
  for (std::int32_t n = 3; n <= 5; ++n) EXPECT_EQ(tamanos.count(n), 10u) << n;
}

TEST(Problemas, ThePositionSolverAgreesWithTheWholeBoardOne) {
  // Every position of 2 x 2 boxes with at least four lines drawn.
  ExhaustiveSolver whole(2, 2);
  // The bound leaves out the mask with all twelve lines drawn, where no line is left to play.
  for (std::uint32_t mask = 0; mask < (1u << 12) - 1; ++mask) {
    if (__builtin_popcount(mask) < 4) continue;
    CoachBoard b(2, 2);
    for (std::int32_t l = 0; l < b.LineCount(); ++l) {
      if (mask & (1u << l)) b.Draw(l);
    }
    PositionSolver solver(b);
    ASSERT_EQ(solver.Value(), whole.Value(mask)) << mask;
    ASSERT_EQ(solver.BestLines(), whole.BestLines(mask)) << mask;
  }
  EXPECT_THROW(PositionSolver(CoachBoard(5, 5)), std::invalid_argument);
  CoachBoard b(1, 1);
  b.Draw(0);
  PositionSolver one(b);
  EXPECT_THROW(one.LineValue(0), std::invalid_argument);
}

TEST(Problemas, ADailyPuzzleForEveryDay) {
  const std::size_t n = Problemas::Todos().size();
  std::set<std::size_t> vistos;
  for (std::int64_t dia = -40; dia < 40; ++dia) {
    const std::size_t k = Problemas::DelDia(dia);
    ASSERT_LT(k, n);
    EXPECT_NE(k, Problemas::DelDia(dia + 1));
    vistos.insert(k);
  }
  EXPECT_EQ(vistos.size(), n);
}

TEST(Problemas, AFaultyDrawingIsRefused) {
  Problema p{2, 2, "+-+-+/|   |/+ + +", 0, -1, 0};  // three rows of five
  EXPECT_THROW(Problemas::Tablero(p), std::invalid_argument);
  p.dibujo = "+-+-+/|   |/+ + +/|   |/+-+-+/+-+-+";
  EXPECT_THROW(Problemas::Tablero(p), std::invalid_argument);
  // Two boxes high needs five rows; this outline draws 8 of the 12 lines, which leaves 4.
  p.dibujo = "+-+-+/|   |/+ + +/|   |/+-+-+";
  EXPECT_EQ(Problemas::Tablero(p).UndrawnCount(), 4);
}

}  // namespace
}  // namespace puntos
