#pragma once
// Lets GoogleTest print moves as "(x, y, z)".

#include <ostream>

#include "board/Jugada.h"

namespace puntos {

inline void PrintTo(const Jugada& m, std::ostream* os) { *os << ToString(m); }

}  // namespace puntos
