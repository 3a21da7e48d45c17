#pragma once
// CrearJuegoResponseJson: the game server's answer to a game creation. Every
// field is text, filled by the JSON mapper by member name.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct CrearJuegoResponseJson {
  std::string resultado;
  std::string juegosDisponibles;
  std::string juegosActivos;

  static constexpr auto JsonFields() {
    using R = CrearJuegoResponseJson;
    return std::tuple{JsonField{"resultado", &R::resultado}, JsonField{"juegosDisponibles", &R::juegosDisponibles},
                      JsonField{"juegosActivos", &R::juegosActivos}};
  }
};

}  // namespace puntos
