#pragma once
// Jugada: a move of the computer opponent, the cell (x, y) and the kind of line z:
// Raya::LADO the cell's horizontal line to the right, Raya::ARRIBA its vertical line
// upward. Moves compare by value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace puntos {

enum class Raya : std::int32_t { LADO = 0, ARRIBA = 1 };

// The number of a line kind in a move record: 0 the Lado line, 1 the Arriba line.
constexpr std::int32_t Numero(Raya z) { return static_cast<std::int32_t>(z); }
// The line kind of a move record's number; empty for any number but 0 and 1.
constexpr std::optional<Raya> RayaDeNumero(std::int32_t n) {
  if (n == Numero(Raya::LADO)) return Raya::LADO;
  if (n == Numero(Raya::ARRIBA)) return Raya::ARRIBA;
  return std::nullopt;
}
// The name of a line kind as the game server's messages write it: "LADO" or "ARRIBA".
constexpr std::string_view Nombre(Raya z) { return z == Raya::LADO ? "LADO" : "ARRIBA"; }
// The line kind of such a name (exact, upper case); empty for any other text.
constexpr std::optional<Raya> RayaDeNombre(std::string_view nombre) {
  if (nombre == Nombre(Raya::LADO)) return Raya::LADO;
  if (nombre == Nombre(Raya::ARRIBA)) return Raya::ARRIBA;
  return std::nullopt;
}

struct Jugada {
  std::int32_t x = 0;
  std::int32_t y = 0;
  Raya z = Raya::LADO;

  friend bool operator==(const Jugada&, const Jugada&) = default;
};

// "(x, y, z)" with z as its number, the form the opponent's log lines use.
inline std::string ToString(const Jugada& m) {
  return "(" + std::to_string(m.x) + ", " + std::to_string(m.y) + ", " + std::to_string(Numero(m.z)) + ")";
}

}  // namespace puntos
