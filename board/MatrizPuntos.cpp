/*
 * Builds the grid's cell storage, sharing one size check between the filling constructor and
 * FromCells, and maps (i, j) to a slot through index(), whose range check guards at(), ref() and
 * set().
 */
#include "board/MatrizPuntos.h"

#include <stdexcept>
#include <string>

#include "board/PuntoDatos.h"

namespace puntos {

MatrizPuntos::MatrizPuntos(std::int32_t x, std::int32_t y, Unfilled) : x_(x), y_(y) {
  if (x < 0 || y < 0) {
    throw std::invalid_argument("MatrizPuntos: negative size " + std::to_string(x) + " x " + std::to_string(y));
  }
  // Widened before multiplying, so the product is not computed in 32-bit arithmetic.
  cells_.reserve(static_cast<std::size_t>(x) * static_cast<std::size_t>(y));
}

MatrizPuntos::MatrizPuntos(std::int32_t x, std::int32_t y) : MatrizPuntos(x, y, Unfilled{}) {
  const auto count = static_cast<std::size_t>(x) * static_cast<std::size_t>(y);
  for (std::size_t k = 0; k < count; ++k) cells_.push_back(std::make_shared<PuntoDatos>());
}

void MatrizPuntos::set(std::int32_t i, std::int32_t j, std::shared_ptr<PuntoDatos> record) {
  // Both checks come before the write, so a failed call leaves the grid unchanged.
  const std::size_t k = index(i, j);
  if (!record) throw std::invalid_argument("MatrizPuntos: null record");
  cells_[k] = std::move(record);
}

std::size_t MatrizPuntos::index(std::int32_t i, std::int32_t j) const {
  if (i < 0 || i >= x_ || j < 0 || j >= y_) {
    throw std::out_of_range("MatrizPuntos: cell (" + std::to_string(i) + ", " + std::to_string(j) + ") outside " +
                            std::to_string(x_) + " x " + std::to_string(y_));
  }
  // In a 3 x 4 grid, (2, 1) is slot 2 * 4 + 1 = 9.
  return static_cast<std::size_t>(i) * static_cast<std::size_t>(y_) + static_cast<std::size_t>(j);
}

}  // namespace puntos
