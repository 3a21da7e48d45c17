#pragma once
// MemoryGame: the rules of a memory game, as a value. Cards lie face down in
// pairs; a turn turns two cards face up; a pair stays up, two different cards
// go face down again before the next turn. The game ends when every pair is
// up. No engine, no drawing: the table component shows it and feeds it taps.

#include <cstdint>
#include <vector>

namespace memoria {

class MemoryGame {
 public:
  enum class Turn {
    Refused,   // not a card, already up, or two cards wait to go down
    First,     // the first card of a turn is up
    Pair,      // the second card matches the first: both stay up
    Mismatch,  // the second card differs: both go down at Hide()
  };

  // `pairs` pairs (at least 1), laid out in an order fixed by `seed`.
  MemoryGame(int pairs, std::uint32_t seed);

  int cards() const { return static_cast<int>(faces_.size()); }
  // The face of card `i`: which pair it belongs to, 0 to pairs - 1.
  int face(int i) const { return faces_.at(static_cast<std::size_t>(i)); }
  bool up(int i) const { return up_.at(static_cast<std::size_t>(i)); }
  int moves() const { return moves_; }
  int pairsFound() const { return found_; }
  bool finished() const { return found_ * 2 == cards(); }
  // Whether two differing cards are up, waiting for Hide().
  bool waiting() const { return waiting_; }

  Turn Flip(int i);
  // Turns the two differing cards down; nothing when none wait.
  void Hide();

 private:
  std::vector<int> faces_;
  std::vector<bool> up_;
  int first_ = -1, second_ = -1;
  int moves_ = 0, found_ = 0;
  bool waiting_ = false;
};

}  // namespace memoria
