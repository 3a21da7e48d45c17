#include "board/CompactBoard.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/PuntoDatos.h"

namespace puntos {

namespace {

// Adds and subtracts like a 32-bit two's-complement integer, without overflow.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace

CompactBoard::CompactBoard(std::int32_t x, std::int32_t y) : x_(x), y_(y) {
  if (x < 0 || y < 0) {
    throw std::invalid_argument("CompactBoard: negative size " + std::to_string(x) + " x " + std::to_string(y));
  }
  cells_.assign(static_cast<std::size_t>(x) * static_cast<std::size_t>(y), 0);
}

CompactBoard CompactBoard::FromGrid(const MatrizPuntos& grid) {
  CompactBoard board(grid.x(), grid.y());
  std::size_t k = 0;
  for (std::int32_t i = 0; i < grid.x(); ++i) {
    for (std::int32_t j = 0; j < grid.y(); ++j, ++k) {
      const PuntoDatos& p = grid.at(i, j);
      board.cells_[k] =
          static_cast<std::uint8_t>((p.EstaLadoActivo() ? kLado : 0) | (p.EstaArribaActivo() ? kArriba : 0) |
                                    (p.EstaPuntoCompleto() != "no" ? kOwned : 0));
    }
  }
  board.replySum_ = board.ComputeReplySum();
  return board;
}

CompactBoard CompactBoard::FromModelo(const ModeloTablero& modelo) {
  CompactBoard board(modelo.x(), modelo.y());
  const auto duenio = [](const std::string& texto) { return texto != ModeloTablero::kSinDuenio; };
  std::size_t k = 0;
  modelo.ParaCadaCelda([&](const std::string& lado, const std::string& arriba, const std::string& caja) {
    board.cells_[k++] = static_cast<std::uint8_t>((duenio(lado) ? kLado : 0) | (duenio(arriba) ? kArriba : 0) |
                                                  (duenio(caja) ? kOwned : 0));
  });
  board.replySum_ = board.ComputeReplySum();
  return board;
}

void CompactBoard::Draw(const Jugada& m) {
  const std::size_t k = Index(m.x, m.y);
  SetCell(m.x, m.y, k, static_cast<std::uint8_t>(cells_[k] | LineBit(m.z)));
}

void CompactBoard::SetOwned(std::int32_t i, std::int32_t j, bool owned) {
  const std::size_t k = Index(i, j);
  SetCell(i, j, k, static_cast<std::uint8_t>(owned ? (cells_[k] | kOwned) : (cells_[k] & ~kOwned)));
}

std::vector<Jugada> CompactBoard::AvailableMoves() const {
  std::vector<Jugada> moves;
  moves.reserve(cells_.size() * 2);
  ScanAvailable(0, x_ - 1, 0, y_ - 1, [&](std::int32_t i, std::int32_t j, Raya z) { moves.push_back({i, j, z}); });
  return moves;
}

std::vector<Jugada> CompactBoard::PotentialMoves(const Jugada& around) const {
  std::vector<Jugada> moves;
  ScanAvailable(std::max(around.x - 1, 0), std::min(around.x + 1, x_ - 1), std::max(around.y - 1, 0),
                std::min(around.y + 1, y_ - 1), [&](std::int32_t i, std::int32_t j, Raya z) {
                  moves.push_back({i, j, z});
                });
  return moves;
}

std::int32_t CompactBoard::Score(const Jugada& m, std::int32_t depth) {
  Index(m.x, m.y);  // checks the cell
  return ScoreAt(m.x, m.y, LineBit(m.z), depth);
}

std::uint8_t CompactBoard::LineBit(Raya z) {
  switch (z) {
    case Raya::LADO: return kLado;
    case Raya::ARRIBA: return kArriba;
  }
  return 0;
}

std::size_t CompactBoard::Index(std::int32_t i, std::int32_t j) const {
  if (i < 0 || i >= x_ || j < 0 || j >= y_) {
    throw std::out_of_range("CompactBoard: cell (" + std::to_string(i) + ", " + std::to_string(j) + ") outside " +
                            std::to_string(x_) + " x " + std::to_string(y_));
  }
  return static_cast<std::size_t>(i) * y_ + j;
}

void CompactBoard::SetCell(std::int32_t i, std::int32_t j, std::size_t k, std::uint8_t flags) {
  if (cells_[k] == flags) return;
  replySum_ -= ContributionsAround(i, j, k);
  cells_[k] = flags;
  replySum_ += ContributionsAround(i, j, k);
}

// An unowned box counts once for every available move whose three-box test would find
// it closed. With one side undrawn: that side, when it is available (its cell's box
// unowned). With no side undrawn: the two available moves that test the box without
// bordering it, Lado of the cell to its right and Arriba of the cell above it (the
// moves that border it are all drawn). With more sides undrawn no single move closes it.
std::int32_t CompactBoard::ReplyContribution(std::int32_t i, std::int32_t j, std::size_t b) const {
  const std::uint8_t self = cells_[b];
  if (self & kOwned) return 0;
  const std::uint8_t up = cells_[b + 1];
  const std::uint8_t right = cells_[b + y_];
  const bool bottom = self & kLado;
  const bool left = self & kArriba;
  const bool top = up & kLado;
  const bool rightSide = right & kArriba;
  switch (4 - bottom - left - top - rightSide) {
    case 0:
      return (i + 1 < x_ - 1 && !(right & (kOwned | kLado)) ? 1 : 0) +
             (j + 1 < y_ - 1 && !(up & (kOwned | kArriba)) ? 1 : 0);
    case 1:
      if (!bottom || !left) return 1;
      if (!top) return (up & kOwned) ? 0 : 1;
      return (right & kOwned) ? 0 : 1;
    default: return 0;
  }
}

// Cell (i, j) is read by box (i, j) itself, by the box to its left (as its right-hand
// neighbour) and by the box below it (as its upper neighbour): the same three boxes
// that the depth-0 test looks at.
std::int32_t CompactBoard::ContributionsAround(std::int32_t i, std::int32_t j, std::size_t k) const {
  std::int32_t sum = 0;
  if (i < x_ - 1 && j < y_ - 1) sum += ReplyContribution(i, j, k);
  if (i > 0 && j < y_ - 1) sum += ReplyContribution(i - 1, j, k - y_);
  if (j > 0 && i < x_ - 1) sum += ReplyContribution(i, j - 1, k - 1);
  return sum;
}

std::int32_t CompactBoard::ClosedAround(std::int32_t i, std::int32_t j, std::size_t k) const {
  const auto closed = [this](std::size_t b) {
    return !(cells_[b] & kOwned) && (cells_[b] & kLado) && (cells_[b] & kArriba) && (cells_[b + 1] & kLado) &&
           (cells_[b + y_] & kArriba);
  };
  std::int32_t s = 0;
  if (i < x_ - 1 && j < y_ - 1 && closed(k)) ++s;
  if (i > 0 && j < y_ - 1 && closed(k - y_)) ++s;
  if (j > 0 && i < x_ - 1 && closed(k - 1)) ++s;
  return s;
}

std::int32_t CompactBoard::ScoreAt(std::int32_t i, std::int32_t j, std::uint8_t bit, std::int32_t depth) {
  const std::size_t k = static_cast<std::size_t>(i) * y_ + j;
  const std::uint8_t old = cells_[k];
  SetCell(i, j, k, static_cast<std::uint8_t>(old | bit));
  std::int32_t s = ClosedAround(i, j, k);
  if (depth == 1) {
    // Every reply scores at least 0 at depth 0, so the sign of s never changes.
    s = s > 0 ? s + replySum_ : s - replySum_;
  } else if (depth > 1) {
    ScanAvailable(0, x_ - 1, 0, y_ - 1, [&](std::int32_t ri, std::int32_t rj, Raya rz) {
      const std::int32_t reply = ScoreAt(ri, rj, LineBit(rz), depth - 1);
      s = s > 0 ? WrapAdd(s, reply) : WrapSub(s, reply);
    });
  }
  SetCell(i, j, k, old);
  return s;
}

std::int32_t CompactBoard::ComputeReplySum() const {
  std::int32_t sum = 0;
  for (std::int32_t i = 0; i + 1 < x_; ++i) {
    for (std::int32_t j = 0; j + 1 < y_; ++j) sum += ReplyContribution(i, j, static_cast<std::size_t>(i) * y_ + j);
  }
  return sum;
}

}  // namespace puntos
