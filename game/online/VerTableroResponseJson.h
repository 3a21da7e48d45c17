#pragma once
// VerTableroResponseJson: the full state of one game as the game server
// answers it. Every field is text, filled by the JSON mapper by member name;
// `Tamanio` is columns "x" rows and `tablero` the minimum board string.
// The members after `tablero` come from newer servers (an older one leaves
// them empty): the game's id, state and result, whose turn it is (`turno` 1 or
// 2), each seat's display name and skin, each box's owner seat (`cajas`, one
// character per cell in the board string's order, '0' for none), the seconds
// the seat in turn has left ("" without a limit) and the game's version (its
// move count).
//
// tamanioInt() is the board side: the text of `Tamanio` before its first "x"
// (the whole text when there is none) read as a decimal integer. It is not a
// field: a member "tamanioInt" in an answer changes nothing.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct VerTableroResponseJson {
  std::string id;
  std::string Tamanio;
  std::string ultimaActividad;
  std::string totalJugadas;
  std::string idJugador1;
  std::string idJugador2;
  std::string puntosJugador1;
  std::string puntosJugador2;
  std::string tablero;
  std::string idJuego;
  std::string estado;
  std::string resultado;
  std::string jugadorIdTurno;
  std::string turno;
  std::string nombreJugador1;
  std::string nombreJugador2;
  std::string skinJugador1;
  std::string skinJugador2;
  std::string cajas;
  std::string segundosRestantes;
  std::string version;
  std::string revancha;  // a rematch at the end: "1"/"2" the seat that asked, "no" declined

  // The side of the board; throws std::invalid_argument when the text before
  // the first "x" is not a decimal integer (an optional leading "-", digits,
  // nothing else) or does not fit.
  std::int32_t tamanioInt() const;

  static constexpr auto JsonFields() {
    using R = VerTableroResponseJson;
    return std::tuple{JsonField{"id", &R::id},
                      JsonField{"Tamanio", &R::Tamanio},
                      JsonField{"ultimaActividad", &R::ultimaActividad},
                      JsonField{"totalJugadas", &R::totalJugadas},
                      JsonField{"idJugador1", &R::idJugador1},
                      JsonField{"idJugador2", &R::idJugador2},
                      JsonField{"puntosJugador1", &R::puntosJugador1},
                      JsonField{"puntosJugador2", &R::puntosJugador2},
                      JsonField{"tablero", &R::tablero},
                      JsonField{"idJuego", &R::idJuego},
                      JsonField{"estado", &R::estado},
                      JsonField{"resultado", &R::resultado},
                      JsonField{"jugadorIdTurno", &R::jugadorIdTurno},
                      JsonField{"turno", &R::turno},
                      JsonField{"nombreJugador1", &R::nombreJugador1},
                      JsonField{"nombreJugador2", &R::nombreJugador2},
                      JsonField{"skinJugador1", &R::skinJugador1},
                      JsonField{"skinJugador2", &R::skinJugador2},
                      JsonField{"cajas", &R::cajas},
                      JsonField{"segundosRestantes", &R::segundosRestantes},
                      JsonField{"version", &R::version},
                      JsonField{"revancha", &R::revancha}};
  }
};

}  // namespace puntos
