#pragma once
// ICeldasTablero: what a cell view on a board sees of the board: the texts of its
// cell, read from and written to the board's model. Every rebuild of the board
// starts a new generation; a view of an older one no longer reads the board.

#include <cstdint>
#include <string>

#include "board/ModeloTablero.h"

namespace puntos {

class ICeldasTablero {
 public:
  virtual ~ICeldasTablero() = default;
  virtual const ModeloTablero& Modelo() const = 0;
  // Writes one text of cell (i, j) as it stands (the view shows it).
  virtual void EscribirCelda(std::int32_t i, std::int32_t j, ModeloTablero::Parte p, const std::string& texto) = 0;
  virtual std::uint64_t Generacion() const = 0;
};

}  // namespace puntos
