#pragma once
// NivelDesafio: one entry of the challenge ladder, as plain constant data.
//
// A level is a square board of n x n dots on which some lines are drawn before
// play. Each preset line is named by its kind and the cell (x, y) that owns it:
// the Lado line of cell (x, y) joins dot (x, y) to dot (x + 1, y) and exists for
// x < n - 1; the Arriba line joins dot (x, y) to dot (x, y + 1) and exists for
// y < n - 1. The table holds every line inside the board and none twice; the
// order of the lines does not matter.
//
// No engine include: the level table, its tests and the level generator use
// these records as values.

#include <cstdint>
#include <span>
#include <string_view>

namespace puntos {

// One preset line: its kind and the cell that owns it.
struct LineaNivel {
  // The same values as the opponent's line kinds: Lado = 0, Arriba = 1.
  enum class Tipo : std::uint8_t { Lado = 0, Arriba = 1 };

  Tipo tipo = Tipo::Lado;
  std::int8_t x = 0;
  std::int8_t y = 0;

  friend constexpr bool operator==(const LineaNivel&, const LineaNivel&) = default;
};

// Shorthands for writing level data.
constexpr LineaNivel Lado(int x, int y) {
  return {LineaNivel::Tipo::Lado, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}
constexpr LineaNivel Arriba(int x, int y) {
  return {LineaNivel::Tipo::Arriba, static_cast<std::int8_t>(x), static_cast<std::int8_t>(y)};
}

// One level of the ladder.
struct NivelDesafio {
  std::string_view id;                 // the level id as decimal text, "1" to "46"
  std::int32_t n = 0;                  // the board is n x n dots
  std::int32_t siguiente = 0;          // id of the level that follows; 0 after the last
  std::span<const LineaNivel> lineas;  // the preset lines
};

}  // namespace puntos
