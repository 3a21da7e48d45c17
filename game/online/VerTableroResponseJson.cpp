/*
 * Reads the board side from `Tamanio` strictly, so "12x8" gives 12.
 */
#include "game/online/VerTableroResponseJson.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

namespace puntos {

std::int32_t VerTableroResponseJson::tamanioInt() const {
  const std::string_view lado = std::string_view(Tamanio).substr(0, Tamanio.find('x'));
  std::int32_t valor = 0;
  const char* fin = lado.data() + lado.size();
  const auto [ptr, ec] = std::from_chars(lado.data(), fin, valor);
  // Parsing may stop early: "8 x8" reads 8 but leaves a space, so ptr must reach the end.
  if (lado.empty() || ec != std::errc() || ptr != fin) {
    throw std::invalid_argument("Tamanio no es un numero entero");
  }
  return valor;
}

}  // namespace puntos
