/*
 * Sorts the size labels by their number and walks their id lists in that order, counting entries.
 */
#include "game/EscaleraDesafios.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace puntos {

std::pair<int, int> LugarEnEscalera(const std::map<std::string, std::string>& reglas, std::string_view id,
                                    std::string* tamano) {
  std::vector<std::pair<int, const std::string*>> tamanos;  // board side, size label
  for (const auto& [etiqueta, ids] : reglas) {
    int lado = 0;
    std::from_chars(etiqueta.data(), etiqueta.data() + etiqueta.size(), lado);
    tamanos.emplace_back(lado, &etiqueta);
  }
  // The map's text order puts "10x10" before "6x6"; the parsed sides, 10 and 6, put them right.
  std::sort(tamanos.begin(), tamanos.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : *a.second < *b.second;
  });
  int lugar = 0, n = 0;
  for (const auto& [lado, etiqueta] : tamanos) {
    const std::string_view ids = reglas.at(*etiqueta);
    std::size_t desde = 0;
    while (desde <= ids.size()) {
      // After the last comma find gives npos, cut here to the length, so desde passes the end and
      // the loop stops.
      const std::size_t coma = std::min(ids.find(',', desde), ids.size());
      ++n;
      if (lugar == 0 && ids.substr(desde, coma - desde) == id) {
        lugar = n;
        if (tamano) *tamano = *etiqueta;
      }
      desde = coma + 1;
    }
  }
  return {lugar, n};
}

}  // namespace puntos
