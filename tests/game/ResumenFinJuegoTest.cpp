// What the end screen says of a result, apart from the screen: the cases the
// controller's table does not reach.
#include <gtest/gtest.h>

#include "game/ResumenFinJuego.h"

namespace puntos {
namespace {

using T = ResumenFinJuego::Titulo;

TEST(ResumenFinJuego, AResultThatNamesNoSeatLeavesTheTitleAndShowsThePlayer) {
  const struct {
    bool local;
    std::int32_t r, asientos;
    T titulo;
    std::int32_t asiento;
  } casos[] = {
      {false, 2, 2, T::Ninguno, 0},  // a third seat against the computer
      {false, -7, 2, T::Ninguno, 0},
      {true, 4, 4, T::Ninguno, 3},  // the leader of four seats, not a fifth
      {true, -7, 3, T::Ninguno, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.r);
    const auto r = ResumenFinJuego::De(c.local, c.r, c.asientos, {1, 3, 2, 9}, {1, 2, 3, 4});
    EXPECT_EQ(r.titulo, c.titulo);
    EXPECT_EQ(r.asiento, c.asiento);
  }
}

TEST(ResumenFinJuego, TheShareCountsOnlyTheSeatsInTheMatch) {
  // A three-seat match: the fourth entry is left over from an earlier one.
  const auto r = ResumenFinJuego::De(true, 0, 3, {8, 4, 4, 50}, {2, 1, 1, 9});
  EXPECT_EQ(r.titulo, T::GanaAsiento);
  EXPECT_EQ(r.cajas, 8);
  EXPECT_DOUBLE_EQ(r.efectividad, 0.5);
  // A board closed by nobody (every box preset) has no share, rather than a division by zero.
  EXPECT_DOUBLE_EQ(ResumenFinJuego::De(false, -1, 2, {0, 0, 0, 0}, {}).efectividad, 0.0);
}

}  // namespace
}  // namespace puntos
