#pragma once
// JugadaResponseJson: the game server's answer to a move. Every field is
// text, filled by the JSON mapper by member name; `tablero` is the whole board
// as a minimum board string. The online flow uses only `tablero`.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct JugadaResponseJson {
  std::string resultado;
  std::string jugadorIdTurno;
  std::string tablero;

  static constexpr auto JsonFields() {
    using R = JugadaResponseJson;
    return std::tuple{JsonField{"resultado", &R::resultado}, JsonField{"jugadorIdTurno", &R::jugadorIdTurno},
                      JsonField{"tablero", &R::tablero}};
  }
};

}  // namespace puntos
