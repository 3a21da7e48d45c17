#pragma once
// JugadaResponseJson: the game server's answer to a move. Every field is
// text, filled by the JSON mapper by member name; `tablero` is the whole board
// as a minimum board string. Newer servers add the game's whole state, with
// the members of VerTableroResponseJson (the game's result as
// `resultadoJuego`, since `resultado` is the move's: "ok", "caja", "fin").

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct JugadaResponseJson {
  std::string resultado;
  std::string jugadorIdTurno;
  std::string tablero;
  std::string id;
  std::string Tamanio;
  std::string idJugador1;
  std::string idJugador2;
  std::string puntosJugador1;
  std::string puntosJugador2;
  std::string idJuego;
  std::string estado;
  std::string resultadoJuego;
  std::string turno;
  std::string nombreJugador1;
  std::string nombreJugador2;
  std::string skinJugador1;
  std::string skinJugador2;
  std::string cajas;
  std::string segundosRestantes;
  std::string version;
  std::string revancha;

  static constexpr auto JsonFields() {
    using R = JugadaResponseJson;
    return std::tuple{JsonField{"resultado", &R::resultado},
                      JsonField{"jugadorIdTurno", &R::jugadorIdTurno},
                      JsonField{"tablero", &R::tablero},
                      JsonField{"id", &R::id},
                      JsonField{"Tamanio", &R::Tamanio},
                      JsonField{"idJugador1", &R::idJugador1},
                      JsonField{"idJugador2", &R::idJugador2},
                      JsonField{"puntosJugador1", &R::puntosJugador1},
                      JsonField{"puntosJugador2", &R::puntosJugador2},
                      JsonField{"idJuego", &R::idJuego},
                      JsonField{"estado", &R::estado},
                      JsonField{"resultadoJuego", &R::resultadoJuego},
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
