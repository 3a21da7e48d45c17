// How the keyboard's highlight steps over a board's free lines.
#include "app/escena/CursorLinea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace puntos {
namespace {

using D = CursorLinea::Direccion;
// An L line joins dot (i, j) to (i + 1, j); an A line joins (i, j) to (i, j + 1).
constexpr Raya L = Raya::LADO;
constexpr Raya A = Raya::ARRIBA;

// The free lines of a board of 4 x 4 dots with `dibujadas` drawn, in the board's order.
std::vector<LineaTablero> Libres(const std::vector<LineaTablero>& dibujadas = {}) {
  std::vector<LineaTablero> out;
  // With 4 dots a side, L stops at i = 2 and A at j = 2, which gives 12 + 12 = 24 lines on an
  // empty board. The order decides ties in the tests below.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      for (const LineaTablero l : {LineaTablero{i, j, L}, LineaTablero{i, j, A}})
        if ((l.raya == L ? i < 3 : j < 3) && std::find(dibujadas.begin(), dibujadas.end(), l) == dibujadas.end())
          out.push_back(l);
  return out;
}

TEST(CursorLinea, StepsToTheNextFreeLineTheArrowPointsTo) {
  struct Paso {
    const char* que;
    std::vector<LineaTablero> libres;
    // Need not be in `libres`: some cases start from a line that is absent from it.
    LineaTablero desde;
    D direccion;
    std::optional<LineaTablero> llega;
  };
  // Left and right read the board row by row: the L lines of row j, its A lines, then the L lines
  // of row j + 1, with no wrap at either end. Up and down weigh direction over distance: from the
  // middle of {0, 0, A} at (0, 0.5), {1, 1, L} lies 1.5 aside and 0.5 up, {0, 3, L} 0.5 aside and
  // 2.5 up, and the second wins though farther.
  const Paso pasos[] = {
      {"right along a row of Lado lines", Libres(), {1, 1, L}, D::Derecha, LineaTablero{2, 1, L}},
      {"left along a row of Arriba lines", Libres(), {2, 1, A}, D::Izquierda, LineaTablero{1, 1, A}},
      {"drawn lines are passed over", Libres({{1, 1, L}, {2, 1, L}}), {0, 1, L}, D::Derecha, LineaTablero{0, 1, A}},
      {"past a row's end: the next row up", Libres(), {2, 1, L}, D::Derecha, LineaTablero{0, 1, A}},
      {"before a row's start: the row below", Libres(), {0, 1, A}, D::Izquierda, LineaTablero{2, 1, L}},
      {"before the first line: nothing", Libres(), {0, 0, L}, D::Izquierda, std::nullopt},
      {"after the last line: nothing", Libres(), {2, 3, L}, D::Derecha, std::nullopt},
      {"above a Lado line: the Arriba line beside it", Libres(), {1, 1, L}, D::Arriba, LineaTablero{1, 1, A}},
      {"below a Lado line", Libres(), {1, 1, L}, D::Abajo, LineaTablero{1, 0, A}},
      {"above an Arriba line: the Lado line beside it", Libres(), {2, 1, A}, D::Arriba, LineaTablero{1, 2, L}},
      {"the top edge: nothing further", Libres(), {2, 3, L}, D::Arriba, std::nullopt},
      {"the bottom edge: nothing further", Libres(), {1, 0, L}, D::Abajo, std::nullopt},
      {"a line far to the side is still reached", {{1, 1, L}}, {0, 0, A}, D::Arriba, LineaTablero{1, 1, L}},
      {"a farther line close to straight up goes first",
       {{1, 1, L}, {0, 3, L}},
       {0, 0, A},
       D::Arriba,
       LineaTablero{0, 3, L}},
      {"the drawn line it stands on is not a step", {{1, 1, L}}, {1, 1, L}, D::Abajo, std::nullopt},
  };
  for (const Paso& p : pasos) EXPECT_EQ(CursorLinea::Siguiente(p.libres, p.desde, p.direccion), p.llega) << p.que;
}

TEST(CursorLinea, ArrowsReachEveryFreeLine) {
  // From the first free line, the four arrows lead to every free line, on a
  // fresh board and on ones with lines drawn in between.
  for (const auto& libres : {Libres(), Libres({{1, 1, L}, {1, 1, A}, {2, 1, A}, {1, 2, L}, {0, 3, L}}),
                             Libres({{2, 2, L}, {2, 2, A}, {3, 1, A}, {0, 0, L}, {0, 0, A}, {1, 0, A}})}) {
    // Both the visited set and the queue of a breadth-first search.
    std::vector<LineaTablero> vistas{libres.front()};
    // An index, since push_back may reallocate, and the size is read again each round to take in
    // lines just added.
    for (std::size_t k = 0; k < vistas.size(); ++k)
      for (const D d : {D::Izquierda, D::Derecha, D::Arriba, D::Abajo})
        if (const auto l = CursorLinea::Siguiente(libres, vistas[k], d);
            l && std::find(vistas.begin(), vistas.end(), *l) == vistas.end())
          vistas.push_back(*l);
    // The find above keeps out duplicates, so equal counts mean full reach as long as the steps
    // stay within `libres`.
    EXPECT_EQ(vistas.size(), libres.size());
  }
}

TEST(CursorLinea, NearestFreeLine) {
  EXPECT_EQ(CursorLinea::MasCercana(Libres(), {1, 1, L}), (LineaTablero{1, 1, L})) << "a free line is its own nearest";
  // Four A lines lie equally near, half a step aside and half up or down; the earliest in board
  // order is expected.
  EXPECT_EQ(CursorLinea::MasCercana(Libres({{1, 1, L}}), {1, 1, L}), (LineaTablero{1, 0, A}));
  EXPECT_EQ(CursorLinea::MasCercana({}, {1, 1, L}), std::nullopt);
}

}  // namespace
}  // namespace puntos
