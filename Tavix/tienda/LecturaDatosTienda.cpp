/*
 * Parses text into prices, whole numbers, booleans and threshold lists, and works out how far a
 * level lies between two thresholds. The single-value readers accept the whole text or return
 * nullopt; LeerUmbrales uses LeerEntero to drop bad pieces one by one.
 */
#include "Tavix/tienda/LecturaDatosTienda.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace puntos::tienda {

std::optional<std::int32_t> LeerPrecio(std::string_view texto) {
  double valor = 0;
  const char* fin = texto.data() + texto.size();
  auto [ptr, ec] = std::from_chars(texto.data(), fin, valor, std::chars_format::fixed);
  // Parsing stops at the first character that does not fit, so "12a" and, in fixed format, "1e3"
  // leave ptr short of fin and are refused.
  if (texto.empty() || ec != std::errc{} || ptr != fin || !std::isfinite(valor)) return std::nullopt;
  const double entero = std::trunc(valor);
  // signbit catches "-0.5", which truncates to -0.0 and is not below zero; "12.9" gives 12.
  if (entero < 0 || std::signbit(valor) || entero > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(entero);
}

std::optional<std::int32_t> LeerEntero(std::string_view texto) {
  std::int32_t valor = 0;
  const char* fin = texto.data() + texto.size();
  auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  if (texto.empty() || ec != std::errc{} || ptr != fin) return std::nullopt;
  return valor;
}

namespace {

// Only a is lowered, so b must come in lower case.
bool IgualSinMayusculas(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<bool> LeerBool(std::string_view texto) {
  if (IgualSinMayusculas(texto, "true")) return true;
  if (IgualSinMayusculas(texto, "false")) return false;
  return std::nullopt;
}

std::vector<int> LeerUmbrales(std::string_view texto, int* descartados) {
  std::vector<int> out;
  if (descartados) *descartados = 0;
  if (texto.empty()) return out;
  std::size_t inicio = 0;
  // i goes one past the end to close the last piece: "5;x;9" gives 5 and 9 with one discarded.
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    if (i < texto.size() && texto[i] != ';') continue;
    if (auto n = LeerEntero(texto.substr(inicio, i - inicio))) out.push_back(*n);
    else if (descartados) ++*descartados;
    inicio = i + 1;
  }
  return out;
}

// With thresholds 10 and 30, level 15 gives (15 - 10) / (30 - 10) = 0.25, and level 10 gives 0
// because a reached threshold becomes the lower end.
float RellenoMejora(int nivel, const std::vector<int>& umbrales) {
  std::size_t i = 0;
  while (i < umbrales.size() && umbrales[i] <= nivel) ++i;
  if (i == umbrales.size()) return 0;  // past the last threshold
  const double siguiente = umbrales[i];
  const double anterior = i > 0 ? umbrales[i - 1] : 0;
  // Happens when the first threshold is 0 or less and the level lies below it; the division needs
  // a positive span.
  if (siguiente <= anterior) return 0;
  const double relleno = (static_cast<double>(nivel) - anterior) / (siguiente - anterior);
  return static_cast<float>(relleno < 0 ? 0 : relleno > 1 ? 1 : relleno);
}

}  // namespace puntos::tienda
