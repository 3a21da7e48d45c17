#pragma once
// Short names for the two lines of cell (i, j) in the tests' move lists: its
// side line (L) and its top line (A).

#include "board/Jugada.h"

namespace puntos::testing {

inline Jugada L(int i, int j) { return {i, j, Raya::LADO}; }
inline Jugada A(int i, int j) { return {i, j, Raya::ARRIBA}; }

}  // namespace puntos::testing
