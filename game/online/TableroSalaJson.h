#pragma once
// TableroSalaJson: one board in a room, as the game server lists it. Every
// field is text, filled by the JSON mapper by member name; `Tamanio` is
// columns "x" rows ("8x8").

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct TableroSalaJson {
  std::string id;
  std::string Tamanio;
  std::string totalJugadas;
  std::string estado;
  std::string idJugador;

  static constexpr auto JsonFields() {
    using R = TableroSalaJson;
    return std::tuple{JsonField{"id", &R::id}, JsonField{"Tamanio", &R::Tamanio},
                      JsonField{"totalJugadas", &R::totalJugadas}, JsonField{"estado", &R::estado},
                      JsonField{"idJugador", &R::idJugador}};
  }
};

}  // namespace puntos
