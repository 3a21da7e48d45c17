/*
 * Formats one idle number into three labels. A number arriving as text by message is parsed and
 * then takes the same path through setUnidad, which shows base and exponent as received, without
 * normalising them.
 */
#include "Tavix/economia/numeroNotacionCientifica.h"
#include "Tavix/Mensajes.h"

#include <charconv>
#include <cmath>

namespace puntos {

namespace {

void Poner(const Ref<Text>& label, const std::string& texto) {
  if (Text* t = label.Get()) t->text = texto;
}

}  // namespace

numeroNotacionCientifica::numeroNotacionCientifica() {
  receive(mensajes::kSetUnidadString, &numeroNotacionCientifica::setUnidadString);
}

void numeroNotacionCientifica::Awake() {
  v_unidad = unidadesIDLE{};
  Poner(v_base, "");
  Poner(v_notacion, "xxx");
  Poner(v_exponente, "xxx");
}

std::string numeroNotacionCientifica::FormatoMiles(double base, const std::string& separador) {
  const double entero = std::round(base);  // halves away from zero
  // Tested after rounding, so 0.4 gives an empty text just as 0 does.
  if (entero == 0) return "";
  if (!std::isfinite(entero)) return std::isnan(entero) ? "NaN" : (entero > 0 ? "∞" : "-∞");
  // The largest double has 309 digits in fixed notation, so it fits.
  char buf[400];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(entero), std::chars_format::fixed, 0);
  std::string digitos = ec == std::errc{} ? std::string(buf, ptr) : std::string("0");
  std::string out;
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    // A separator goes in wherever the digits left form whole groups of three: in 12346 that is
    // before index 2, with 3 left, giving 12,346.
    if (i > 0 && (digitos.size() - i) % 3 == 0) out += separador;
    out += digitos[i];
  }
  return entero < 0 ? "-" + out : out;
}

std::string numeroNotacionCientifica::Sufijo(std::int32_t exponente) {
  static const char* const kSufijos[] = {"", "K", "M", "B", "T", "q", "Q"};
  if (exponente <= 0) return "";
  if (exponente <= 6) return kSufijos[exponente];
  return "x10";
}

void numeroNotacionCientifica::setUnidad(const unidadesIDLE& _unidad) {
  v_unidad = _unidad;
  Poner(v_base, FormatoMiles(_unidad.v_base, separadorMiles));
  Poner(v_notacion, Sufijo(_unidad.v_exponente));
  // Up to 6 the suffix already tells the exponent, so this label is emptied, which also clears the
  // "xxx" set by Awake.
  Poner(v_exponente, _unidad.v_exponente >= 7 ? std::to_string(_unidad.v_exponente) : std::string());
}

}  // namespace puntos
