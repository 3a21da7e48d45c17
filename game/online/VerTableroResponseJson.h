#pragma once
// VerTableroResponseJson: the full state of one game as the game server
// answers it. Every field is text, filled by the JSON mapper by member name;
// `Tamanio` is columns "x" rows and `tablero` the minimum board string.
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
                      JsonField{"tablero", &R::tablero}};
  }
};

}  // namespace puntos
