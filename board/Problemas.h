#pragma once
// Problemas: the puzzles of the coach, positions of 3 x 3 to 5 x 5 boxes where the
// player to move can take at least `cajas` of the boxes still open with best play,
// and only one first line gets them. Generated and proved by coach_match
// --write-puzzles (board/ProblemasGenerados.inc) with the exhaustive solver of the
// position's undrawn lines (PositionSolver), ordered by difficulty: the nodes the
// coach's search needs to prove the value.

#include <cstdint>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos {

struct Problema {
  std::int32_t ancho = 0;  // boxes
  std::int32_t alto = 0;
  // The drawing, top row first, rows split by '/': '+' dots, '-' and '|' drawn
  // lines, ' ' undrawn ones (2 * alto + 1 rows of 2 * ancho + 1 characters).
  const char* dibujo = "";
  std::int32_t cajas = 0;     // boxes the player to move can be sure of
  std::int32_t linea = -1;    // the only first line that gets them (CoachBoard's numbering)
  std::int64_t esfuerzo = 0;  // the difficulty
};

class Problemas {
 public:
  // Every puzzle, easiest first.
  static const std::vector<Problema>& Todos();
  // The puzzle's position. Throws std::invalid_argument for a faulty drawing.
  static CoachBoard Tablero(const Problema& p);
  // The puzzle of the day, by the days since 1970-01-01 (negative ones too).
  static std::size_t DelDia(std::int64_t dias);
};

}  // namespace puntos
