/*
 * Compares the coach's hint with the solver's exact values over the drawn-line masks of a small
 * board, or over a regular sample of their blocks. The solver is filled once, before the workers
 * start, because they all query it. Each worker claims blocks from an atomic counter, steps its
 * own board from mask to mask and tallies into a private SweepCounts. Finished tallies are merged
 * under a mutex, so one thread at a time touches the totals.
 */
#include "board/CoachSweep.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "board/CoachBoard.h"
#include "board/ExhaustiveSolver.h"

namespace puntos {

namespace {

constexpr std::int32_t kMaxSweepLines = 24;

// Brings the board's drawn lines to `mask`.
void MoveTo(CoachBoard& board, std::uint32_t& current, std::uint32_t mask) {
  for (std::uint32_t diff = current ^ mask; diff != 0; diff &= diff - 1) {
    const auto l = static_cast<std::int32_t>(__builtin_ctz(diff));
    if (mask & (1u << l)) {
      board.Draw(l);
    } else {
      board.Undraw(l);
    }
  }
  current = mask;
}

void Add(SweepCounts& into, const SweepCounts& part) {
  into.positions += part.positions;
  into.disagreements += part.disagreements;
  into.wrongValues += part.wrongValues;
  into.shortLines += part.shortLines;
  into.unsolved += part.unsolved;
  into.unsolvedLosing += part.unsolvedLosing;
  // Once the cap is reached later masks are dropped, so with several threads the examples kept
  // depend on which blocks finish first.
  for (std::uint32_t m : part.examples) {
    if (into.examples.size() < CoachSweep::kExamples) into.examples.push_back(m);
  }
}

}  // namespace

SweepCounts CoachSweep::Run(std::int32_t w, std::int32_t h, const Settings& settings) {
  const std::int32_t lines = CoachBoard(w, h).LineCount();
  if (lines > kMaxSweepLines) {
    throw std::invalid_argument("CoachSweep: " + std::to_string(lines) + " lines, at most " +
                                std::to_string(kMaxSweepLines));
  }
  ExhaustiveSolver solver(w, h);
  solver.SolveAll();

  const std::uint32_t full = (1u << lines) - 1;
  const std::int64_t total = full;  // every mask but the full board's
  // Work in blocks of 2^12 masks, each walked in Gray-code order so that the next
  // position differs from the last by one line, as the positions of a match do.
  const std::int32_t blockBits = std::min(lines, 12);
  const std::uint32_t blocks = 1u << (lines - blockBits);
  const std::uint32_t step = std::max<std::uint32_t>(1, settings.oneBlockIn);
  std::atomic<std::uint32_t> nextBlock{0};
  std::mutex mutex;
  SweepCounts counts;

  const auto work = [&] {
    Coach coach(settings.budget, settings.tableBits);
    CoachBoard board(w, h);
    std::uint32_t current = 0;
    for (std::uint32_t block = nextBlock.fetch_add(step); block < blocks; block = nextBlock.fetch_add(step)) {
      SweepCounts part;
      const std::uint32_t base = block << blockBits;
      for (std::uint32_t i = 0; i < (1u << blockBits); ++i) {
        // Gray code: i = 2, 3, 4 give 3, 2, 6, one bit apart each time.
        const std::uint32_t mask = base | (i ^ (i >> 1));
        if (mask == full) continue;
        MoveTo(board, current, mask);
        const Hint hint = coach.Advise(board);
        const std::int32_t truth = solver.Value(mask);
        const std::int32_t got = solver.LineValue(mask, board.FromJugada(hint.move));
        ++part.positions;
        if (!hint.solved) {
          ++part.unsolved;
          if (got < truth) ++part.unsolvedLosing;
        } else if (hint.net != truth || got < truth) {
          // One hint can fail both ways, so wrongValues and shortLines may add up to more than
          // disagreements.
          ++part.disagreements;
          if (hint.net != truth) ++part.wrongValues;
          if (got < truth) ++part.shortLines;
          if (part.examples.size() < kExamples) part.examples.push_back(mask);
        }
      }
      const std::lock_guard<std::mutex> lock(mutex);
      Add(counts, part);
      if (settings.progress) settings.progress(counts.positions, total);
    }
  };

  const std::int32_t threads = std::max(1, settings.threads);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too.
  for (std::int32_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
  return counts;
}

}  // namespace puntos
