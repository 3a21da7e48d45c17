// Fuzzes the log pretty printer with any text. Checks that it never asks for
// a negative or runaway indentation: every piece between commas comes back
// on its own line, in order, after at most as many tabs as pieces holding
// "{" so far, and the commas are the only characters dropped.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Tavix/elementos/JsonTavix.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view json(reinterpret_cast<const char*>(data), size);
  const std::string salida = puntos::JsonTavix::ToJsonPrettyLog(json);

  std::string_view resto = salida;
  std::string_view entrada = json;
  std::size_t aperturas = 0, comas = 0;
  for (;;) {
    const std::size_t coma = entrada.find(',');
    const std::string_view pieza = entrada.substr(0, coma);
    if (pieza.find('{') != std::string_view::npos) ++aperturas;
    std::size_t tabs = 0;
    while (tabs < resto.size() && resto[tabs] == '\t') ++tabs;
    // Tabs the piece itself starts with are read as indentation here.
    std::size_t propios = 0;
    while (propios < pieza.size() && pieza[propios] == '\t') ++propios;
    Require(tabs >= propios && tabs - propios <= aperturas);
    resto.remove_prefix(tabs - propios);
    Require(resto.substr(0, pieza.size()) == pieza);
    resto.remove_prefix(pieza.size());
    Require(!resto.empty() && resto.front() == '\n');
    resto.remove_prefix(1);
    if (coma == std::string_view::npos) break;
    ++comas;
    entrada.remove_prefix(coma + 1);
  }
  Require(resto.empty());
  Require(salida.size() <= size - comas + (comas + 1) * (aperturas + 1));
  return 0;
}
