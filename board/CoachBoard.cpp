/*
 * Keeps a dots-and-boxes position as numbered lines and boxes that can be drawn on and taken back
 * cheaply. Draw and Undraw are exact opposites: each updates the side counts, the totals of
 * undrawn lines, takeable and closed boxes, and one running hash per symmetry of the board. Key
 * reduces those hashes to one value shared by mirrored positions. Closes and Safe read the side
 * counts, while ToJugada and FromJugada translate between line numbers and moves.
 */
#include "board/CoachBoard.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace puntos {

namespace {

// Advances the state and returns a scrambled copy of it, so a given seed yields the same sequence
// in every run.
std::uint64_t SplitMix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

CoachBoard::CoachBoard(std::int32_t w, std::int32_t h) : w_(w), h_(h) {
  if (w < 1 || h < 1 || w > 32 || h > 32) {
    throw std::invalid_argument("CoachBoard: size " + std::to_string(w) + " x " + std::to_string(h) +
                                " outside 1..32 boxes");
  }
  // Horizontal lines are numbered first, then vertical ones: 3 x 2 boxes give 3 * 3 = 9 and 4 * 2
  // = 8, 17 in all.
  const std::int32_t lines = w * (h + 1) + (w + 1) * h;
  drawn_.assign(static_cast<std::size_t>(lines), 0);
  sides_.assign(static_cast<std::size_t>(w * h), 0);
  lineBoxes_.assign(static_cast<std::size_t>(lines), {kNoBox, kNoBox});
  boxLines_.resize(static_cast<std::size_t>(w * h));
  for (std::int32_t i = 0; i < w; ++i) {
    for (std::int32_t j = 0; j < h; ++j) {
      const std::int32_t b = i * h + j;
      boxLines_[static_cast<std::size_t>(b)] = {HLine(i, j), HLine(i, j + 1), VLine(i, j), VLine(i + 1, j)};
      // A box takes slot 0 of its lines at i and j and slot 1 of those at i + 1 and j + 1, so two
      // neighbours never write the same slot and a border line keeps one kNoBox.
      lineBoxes_[static_cast<std::size_t>(HLine(i, j))][0] = b;
      lineBoxes_[static_cast<std::size_t>(HLine(i, j + 1))][1] = b;
      lineBoxes_[static_cast<std::size_t>(VLine(i, j))][0] = b;
      lineBoxes_[static_cast<std::size_t>(VLine(i + 1, j))][1] = b;
    }
  }
  // Keep the box before the kNoBox so that BoxesOf(l)[0] is always a box.
  for (auto& b : lineBoxes_) {
    if (b[0] == kNoBox) std::swap(b[0], b[1]);
  }
  undrawn_ = lines;
  BuildSymmetries();
}

CoachBoard CoachBoard::FromCompact(const CompactBoard& board) {
  if (board.x() < 2 || board.y() < 2) {
    throw std::invalid_argument("CoachBoard: a board needs at least 2 dots a side");
  }
  // Sizes change from dots to boxes here, so more than 33 dots a side makes the constructor throw.
  CoachBoard c(board.x() - 1, board.y() - 1);
  for (std::int32_t i = 0; i < board.x(); ++i) {
    for (std::int32_t j = 0; j < board.y(); ++j) {
      if (i < board.x() - 1 && board.LadoDrawn(i, j)) c.Draw(c.HLine(i, j));
      if (j < board.y() - 1 && board.ArribaDrawn(i, j)) c.Draw(c.VLine(i, j));
    }
  }
  return c;
}

CoachBoard CoachBoard::FromModelo(const ModeloTablero& modelo) {
  using L = ModeloTablero::Linea;
  if (modelo.x() < 2 || modelo.y() < 2) {
    throw std::invalid_argument("CoachBoard: a board needs at least 2 dots a side");
  }
  CoachBoard c(modelo.x() - 1, modelo.y() - 1);
  for (std::int32_t i = 0; i < modelo.x(); ++i) {
    for (std::int32_t j = 0; j < modelo.y(); ++j) {
      if (modelo.Existe(i, j, L::Lado) && modelo.Trazada(i, j, L::Lado)) c.Draw(c.HLine(i, j));
      if (modelo.Existe(i, j, L::Arriba) && modelo.Trazada(i, j, L::Arriba)) c.Draw(c.VLine(i, j));
    }
  }
  return c;
}

void CoachBoard::BuildSymmetries() {
  const std::int32_t lines = LineCount();
  // Swapping the axes maps the board onto itself only when it is square; other sizes keep the
  // identity, two mirrors and the half turn.
  symmetries_ = w_ == h_ ? 8 : 4;
  std::vector<std::uint64_t> base(static_cast<std::size_t>(lines));
  // As h is at most 32, w * 64 + h differs for every size, and so does the seed: 3 x 2 gives 194
  // and 2 x 3 gives 131.
  std::uint64_t state = 0x5D0C0ACDull + static_cast<std::uint64_t>(w_ * 64 + h_);
  for (auto& z : base) z = SplitMix(state);
  // A line by the doubled coordinates of its midpoint: (2i + 1, 2j) horizontal,
  // (2i, 2j + 1) vertical; the board spans [0, 2w] x [0, 2h].
  const auto lineAt = [this](std::int32_t a, std::int32_t b) {
    return (a % 2 == 1) ? HLine((a - 1) / 2, b / 2) : VLine(a / 2, (b - 1) / 2);
  };
  const std::int32_t X = 2 * w_;
  const std::int32_t Y = 2 * h_;
  zobrist_.assign(static_cast<std::size_t>(symmetries_ * lines), 0);
  for (std::int32_t l = 0; l < lines; ++l) {
    std::int32_t a = 0;
    std::int32_t b = 0;
    if (l < w_ * (h_ + 1)) {
      a = 2 * (l / (h_ + 1)) + 1;
      b = 2 * (l % (h_ + 1));
    } else {
      const std::int32_t v = l - w_ * (h_ + 1);
      a = 2 * (v / h_);
      b = 2 * (v % h_) + 1;
    }
    // X and Y are even, so mirroring keeps a horizontal line horizontal, while swapping a and b
    // makes it vertical. On 2 x 2 boxes the line at (1, 0) mirrors to (3, 0) and swaps to (0, 1).
    // The last four images use X for both axes and are read only on square boards.
    const std::int32_t images[8][2] = {{a, b}, {X - a, b}, {a, Y - b}, {X - a, Y - b},
                                       {b, a}, {X - b, a}, {b, X - a}, {X - b, X - a}};
    for (std::int32_t s = 0; s < symmetries_; ++s) {
      zobrist_[static_cast<std::size_t>(s * lines + l)] =
          base[static_cast<std::size_t>(lineAt(images[s][0], images[s][1]))];
    }
  }
}

// XOR undoes itself, so the same call serves drawing and undrawing, and the order in which lines
// were drawn leaves no trace in the hashes.
void CoachBoard::Toggle(std::int32_t line) {
  const std::size_t L = drawn_.size();
  for (std::int32_t s = 0; s < symmetries_; ++s) hashes_[static_cast<std::size_t>(s)] ^= zobrist_[s * L + line];
}

std::int32_t CoachBoard::Draw(std::int32_t line) {
  auto& d = drawn_[static_cast<std::size_t>(line)];
  if (d) throw std::logic_error("CoachBoard: line " + std::to_string(line) + " already drawn");
  d = 1;
  --undrawn_;
  Toggle(line);
  std::int32_t closedNow = 0;
  for (std::int32_t b : lineBoxes_[static_cast<std::size_t>(line)]) {
    if (b == kNoBox) continue;
    // A box passes through three sides before four, so the decrement below always matches an
    // earlier increment. One line can close both its boxes, making the result 2.
    const std::uint8_t s = ++sides_[static_cast<std::size_t>(b)];
    if (s == 3) ++capturable_;
    if (s == 4) {
      --capturable_;
      ++closed_;
      ++closedNow;
    }
  }
  return closedNow;
}

void CoachBoard::Undraw(std::int32_t line) {
  auto& d = drawn_[static_cast<std::size_t>(line)];
  if (!d) throw std::logic_error("CoachBoard: line " + std::to_string(line) + " not drawn");
  d = 0;
  ++undrawn_;
  Toggle(line);
  for (std::int32_t b : lineBoxes_[static_cast<std::size_t>(line)]) {
    if (b == kNoBox) continue;
    // The count is read before it drops: 3 means the box stops being takeable, 4 that it reopens
    // and becomes takeable again.
    const std::uint8_t s = sides_[static_cast<std::size_t>(b)]--;
    if (s == 3) --capturable_;
    if (s == 4) {
      ++capturable_;
      --closed_;
    }
  }
}

bool CoachBoard::Closes(std::int32_t line) const {
  for (std::int32_t b : lineBoxes_[static_cast<std::size_t>(line)]) {
    if (b != kNoBox && sides_[static_cast<std::size_t>(b)] == 3) return true;
  }
  return false;
}

// Tells whether an undrawn line leaves no box with three or more sides; one that closes a box is
// therefore not safe either. Whether the line is already drawn is left to the caller.
bool CoachBoard::Safe(std::int32_t line) const {
  for (std::int32_t b : lineBoxes_[static_cast<std::size_t>(line)]) {
    if (b != kNoBox && sides_[static_cast<std::size_t>(b)] >= 2) return false;
  }
  return true;
}

// A symmetry only permutes the hashes, so their minimum is equal for all images of a position. It
// covers the drawn lines, not who closed the boxes.
std::uint64_t CoachBoard::Key() const noexcept {
  std::uint64_t k = hashes_[0];
  for (std::int32_t s = 1; s < symmetries_; ++s) k = std::min(k, hashes_[static_cast<std::size_t>(s)]);
  return k;
}

Jugada CoachBoard::ToJugada(std::int32_t line) const {
  if (line < w_ * (h_ + 1)) return {line / (h_ + 1), line % (h_ + 1), Raya::LADO};
  const std::int32_t v = line - w_ * (h_ + 1);
  return {v / h_, v % h_, Raya::ARRIBA};
}

std::int32_t CoachBoard::FromJugada(const Jugada& m) const {
  if (m.z == Raya::LADO) {
    // Horizontal lines have one more row than the boxes, so y may equal h_; for vertical lines x
    // may equal w_. Moves off the board give -1.
    if (m.x < 0 || m.x >= w_ || m.y < 0 || m.y > h_) return -1;
    return HLine(m.x, m.y);
  }
  if (m.x < 0 || m.x > w_ || m.y < 0 || m.y >= h_) return -1;
  return VLine(m.x, m.y);
}

}  // namespace puntos
