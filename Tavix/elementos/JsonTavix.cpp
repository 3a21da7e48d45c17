/*
 * Indents text by brace depth in a single pass over its comma-separated pieces.
 */
#include "Tavix/elementos/JsonTavix.h"

namespace puntos {

std::string JsonTavix::ToJsonPrettyLog(std::string_view json) {
  std::string salida;
  salida.reserve(json.size() + 16);
  std::size_t profundidad = 0;
  for (;;) {
    const std::size_t coma = json.find(',');
    const std::string_view pieza = json.substr(0, coma);
    // For {"a":1,"b":{"c":2}} the first piece gets one tab and the second two, after which the
    // depth falls back to 1.
    if (pieza.find('{') != std::string_view::npos) ++profundidad;
    salida.append(profundidad, '\t');
    salida.append(pieza);
    salida.push_back('\n');
    if (pieza.find('}') != std::string_view::npos && profundidad > 0) --profundidad;
    if (coma == std::string_view::npos) return salida;
    json.remove_prefix(coma + 1);
  }
}

}  // namespace puntos
