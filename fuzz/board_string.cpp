// Fuzzes the minimum board string reader. The first two bytes pick the grid size
// (0 to 15 dots along each index); the rest is read as a board string into a fresh
// grid. Checks, against a plain split of the same text: which cells took which texts,
// and that a short string fails exactly at its first faulty entry. Then writes the
// grid back and checks the round trip and that reading again never erases a text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/PuntoDatos.h"

namespace {

using puntos::MatrizPuntos;
using puntos::PuntoDatos;

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const std::size_t at = text.find(separator);
    pieces.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + 1);
  }
}

void Require(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> Texts(const MatrizPuntos& g) {
  std::vector<std::string> out;
  for (int i = 0; i < g.x(); ++i)
    for (int j = 0; j < g.y(); ++j) {
      const PuntoDatos& p = g.at(i, j);
      out.insert(out.end(), {p.LadoEstaCompleto, p.ArribaEstaCompleto, p.PuntoEstaCompleto});
    }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int x = data[0] % 16;
  const int y = data[1] % 16;
  const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

  // Expected texts of every cell, and the first entry that cannot be read.
  const std::vector<std::string_view> pieces = Split(text, '|');
  const int cells = x * y;
  std::vector<std::string> expected(static_cast<std::size_t>(cells) * 3, "no");
  int failAt = -1;
  for (int k = 0; k < cells; ++k) {
    if (k >= static_cast<int>(pieces.size())) {
      failAt = k;
      break;
    }
    const std::vector<std::string_view> fields = Split(pieces[k], ',');
    if (fields.size() < 3) {
      failAt = k;
      break;
    }
    for (int f = 0; f < 3; ++f) expected[k * 3 + f] = std::string(fields[f]);
  }

  MatrizPuntos grid(x, y);
  bool failed = false;
  try {
    PuntoDatos::TransformarPuntosTableroMinimoALogico(text, grid);
  } catch (const std::out_of_range&) {
    failed = true;
  }
  Require(failed == (failAt >= 0));
  Require(Texts(grid) == expected);

  // Texts that were read hold no separator, so the writer accepts them.
  const std::string written = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(grid);
  std::size_t bars = 0, commas = 0;
  for (char c : written) {
    bars += c == '|';
    commas += c == ',';
  }
  Require(bars == static_cast<std::size_t>(cells) && commas == 2 * static_cast<std::size_t>(cells));
  MatrizPuntos again(x, y);
  PuntoDatos::TransformarPuntosTableroMinimoALogico(written, again);
  Require(Texts(again) == Texts(grid));
  Require(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(again) == written);

  // Reading into a grid that already holds texts only replaces them, never erases.
  const std::vector<std::string> before = Texts(again);
  try {
    PuntoDatos::TransformarPuntosTableroMinimoALogico(text, again);
  } catch (const std::out_of_range&) {
  }
  const std::vector<std::string> after = Texts(again);
  for (std::size_t k = 0; k < after.size(); ++k) Require(before[k] == "no" || after[k] != "no");
  return 0;
}
