#pragma once
// VistaJuego: the state of a board's latest game as clients read it, the answer of
// VerJuego. Every member is a string. Besides the board and the two players' ids and
// points it tells the seats (display name and skin each player had on joining), each
// box's owner seat ("cajas": one character per cell in the board string's order, '0'
// for none), whose turn it is ("turno" 1 or 2, and "jugadorIdTurno"), the state and
// the result, the seconds the seat in turn has left ("segundosRestantes", "" without
// a limit) and the game's version (its move count, "version").
//
// A game whose seat in turn has let its time pass is shown ended, won by the other
// seat, though the store ends it only with the board's next write: every client then
// sees the same end.

#include <string>

#include "server/Modelo.h"

namespace puntos::server {

class VistaJuego {
 public:
  // The board with its latest game (or a fresh empty one) at time `ahora` (UTC,
  // "YYYY-MM-DDTHH:MM:SSZ").
  static std::string Json(const TableroEstado& estado, const std::string& ahora);
  // The answer to a move that left `estado`: "resultado" the move's outcome ("ok",
  // "caja", "fin"), "jugadorIdTurno" and "tablero", then the members above but with
  // the game's result as "resultadoJuego".
  static std::string JugadaJson(const TableroEstado& estado, const std::string& resultadoJugada,
                                const std::string& ahora);
  // The game as clients see it at `ahora`: its stored copy, or the ended copy when the
  // seat in turn's time is up.
  static Juego Vigente(const TableroEstado& estado, const std::string& ahora);
};

}  // namespace puntos::server
