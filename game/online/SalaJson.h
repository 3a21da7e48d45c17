#pragma once
// SalaJson: one room in the game server's list of rooms. Every field is text,
// filled by the JSON mapper from the member of the same name; a missing member
// leaves it empty.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct SalaJson {
  std::string id;
  std::string nombre_codigo;
  std::string regla_max_tablero;
  std::string regla_max_tiempo_jugada;
  std::string regla_min_puntos;
  std::string regla_min_tiempo_activo;

  static constexpr auto JsonFields() {
    using R = SalaJson;
    return std::tuple{JsonField{"id", &R::id},
                      JsonField{"nombre_codigo", &R::nombre_codigo},
                      JsonField{"regla_max_tablero", &R::regla_max_tablero},
                      JsonField{"regla_max_tiempo_jugada", &R::regla_max_tiempo_jugada},
                      JsonField{"regla_min_puntos", &R::regla_min_puntos},
                      JsonField{"regla_min_tiempo_activo", &R::regla_min_tiempo_activo}};
  }
};

}  // namespace puntos
