#pragma once
// CompactBoard: the computer opponent's private copy of a board, one flag byte per
// cell (Lado drawn, Arriba drawn, box owned), row-major by the first index like
// MatrizPuntos. It keeps only what the move analysis reads of the records: whether a
// line is drawn and whether a box text is "no", so its answers equal those of the
// record operations on a grid made by PuntoDatos::CopiaMatrizPuntosDatos.
//
// Scoring does not copy: Score() draws the move in place, looks at the replies, and
// restores the cell before it returns, so the board is unchanged afterwards. To make
// depth 1 cheap the board keeps, at all times, the sum over every available move of
// its depth-0 score (ReplySum). A cell's flags enter the depth-0 test of only the
// three boxes next to it, so drawing or restoring a line updates that sum from those
// three boxes alone. Depth 1 then costs a few lookups; deeper searches walk the
// replies in scan order and use the sum one level down.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/Jugada.h"
#include "board/MatrizPuntos.h"
#include "board/ModeloTablero.h"

namespace puntos {

class CompactBoard {
 public:
  // A 0 x 0 board.
  CompactBoard() = default;
  // An x-by-y board with nothing drawn or owned. Throws std::invalid_argument when a
  // size is negative.
  CompactBoard(std::int32_t x, std::int32_t y);
  // The lines and owners of a record grid: a text other than "no" is drawn or owned.
  static CompactBoard FromGrid(const MatrizPuntos& grid);
  // The same of a board model: a line or box with an owner other than "no".
  static CompactBoard FromModelo(const ModeloTablero& modelo);

  std::int32_t x() const noexcept { return x_; }
  std::int32_t y() const noexcept { return y_; }

  // Cell queries; indices outside the board throw std::out_of_range.
  bool LadoDrawn(std::int32_t i, std::int32_t j) const { return cells_[Index(i, j)] & kLado; }
  bool ArribaDrawn(std::int32_t i, std::int32_t j) const { return cells_[Index(i, j)] & kArriba; }
  bool Owned(std::int32_t i, std::int32_t j) const { return cells_[Index(i, j)] & kOwned; }

  // Draws the move's line for good (nothing for a Raya outside LADO and ARRIBA).
  void Draw(const Jugada& m);
  // Gives box (i, j) an owner, or takes it away.
  void SetOwned(std::int32_t i, std::int32_t j, bool owned);

  // The available moves in scan order: cells with i outer and j inner; a cell whose
  // box is owned offers nothing, otherwise its undrawn Lado (when i < x - 1) and then
  // its undrawn Arriba (when j < y - 1).
  std::vector<Jugada> AvailableMoves() const;
  // The same test and order restricted to the cells within one step of `around`.
  std::vector<Jugada> PotentialMoves(const Jugada& around) const;

  // The move's score looking `depth` replies deep: the boxes among (x, y), (x - 1, y)
  // and (x, y - 1) that are unowned with four drawn sides once the move is drawn;
  // then, for each available reply in scan order, plus its score one level down
  // while the running score is above 0, minus it otherwise. Scores wrap as 32-bit
  // two's-complement integers. Throws std::out_of_range for a cell off the board.
  std::int32_t Score(const Jugada& m, std::int32_t depth);

  // The sum of the depth-0 scores of every available move.
  std::int32_t ReplySum() const noexcept { return replySum_; }

 private:
  static constexpr std::uint8_t kLado = 1;
  static constexpr std::uint8_t kArriba = 2;
  static constexpr std::uint8_t kOwned = 4;

  static std::uint8_t LineBit(Raya z);
  std::size_t Index(std::int32_t i, std::int32_t j) const;

  // Sets the flags of cell (i, j) at index k and keeps replySum_ up to date.
  void SetCell(std::int32_t i, std::int32_t j, std::size_t k, std::uint8_t flags);
  // What box (i, j) at index b adds to replySum_.
  std::int32_t ReplyContribution(std::int32_t i, std::int32_t j, std::size_t b) const;
  // The same summed over the boxes whose contribution reads cell (i, j).
  std::int32_t ContributionsAround(std::int32_t i, std::int32_t j, std::size_t k) const;
  // The depth-0 box count of a line just drawn at cell (i, j).
  std::int32_t ClosedAround(std::int32_t i, std::int32_t j, std::size_t k) const;
  std::int32_t ScoreAt(std::int32_t i, std::int32_t j, std::uint8_t bit, std::int32_t depth);
  std::int32_t ComputeReplySum() const;

  // Calls f(i, j, z) for each available move of the cells in [i0, i1] x [j0, j1].
  // The cell is read again after each call, so f may draw and restore lines.
  template <class F>
  void ScanAvailable(std::int32_t i0, std::int32_t i1, std::int32_t j0, std::int32_t j1, F&& f) const {
    for (std::int32_t i = i0; i <= i1; ++i) {
      for (std::int32_t j = j0; j <= j1; ++j) {
        const std::size_t k = static_cast<std::size_t>(i) * y_ + j;
        if (cells_[k] & kOwned) continue;
        if (i < x_ - 1 && !(cells_[k] & kLado)) f(i, j, Raya::LADO);
        if (j < y_ - 1 && !(cells_[k] & kArriba)) f(i, j, Raya::ARRIBA);
      }
    }
  }

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::vector<std::uint8_t> cells_;
  std::int32_t replySum_ = 0;
};

}  // namespace puntos
