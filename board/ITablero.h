#pragma once
// ITablero: the owner of a board. The board finds the first component on its own
// scene object that implements this interface when it starts, and reports the end
// of every finished match to it, 2 s after the last box, with the winning seat as
// decimal text or "-1" when no single seat won.

#include <string>

namespace puntos {

class ITablero {
 public:
  virtual ~ITablero() = default;
  // Called once per finished match with the board's GanadorId.
  virtual void FinJuego(const std::string& Ganador) = 0;
};

}  // namespace puntos
