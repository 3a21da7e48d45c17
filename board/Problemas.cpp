/*
 * Offers the generated puzzles as one shared list, rebuilds a puzzle's position from its text
 * drawing and picks a puzzle by day number. The drawing's row count and row lengths must fit the
 * puzzle's size; characters that are not line marks in a line's place are ignored.
 */
#include "board/Problemas.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace puntos {

namespace {

#include "board/ProblemasGenerados.inc"

}  // namespace

const std::vector<Problema>& Problemas::Todos() {
  static const std::vector<Problema> todos(std::begin(kProblemas), std::end(kProblemas));
  return todos;
}

CoachBoard Problemas::Tablero(const Problema& p) {
  CoachBoard b(p.ancho, p.alto);
  const std::string_view dibujo = p.dibujo;
  const std::int32_t filas = 2 * p.alto + 1;
  const std::int32_t columnas = 2 * p.ancho + 1;
  std::size_t inicio = 0;
  for (std::int32_t r = 0; r < filas; ++r) {
    // After the final row inicio is one past the end, so a further row is known to be missing.
    if (inicio > dibujo.size()) {
      throw std::invalid_argument("Problemas: a puzzle has " + std::to_string(r) + " rows, not " +
                                  std::to_string(filas));
    }
    const std::size_t fin = std::min(dibujo.find('/', inicio), dibujo.size());
    const std::string_view fila = dibujo.substr(inicio, fin - inicio);
    if (static_cast<std::int32_t>(fila.size()) != columnas) {
      throw std::invalid_argument("Problemas: row " + std::to_string(r + 1) + " of a puzzle is " +
                                  std::to_string(fila.size()) + " characters, not " + std::to_string(columnas));
    }
    for (std::int32_t c = 0; c < columnas; ++c) {
      const char ch = fila[static_cast<std::size_t>(c)];
      // Text rows run from the top but j counts from the bottom: with alto 3, row 0 is j = 3 and
      // row 6 is j = 0.
      if (r % 2 == 0 && c % 2 == 1 && ch == '-') b.Draw(b.FromJugada({c / 2, p.alto - r / 2, Raya::LADO}));
      if (r % 2 == 1 && c % 2 == 0 && ch == '|') b.Draw(b.FromJugada({c / 2, p.alto - 1 - r / 2, Raya::ARRIBA}));
    }
    inicio = fin + 1;
  }
  if (inicio <= dibujo.size()) throw std::invalid_argument("Problemas: a puzzle has more rows than its size");
  return b;
}

// Adding n before the second remainder keeps negative days in range: with 10 puzzles, day -1 gives
// 9.
std::size_t Problemas::DelDia(std::int64_t dias) {
  const auto n = static_cast<std::int64_t>(Todos().size());
  return static_cast<std::size_t>(((dias % n) + n) % n);
}

}  // namespace puntos
