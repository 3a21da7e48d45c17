// The coach's hint. A fresh coach (an empty table) for every hint, as the first hint
// of a match would be:
// - on 5 x 5 boxes at every fifth move of a match (the positions of two seats
//   searching two plies deep), with the game's 40 ms budget;
// - on 13 x 13 dots, the empty board and one half drawn, with the same budget, which
//   ends the search early there (the counters say so and give the reason);
// - the endgame of 13 x 13 dots once only chains and loops are left: splitting the
//   board into them and valuing every opening exactly;
// - the hints of a whole 13 x 13-dot match with one coach, as the game keeps it, in
//   the game's 40 ms: the time of every hint, its median, 99th percentile and worst
//   (p50_ms, p99_ms, max_ms) as counters.
//   bench_coach --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "board/ChainAnalysis.h"
#include "board/Coach.h"
#include "board/CoachBoard.h"
#include "board/CoachSearch.h"

namespace {

using namespace puntos;
using namespace std::chrono_literals;

// The positions of a 5 x 5-box match, one before every move.
const std::vector<CoachBoard>& MatchPositions() {
  static const std::vector<CoachBoard> positions = [] {
    std::vector<CoachBoard> out;
    CoachBoard b(5, 5);
    CoachSearch search(16);
    while (b.UndrawnCount() > 0) {
      out.push_back(b);
      b.Draw(search.Search(b, 10s, 2).line);
    }
    return out;
  }();
  return positions;
}

void BM_Hint5x5(benchmark::State& state) {
  const auto& positions = MatchPositions();
  const auto at = static_cast<std::size_t>(state.range(0));
  if (at >= positions.size()) {
    state.SkipWithError("the match is shorter");
    return;
  }
  Hint last;
  for (auto _ : state) {
    state.PauseTiming();
    Coach coach(40ms);
    CoachBoard b = positions[at];
    state.ResumeTiming();
    last = coach.Advise(b);
    benchmark::DoNotOptimize(last);
  }
  state.counters["solved"] = last.solved;
  state.counters["depth"] = last.depth;
}
BENCHMARK(BM_Hint5x5)->DenseRange(0, 55, 5)->Unit(benchmark::kMillisecond);

CoachBoard HalfDrawn13() {
  CoachBoard b(12, 12);
  std::mt19937 rng(13);
  // Random safe lines first, as both players would draw them, up to half the lines.
  std::vector<std::int32_t> order(static_cast<std::size_t>(b.LineCount()));
  for (std::int32_t l = 0; l < b.LineCount(); ++l) order[static_cast<std::size_t>(l)] = l;
  std::shuffle(order.begin(), order.end(), rng);
  for (std::int32_t l : order) {
    if (b.UndrawnCount() <= b.LineCount() / 2) break;
    if (b.Safe(l)) b.Draw(l);
  }
  return b;
}

void BM_Hint13x13(benchmark::State& state) {
  const CoachBoard start = state.range(0) == 0 ? CoachBoard(12, 12) : HalfDrawn13();
  Hint last;
  for (auto _ : state) {
    state.PauseTiming();
    Coach coach(40ms);
    CoachBoard b = start;
    state.ResumeTiming();
    last = coach.Advise(b);
    benchmark::DoNotOptimize(last);
  }
  state.counters["cutShort"] = last.cutShort;
  state.counters["reason"] = static_cast<double>(last.reason);
  state.counters["depth"] = last.depth;
}
BENCHMARK(BM_Hint13x13)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The positions of a 13 x 13-dot match, one before every third move: random safe
// lines while there are any, then the coach's own lines (a short budget) to the end.
const std::vector<CoachBoard>& MatchPositions13() {
  static const std::vector<CoachBoard> positions = [] {
    std::vector<CoachBoard> out;
    CoachBoard b(12, 12);
    std::mt19937 rng(7);
    Coach quick(2ms);
    for (std::int32_t move = 0; b.UndrawnCount() > 0; ++move) {
      if (move % 3 == 0) out.push_back(b);
      std::vector<std::int32_t> safe;
      for (std::int32_t l = 0; l < b.LineCount(); ++l) {
        if (!b.Drawn(l) && b.Safe(l)) safe.push_back(l);
      }
      if (!safe.empty()) {
        b.Draw(safe[rng() % safe.size()]);
      } else {
        b.Draw(b.FromJugada(quick.Advise(b).move));
      }
    }
    return out;
  }();
  return positions;
}

void BM_HintTimes13x13(benchmark::State& state) {
  const auto& positions = MatchPositions13();
  std::vector<double> ms;
  for (auto _ : state) {
    Coach coach(40ms);
    for (const CoachBoard& p : positions) {
      CoachBoard b = p;
      const auto start = std::chrono::steady_clock::now();
      const Hint h = coach.Advise(b);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      benchmark::DoNotOptimize(h);
    }
  }
  std::sort(ms.begin(), ms.end());
  const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))]; };
  state.counters["hints"] = static_cast<double>(ms.size());
  state.counters["p50_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}
BENCHMARK(BM_HintTimes13x13)->Iterations(3)->Unit(benchmark::kMillisecond);

// 12 x 12 boxes split into chains along the border (each end on the border) and
// loops inside (2 x w rings): 14 chains of 1 to 6 boxes, 17 loops of 4 to 10. Built
// from the full board by taking back each component's open lines.
CoachBoard ChainsAndLoops13() {
  CoachBoard b(12, 12);
  for (std::int32_t l = 0; l < b.LineCount(); ++l) b.Draw(l);
  const auto H = [&](int i, int j) { return b.FromJugada({i, j, Raya::LADO}); };
  const auto V = [&](int i, int j) { return b.FromJugada({i, j, Raya::ARRIBA}); };
  const auto open = [&](std::int32_t l) { b.Undraw(l); };
  // Chains along the bottom and top rows, from i = a for n boxes, leaving downward
  // (upward) at both ends; along the left and right columns, leaving sideways.
  const auto bottom = [&](int a, int n) {
    open(H(a, 0)), open(H(a + n - 1, 0));
    for (int i = a + 1; i < a + n; ++i) open(V(i, 0));
  };
  const auto top = [&](int a, int n) {
    open(H(a, 12)), open(H(a + n - 1, 12));
    for (int i = a + 1; i < a + n; ++i) open(V(i, 11));
  };
  const auto left = [&](int a, int n) {
    open(V(0, a)), open(V(0, a + n - 1));
    for (int j = a + 1; j < a + n; ++j) open(H(0, j));
  };
  const auto right = [&](int a, int n) {
    open(V(12, a)), open(V(12, a + n - 1));
    for (int j = a + 1; j < a + n; ++j) open(H(11, j));
  };
  bottom(1, 3), bottom(4, 3), bottom(7, 4);
  top(1, 2), top(3, 3), top(6, 5);
  left(1, 4), left(5, 6);
  right(1, 5), right(6, 5);
  // The corners: chains of one box, both border sides open.
  open(H(0, 0)), open(V(0, 0)), open(H(11, 0)), open(V(12, 0));
  open(H(0, 12)), open(V(0, 11)), open(H(11, 12)), open(V(12, 11));
  // Rings two boxes high and w wide with their lower left box at (i0, j0).
  const auto ring = [&](int i0, int j0, int w) {
    for (int i = i0 + 1; i < i0 + w; ++i) open(V(i, j0)), open(V(i, j0 + 1));
    open(H(i0, j0 + 1)), open(H(i0 + w - 1, j0 + 1));
  };
  const std::vector<std::vector<int>> widths{{2, 2, 2, 2, 2}, {3, 3, 4}, {2, 3, 5}, {4, 6}, {2, 2, 3, 3}};
  for (std::size_t r = 0; r < widths.size(); ++r) {
    int i = 1;
    for (int w : widths[r]) {
      ring(i, 1 + 2 * static_cast<int>(r), w);
      i += w;
    }
  }
  return b;
}

void BM_Endgame13x13(benchmark::State& state) {
  CoachBoard b = ChainsAndLoops13();
  Coach coach(40ms);
  Hint last;
  std::size_t components = 0;
  for (auto _ : state) {
    last = coach.Advise(b);
    benchmark::DoNotOptimize(last);
  }
  components = ChainAnalysis::Components(b).size();
  if (!last.solved) state.SkipWithError("not solved");
  state.counters["components"] = static_cast<double>(components);
  state.counters["value"] = last.net;
}
BENCHMARK(BM_Endgame13x13)->Unit(benchmark::kMicrosecond);

}  // namespace
