// Fuzzes the idle number's text form (unidadesIDLE::leerTexto). The input is
// the text. Any text either reads as a number or is refused; a number read
// writes a text that reads back to the same number, and writing is stable.
// Then the first 12 bytes, taken as a raw base and exponent, must round-trip
// through the text form bit for bit, and normalising them must end with the
// base at most 99999 (or not finite) and a zero base at exponent 0.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Tavix/economia/unidadesIDLE.h"

namespace {

using puntos::unidadesIDLE;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Igual(const unidadesIDLE& a, const unidadesIDLE& b) {
  if (a.v_exponente != b.v_exponente) return false;
  if (std::isnan(a.v_base)) return std::isnan(b.v_base);
  return std::memcmp(&a.v_base, &b.v_base, sizeof(double)) == 0;
}

void IdaYVuelta(const unidadesIDLE& u) {
  const std::string texto = unidadesIDLE::toStringText(u);
  const auto leido = unidadesIDLE::leerTexto(texto);
  Require(leido.has_value());
  Require(Igual(*leido, u));
  Require(unidadesIDLE::toStringText(*leido) == texto);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto u = unidadesIDLE::leerTexto(text)) {
    IdaYVuelta(*u);
    Require(Igual(unidadesIDLE::fromStringText(text), *u));
  } else {
    Require(Igual(unidadesIDLE::fromStringText(text), unidadesIDLE{}));
  }

  if (size >= 12) {
    unidadesIDLE u;
    std::memcpy(&u.v_base, data, sizeof(double));
    std::memcpy(&u.v_exponente, data + 8, sizeof(std::int32_t));
    IdaYVuelta(u);
    unidadesIDLE n = u;
    unidadesIDLE::calcularNotacion(n);
    Require(!std::isfinite(n.v_base) || n.v_base <= 99999);
    if (n.v_base == 0) Require(n.v_exponente == 0);
    IdaYVuelta(n);
    // The operators end too, whatever the operands.
    const unidadesIDLE otro(n.v_base + 1, n.v_exponente / 2);
    (void)(n + otro);
    (void)(n - otro);
    (void)(n * otro);
    (void)(n / otro);
    (void)(otro / unidadesIDLE{});
  }
  return 0;
}
