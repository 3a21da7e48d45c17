// Fuzzes the energy record reader (EnergiaDatos::Leer) under a United States
// and a German culture, and the two date readers beneath it. The input is
// the record text. Checks the units against a plain reading, that a moment
// read in any form writes as a UTC text that reads back to it, and that the
// written record reads back as the same value, completely.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "Tavix/progreso/EnergiaDatos.h"

namespace {

using puntos::Calendar;
using puntos::Culture;
using puntos::EnergiaDatos;

void Require(bool condition) {
  if (!condition) std::abort();
}

std::optional<std::int32_t> Int32(std::string_view t) {
  constexpr std::string_view blanks = " \t\n\r\v\f";
  const std::size_t first = t.find_first_not_of(blanks);
  if (first == std::string_view::npos) return std::nullopt;
  t = t.substr(first, t.find_last_not_of(blanks) - first + 1);
  if (t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
  return value;
}

Culture German() {
  Culture c;
  c.name = "de_DE";
  c.shortDate = "%d.%m.%Y";
  c.longTime = "%T";
  return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view first = text.substr(0, text.find(';'));

  for (const Culture& culture : {Culture::UnitedStates(), German()}) {
    EnergiaDatos d{7, Calendar::kZero + std::chrono::hours{5}};
    const EnergiaDatos::Lectura lectura = d.Leer(text, culture);
    Require(d.unidades == Int32(first).value_or(0));
    Require(lectura.unidadesLeidas == Int32(first).has_value());
    if (lectura.forma == EnergiaDatos::Forma::Ninguna) Require(d.recarga == Calendar::kZero);

    const std::string written = d.Escribir();
    EnergiaDatos again;
    Require(again.Leer(written, culture).completa());
    Require(again == EnergiaDatos{d.unidades, std::chrono::floor<std::chrono::seconds>(d.recarga)});
    Require(again.Escribir() == written);

    // A moment the culture reads is one it writes and reads back.
    if (const auto t = culture.Parse(text)) Require(culture.Parse(culture.Format(*t)) == t);
  }
  if (const auto t = Calendar::ParseUtc(text)) Require(Calendar::ParseUtc(Calendar::FormatUtc(*t)) == t);
  return 0;
}
