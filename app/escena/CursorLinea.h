#pragma once
// CursorLinea: how the keyboard's highlight moves over the board's lines. Lines sit
// on a grid of half cells (a Lado line of cell (i, j) at (2i + 1, 2j), an Arriba line
// at (2i, 2j + 1)), so the Lado lines of a row of boxes form one row of the grid and
// its Arriba lines the next. Left and right step through the free lines in reading
// order (along a row, then on to the next row up or down), so every free line can be
// reached; up and down step to the nearest free line above or below.

#include <optional>
#include <vector>

#include "app/LineaTablero.h"

namespace puntos {

struct CursorLinea {
  // Board directions: Arriba is towards larger j (up on the screen), Derecha
  // towards larger i.
  enum class Direccion { Izquierda, Derecha, Arriba, Abajo };

  // The next free line: right and left the next or previous free line in the
  // order of grid rows (bottom up) and, within a row, of columns; up and down the
  // nearest free line on that side, within 45 degrees of straight when one is, then
  // the first of `libres`. None when no free line lies that way.
  static std::optional<LineaTablero> Siguiente(const std::vector<LineaTablero>& libres, const LineaTablero& desde,
                                               Direccion direccion);
  // `desde` itself when it is free, else the free line nearest it; none when no
  // line is free.
  static std::optional<LineaTablero> MasCercana(const std::vector<LineaTablero>& libres, const LineaTablero& desde);
};

}  // namespace puntos
