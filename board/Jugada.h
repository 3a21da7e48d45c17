#pragma once
// Jugada: a move of the computer opponent, the cell (x, y) and the kind of line z:
// Raya::LADO the cell's horizontal line to the right, Raya::ARRIBA its vertical line
// upward. Moves compare by value.

#include <cstdint>
#include <string>

namespace puntos {

enum class Raya : std::int32_t { LADO = 0, ARRIBA = 1 };

struct Jugada {
  std::int32_t x = 0;
  std::int32_t y = 0;
  Raya z = Raya::LADO;

  friend bool operator==(const Jugada&, const Jugada&) = default;
};

// "(x, y, z)" with z as its number, the form the opponent's log lines use.
inline std::string ToString(const Jugada& m) {
  return "(" + std::to_string(m.x) + ", " + std::to_string(m.y) + ", " +
         std::to_string(static_cast<std::int32_t>(m.z)) + ")";
}

}  // namespace puntos
