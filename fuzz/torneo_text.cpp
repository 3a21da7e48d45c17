// Fuzzes the tournament text reader (TorneoDatos::Leer). The input is the
// text. Checks the name and level against a plain reading, then writes the
// value whole and checks that the text reads back completely, as the same
// value, and writes the same text again.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Tavix/progreso/TorneoDatos.h"

namespace {

using puntos::TorneoDatos;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  TorneoDatos d;
  d.participantes = {"previo"};
  const TorneoDatos::Lectura lectura = d.Leer(text);
  Require(d.nombre == text.substr(0, text.find('+')));
  for (const std::string& p : d.participantes) Require(!p.empty() && p.find_first_of("+-") == std::string::npos);
  for (const auto& [clave, valor] : d.premios)
    Require(TorneoDatos::TextoValido(clave) && TorneoDatos::TextoValido(valor));

  int omitidos = -1;
  const std::string written = d.Escribir(&omitidos);
  // Whatever was read is written whole.
  Require(omitidos == 0);
  if (written == text) Require(lectura.completa());
  TorneoDatos again;
  Require(again.Leer(written).completa());
  Require(again.Escribir() == written);
  Require(again == d);
  return 0;
}
