#include "MemoryGame.h"

#include <algorithm>
#include <random>

namespace memoria {

MemoryGame::MemoryGame(int pairs, std::uint32_t seed) {
  pairs = std::max(pairs, 1);
  for (int p = 0; p < pairs; ++p) faces_.insert(faces_.end(), {p, p});
  // Fisher-Yates with our own draw: std::shuffle's order differs between
  // standard libraries, and a seed must give the same table everywhere.
  std::mt19937 random(seed);
  for (std::size_t i = faces_.size() - 1; i > 0; --i) std::swap(faces_[i], faces_[random() % (i + 1)]);
  up_.assign(faces_.size(), false);
}

MemoryGame::Turn MemoryGame::Flip(int i) {
  if (i < 0 || i >= cards() || up(i) || waiting_) return Turn::Refused;
  up_[static_cast<std::size_t>(i)] = true;
  if (first_ < 0) {
    first_ = i;
    return Turn::First;
  }
  ++moves_;
  if (face(first_) == face(i)) {
    ++found_;
    first_ = -1;
    return Turn::Pair;
  }
  second_ = i;
  waiting_ = true;
  return Turn::Mismatch;
}

void MemoryGame::Hide() {
  if (!waiting_) return;
  up_[static_cast<std::size_t>(first_)] = false;
  up_[static_cast<std::size_t>(second_)] = false;
  first_ = second_ = -1;
  waiting_ = false;
}

}  // namespace memoria
