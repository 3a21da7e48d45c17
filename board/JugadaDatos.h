#pragma once
// JugadaDatos: the record in which the computer opponent hands its move to the game
// controller. The opponent fills x, y and raya (a Raya value: 0 the Lado line, 1 the
// Arriba line); puntos stays 0 and Jugador empty.

#include <cstdint>
#include <string>

namespace puntos {

struct JugadaDatos {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t raya = 0;
  std::int32_t puntos = 0;
  std::string Jugador;
};

}  // namespace puntos
