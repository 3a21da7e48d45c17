#pragma once
// SalasConfig: the rooms file. A JSON object with "salas", the rooms with their rules,
// and "tableros", boards that must exist from the start (the client's default board):
//   {"salas": [{"id": 1, "nombre_codigo": "...", "regla_max_tablero": 13,
//               "regla_max_tiempo_jugada": 60, "regla_min_puntos": 0,
//               "regla_min_tiempo_activo": 0, "max_tableros": 200}],
//    "tableros": [{"id": 10, "sala_id": 1, "x": 8, "y": 8}]}
// A room may also say "max_tableros_por_jugador": how many of its boards one account may
// create (0: any number); without it the server's default holds.
// Every other field is required; ids are positive and unique; a board's room must be listed
// and its sides must be 2 to the room's regla_max_tablero dots.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/Modelo.h"

namespace puntos::server {

struct SalasConfig {
  std::vector<Sala> salas;
  std::vector<TableroOnline> tableros;
  std::map<std::int64_t, int> tablerosPorJugador;  // rooms that set max_tableros_por_jugador

  // Reads the text of a rooms file. Throws std::runtime_error naming the fault.
  static SalasConfig Parse(const std::string& text);
  // Reads a rooms file. Throws std::runtime_error naming the file and the fault.
  static SalasConfig Leer(const std::string& path);
};

}  // namespace puntos::server
