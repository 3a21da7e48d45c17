// Fuzzes the inventory record reader (InventarioDatos::fromStringDatos). The
// input is the record text. Checks, against a plain reading of the same text
// made with std::from_chars: both balances, the item entries and the equipped
// places, each taken from its own field only. Then writes the value back and
// checks that the record reads as the same value, completely, and writes the
// same text again.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tavix/inventario/InventarioDatos.h"

namespace {

using puntos::InventarioDatos;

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

// The entries of an "id-value|" field: pieces without "-" or whose value
// `keep` refuses are left out, a repeated id keeps its first entry.
template <class V, class Keep>
std::vector<std::pair<std::string, V>> Entries(std::string_view field, Keep keep) {
  std::vector<std::pair<std::string, V>> out;
  std::set<std::string, std::less<>> seen;
  for (std::string_view piece : Split(field, '|')) {
    const std::vector<std::string_view> parts = Split(piece, '-');
    if (piece.empty() || parts.size() < 2) continue;
    const std::optional<V> value = keep(parts[1]);
    if (!value || seen.contains(parts[0])) continue;
    seen.emplace(parts[0]);
    out.emplace_back(std::string(parts[0]), *value);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  InventarioDatos d;
  d.agregarDinero(77);
  d.agregarItem("previo");
  d.equiparItem("previo", "previo");
  const InventarioDatos::Lectura lectura = d.fromStringDatos(text);

  const std::vector<std::string_view> fields = Split(text, ';');
  const auto field = [&](std::size_t k) { return k < fields.size() ? fields[k] : std::string_view(); };
  const std::optional<std::int32_t> coins = Int32(field(0));
  const std::optional<std::int32_t> special = Int32(field(1));
  Require(d.getDinero() == coins.value_or(0) && lectura.dineroLeido == coins.has_value());
  Require(d.getDineroEspecial() == special.value_or(0) && lectura.dineroEspecialLeido == special.has_value());

  const auto count = [](std::string_view v) {
    const std::optional<std::int32_t> n = Int32(v);
    return n && *n >= 0 ? n : std::nullopt;
  };
  const auto item = [](std::string_view v) { return std::optional<std::string>(v); };
  Require(d.itemInventario().entradas() == Entries<std::int32_t>(field(2), count));
  Require(d.itemEquipados().entradas() == Entries<std::string>(field(3), item));

  // The value read is written and read back exactly; a record the writer
  // could have made reads without any report.
  const std::string written = d.toStringDatos();
  if (written == text) Require(lectura.completa());
  InventarioDatos again;
  Require(again.fromStringDatos(written).completa());
  Require(again == d);
  Require(again.toStringDatos() == written);
  return 0;
}
