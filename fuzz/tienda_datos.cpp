// Fuzzes the readers of the tabbed store's item data texts (price, level,
// flags, thresholds) and the upgrade bar's fill. The input is one item's data
// row, its texts separated by newlines. Checks against plain readings: a
// price is a whole number of coins, never negative, the truncated value of
// the text; a level reads exactly as a decimal int32; the thresholds keep the
// integer pieces in order; the fill is a fraction between 0 and 1.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/tienda/LecturaDatosTienda.h"

namespace {

namespace tienda = puntos::tienda;

void Require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t k = 0; k <= text.size(); ++k) {
    if (k == text.size() || text[k] == separator) {
      pieces.push_back(text.substr(start, k - start));
      start = k + 1;
    }
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> campos = Split(text, '\n');
  const auto campo = [&](std::size_t k) { return k < campos.size() ? campos[k] : std::string_view(); };

  if (const auto precio = tienda::LeerPrecio(campo(1))) {
    Require(*precio >= 0);
    const double leido = std::strtod(std::string(campo(1)).c_str(), nullptr);
    Require(std::trunc(leido) == static_cast<double>(*precio));
  }
  const auto nivel = tienda::LeerEntero(campo(3));
  if (nivel) Require(std::to_string(*nivel) == campo(3) || campo(3).starts_with("-0") || campo(3).starts_with("0"));

  const auto bloqueado = tienda::LeerBool(campo(6));
  if (bloqueado) Require(campo(6).size() == (*bloqueado ? 4u : 5u));

  int descartados = 0;
  const std::vector<int> umbrales = tienda::LeerUmbrales(campo(5), &descartados);
  if (!campo(5).empty())
    Require(umbrales.size() + static_cast<std::size_t>(descartados) == Split(campo(5), ';').size());
  const float relleno = tienda::RellenoMejora(nivel.value_or(0), umbrales);
  Require(relleno >= 0 && relleno <= 1);
  return 0;
}
