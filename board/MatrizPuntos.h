#pragma once
// MatrizPuntos: an x-by-y grid of cell records, indexed (i, j) with i the column
// (growing to the right) and j the row (growing upward), stored row-major by the
// first index: (i, j) is followed by (i, j + 1), and (i, y - 1) by (i + 1, 0).
//
// Cells are held through shared pointers because a record is shared: the board's
// grid owns it and the cell view of its dot shows the very same record, so a text
// written through either is seen by both. Copying a MatrizPuntos copies those
// references, not the records; PuntoDatos::CopiaMatrizPuntosDatos makes new records.
//
// A cell is never empty: a new grid holds fresh records with every text "no", and
// set() refuses a null record. Indices outside the grid throw std::out_of_range.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace puntos {

class PuntoDatos;

class MatrizPuntos {
 public:
  // A 0 x 0 grid.
  MatrizPuntos() = default;
  // An x-by-y grid of fresh records ("no", "no", "no"). Throws std::invalid_argument
  // when a size is negative.
  MatrizPuntos(std::int32_t x, std::int32_t y);

  // An x-by-y grid whose cell (i, j) is the record make(i, j) returns, built in grid
  // order. Throws std::invalid_argument for a negative size or a null record.
  template <class Make>
  static MatrizPuntos FromCells(std::int32_t x, std::int32_t y, Make&& make) {
    MatrizPuntos grid(x, y, Unfilled{});
    for (std::int32_t i = 0; i < x; ++i) {
      for (std::int32_t j = 0; j < y; ++j) {
        std::shared_ptr<PuntoDatos> record = make(i, j);
        if (!record) throw std::invalid_argument("MatrizPuntos: null record");
        grid.cells_.push_back(std::move(record));
      }
    }
    return grid;
  }

  // Dots along the first index.
  std::int32_t x() const noexcept { return x_; }
  // Dots along the second index.
  std::int32_t y() const noexcept { return y_; }

  // The record of cell (i, j).
  PuntoDatos& at(std::int32_t i, std::int32_t j) { return *cells_[index(i, j)]; }
  const PuntoDatos& at(std::int32_t i, std::int32_t j) const { return *cells_[index(i, j)]; }

  // The shared reference to the record of cell (i, j).
  const std::shared_ptr<PuntoDatos>& ref(std::int32_t i, std::int32_t j) const { return cells_[index(i, j)]; }
  // Makes cell (i, j) refer to `record` (for example the record a cell view owns).
  // Throws std::invalid_argument for a null record.
  void set(std::int32_t i, std::int32_t j, std::shared_ptr<PuntoDatos> record);

 private:
  struct Unfilled {};
  // Checks the sizes and reserves the cells without making any.
  MatrizPuntos(std::int32_t x, std::int32_t y, Unfilled);

  std::size_t index(std::int32_t i, std::int32_t j) const;

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::vector<std::shared_ptr<PuntoDatos>> cells_;
};

}  // namespace puntos
