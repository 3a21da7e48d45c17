/*
 * Works back from the final board to the position the match began in, undrawing each recorded line
 * in turn and giving up on the whole record at the first entry that does not fit.
 */
#include "board/RegistroPartida.h"

namespace puntos {

std::optional<PartidaParaRevisar> RegistroPartida::ParaRevisar(const ModeloTablero& final) const {
  if (jugadas_.empty() || final.x() < 2 || final.y() < 2) return std::nullopt;
  CoachBoard tablero = CoachBoard::FromModelo(final);
  std::vector<std::int32_t> lineas;
  lineas.reserve(jugadas_.size());
  for (const JugadaRegistrada& j : jugadas_) {
    if (j.asiento != 0 && j.asiento != 1) return std::nullopt;
    const std::int32_t l = tablero.FromJugada(j.jugada);
    // Undrawn here: not on the final board, or a line recorded twice.
    if (l < 0 || !tablero.Drawn(l)) return std::nullopt;
    tablero.Undraw(l);
    lineas.push_back(l);
  }
  // The board now holds just the lines nobody recorded; front() is valid because an empty record
  // returned earlier.
  return PartidaParaRevisar{tablero, std::move(lineas), jugadas_.front().asiento};
}

}  // namespace puntos
