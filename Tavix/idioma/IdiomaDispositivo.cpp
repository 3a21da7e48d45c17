/*
 * Reads the language from the environment's locale value and, as a separate step, maps a language
 * to a game code. Both answer empty when nothing fits.
 */
#include "Tavix/idioma/IdiomaDispositivo.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace puntos {

std::string LenguaDeLocale(std::string_view locale) {
  std::string lengua;
  for (char c : locale) {
    if (c == '_' || c == '-' || c == '.' || c == '@') break;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Any other character before the first separator, such as a digit, rejects the whole value.
    if (c < 'a' || c > 'z') return {};
    lengua += c;
  }
  // ISO 639 languages have two or three letters; "c" and "posix" are none.
  if (lengua.size() < 2 || lengua.size() > 3) return {};
  return lengua;
}

std::string CodigoDeLengua(std::string_view lengua) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kTabla{{
      {"es", "ES"},
      {"en", "EN"},
      {"ar", "AR"},
      {"it", "IT"},
      {"de", "DE"},
      {"fr", "FR"},
      {"id", "ID"},
      {"in", "ID"},
      {"pt", "PT"},
  }};
  for (const auto& [l, codigo] : kTabla) {
    if (l == lengua) return std::string(codigo);
  }
  return {};
}

std::string LenguaDelDispositivo() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* valor = std::getenv(variable);
    // The first non-empty variable decides even when it names no language: LC_ALL=C with
    // LANG=de_DE gives empty, not "de".
    if (valor && *valor) return LenguaDeLocale(valor);
  }
  return {};
}

}  // namespace puntos
