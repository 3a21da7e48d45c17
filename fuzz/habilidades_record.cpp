// Fuzzes the skills record reader (HabilidadesDatos::fromStringDatos). The
// input is the record text. Checks every entry against a plain reading of
// the same text, then writes the value back and checks that the record reads
// as the same value, completely, and writes the same text again.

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

#include "Tavix/progreso/HabilidadesDatos.h"

namespace {

using puntos::HabilidadesDatos;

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

// The entries of an "id-level|" part: the level is all after the first "-"
// when it is a number, else the part up to the next "-".
std::vector<std::pair<std::string, std::int32_t>> Entries(std::string_view part) {
  std::vector<std::pair<std::string, std::int32_t>> out;
  std::set<std::string, std::less<>> seen;
  for (std::string_view piece : Split(part, '|')) {
    const std::size_t dash = piece.find('-');
    if (piece.empty() || dash == std::string_view::npos) continue;
    const std::string_view rest = piece.substr(dash + 1);
    std::optional<std::int32_t> level = Int32(rest);
    if (!level) level = Int32(rest.substr(0, rest.find('-')));
    const std::string_view id = piece.substr(0, dash);
    if (!level || seen.contains(id)) continue;
    seen.emplace(id);
    out.emplace_back(std::string(id), *level);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  HabilidadesDatos d;
  d.desbloquear("previa");
  const HabilidadesDatos::Lectura lectura = d.fromStringDatos(text);

  const std::vector<std::string_view> parts = Split(text, ';');
  Require(d.desbloqueadas().entradas() == Entries(parts[0]));
  Require(d.equipadas().entradas() == Entries(parts.size() > 1 ? parts[1] : std::string_view()));
  Require(lectura.sinSeparador == (parts.size() < 2));

  const std::string written = d.toStringDatos();
  if (written == text) Require(lectura.completa());
  HabilidadesDatos again;
  Require(again.fromStringDatos(written).completa());
  Require(again == d);
  Require(again.toStringDatos() == written);
  return 0;
}
