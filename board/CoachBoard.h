#pragma once
// CoachBoard: the coach's own model of a position, made for search. A board of w x h
// boxes has w * (h + 1) horizontal lines (the Lado lines of cells (i, j), j <= h)
// numbered first, then (w + 1) * h vertical lines (the Arriba lines of cells (i, j),
// i <= w). Each box keeps how many of its sides are drawn, so drawing a line says at
// once how many boxes it closed and which boxes became capturable.
//
// The board also keeps one Zobrist hash per symmetry of the rectangle (eight for a
// square, four otherwise), updated as lines are drawn and undrawn; Key() is the least
// of them, so positions equal up to a rotation or reflection share a key. Box owners
// are not part of the position: what is left to play depends on the lines alone.

#include <array>
#include <cstdint>
#include <vector>

#include "board/CompactBoard.h"
#include "board/Jugada.h"
#include "board/ModeloTablero.h"

namespace puntos {

class CoachBoard {
 public:
  static constexpr std::int32_t kNoBox = -1;

  // An empty board of w x h boxes. Throws std::invalid_argument unless both are in
  // [1, 32].
  CoachBoard(std::int32_t w, std::int32_t h);
  // The lines of a compact board (x - 1 by y - 1 boxes). Throws std::invalid_argument
  // for a board with fewer than 2 dots a side.
  static CoachBoard FromCompact(const CompactBoard& board);
  // The lines of a board model, likewise.
  static CoachBoard FromModelo(const ModeloTablero& modelo);

  std::int32_t Width() const noexcept { return w_; }
  std::int32_t Height() const noexcept { return h_; }
  std::int32_t LineCount() const noexcept { return static_cast<std::int32_t>(drawn_.size()); }
  std::int32_t BoxCount() const noexcept { return w_ * h_; }

  bool Drawn(std::int32_t line) const { return drawn_[static_cast<std::size_t>(line)] != 0; }
  std::int32_t Sides(std::int32_t box) const { return sides_[static_cast<std::size_t>(box)]; }
  // The boxes on either side of a line; kNoBox off the board.
  std::array<std::int32_t, 2> BoxesOf(std::int32_t line) const { return lineBoxes_[static_cast<std::size_t>(line)]; }
  // The four sides of a box: bottom, top, left, right.
  std::array<std::int32_t, 4> LinesOf(std::int32_t box) const { return boxLines_[static_cast<std::size_t>(box)]; }
  // The box across `line` from `box` (kNoBox at the border).
  std::int32_t Across(std::int32_t box, std::int32_t line) const {
    const auto b = BoxesOf(line);
    return b[0] == box ? b[1] : b[0];
  }

  // Draws an undrawn line and returns how many boxes it closed (0 to 2).
  std::int32_t Draw(std::int32_t line);
  // Takes back a drawn line.
  void Undraw(std::int32_t line);

  std::int32_t UndrawnCount() const noexcept { return undrawn_; }
  // Boxes with all four sides drawn.
  std::int32_t ClosedCount() const noexcept { return closed_; }
  // Boxes with three sides drawn.
  std::int32_t CapturableCount() const noexcept { return capturable_; }

  // True when drawing the line closes a box.
  bool Closes(std::int32_t line) const;
  // True when drawing the line closes nothing and leaves no box with three sides.
  bool Safe(std::int32_t line) const;

  // The position's key up to the symmetries of the board.
  std::uint64_t Key() const noexcept;
  // The hash of the position as it stands, not mirrored.
  std::uint64_t RawKey() const noexcept { return hashes_[0]; }

  // Conversions to and from the game's moves.
  Jugada ToJugada(std::int32_t line) const;
  // The line of a move, or -1 when it names no line of this board.
  std::int32_t FromJugada(const Jugada& m) const;

 private:
  std::int32_t HLine(std::int32_t i, std::int32_t j) const { return i * (h_ + 1) + j; }
  std::int32_t VLine(std::int32_t i, std::int32_t j) const { return w_ * (h_ + 1) + i * h_ + j; }
  void Toggle(std::int32_t line);
  void BuildSymmetries();

  std::int32_t w_;
  std::int32_t h_;
  std::vector<std::uint8_t> drawn_;
  std::vector<std::uint8_t> sides_;
  std::vector<std::array<std::int32_t, 2>> lineBoxes_;
  std::vector<std::array<std::int32_t, 4>> boxLines_;
  std::int32_t undrawn_ = 0;
  std::int32_t closed_ = 0;
  std::int32_t capturable_ = 0;
  std::int32_t symmetries_ = 4;
  // zobrist_[s * lines + l]: the code that line l adds to hash s (its image under s).
  std::vector<std::uint64_t> zobrist_;
  std::array<std::uint64_t, 8> hashes_{};
};

}  // namespace puntos
