#pragma once
// CrearTableroResponseJson: the game server's answer to a board creation.
// Every field is text, filled by the JSON mapper by member name.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct CrearTableroResponseJson {
  std::string Resultado;
  std::string tablerosDisponibles;
  std::string tablerosUsados;

  static constexpr auto JsonFields() {
    using R = CrearTableroResponseJson;
    return std::tuple{JsonField{"Resultado", &R::Resultado}, JsonField{"tablerosDisponibles", &R::tablerosDisponibles},
                      JsonField{"tablerosUsados", &R::tablerosUsados}};
  }
};

}  // namespace puntos
