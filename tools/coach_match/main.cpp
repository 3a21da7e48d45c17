// coach_match: how well the coach plays.
//
//   coach_match --boxes 5 --games 200 [--seed 1] [--budget-ms 40]
//       Matches on a board of 5 x 5 boxes between the coach and the computer's
//       Dificil level, the seats taking turns to start, Dificil drawing from a source
//       seeded with seed + game number. Ends with "coach W wins, D draws, L losses of N".
//   coach_match --check W H --all [--threads T] [--budget-ms 40]
//       Every position of a board of W x H boxes (up to 24 lines: every set of drawn
//       lines but the full one), each hinted by the coach in the game's settings (its
//       40 ms and its table, kept between the hints of a thread) and judged by the
//       exhaustive solver, on T threads (default 6). A disagreement is a position
//       marked solved whose value is not the exact one or whose line is worth less than
//       the best; the unsolved ones are counted apart, with how many of their lines
//       lose boxes. Ends with "N positions, M disagreements, U unsolved"; --verbose
//       prints the first disagreements.
//   coach_match --check W [H] --positions 10000 [--seed 1] [--budget-ms 300]
//       Random positions of a W x H-box board (random sets of drawn lines): the
//       coach's value and line against the exhaustive solver's. A disagreement is a
//       position the coach did not solve, a value that differs, or a line that does
//       not reach the value. The default budget is longer than a match's 40 ms:
//       near the empty board the search needs a few hundred milliseconds to solve. Ends with "N positions, M
//       disagreements"; --verbose prints each disagreement (its mask of drawn lines, both values, the lines).
//   coach_match --write-puzzles FILE [--seed 1]
//       Generates the puzzles (board/Problemas.h): ten positions of each of 3 x 3,
//       4 x 4 and 5 x 5 boxes out of random matches, each with one best first line
//       that declines a box, gives one away while safe lines are left, or picks the
//       one right chain to open, proved by the exhaustive solver of its undrawn lines
//       and ordered by the nodes the coach's search needs to prove the value. Writes
//       them as C++ to FILE (board/ProblemasGenerados.inc).
//   coach_match --solve W H [--table-bits 24] [--by-search]
//       The exact value of the empty board of W x H boxes and the time it took: by
//       the exhaustive solver up to 26 lines, beyond (or with --by-search) by the
//       coach's search with no time limit and a table of 2^bits entries (24 bytes
//       each), in windows one box wide, each window's answer on stderr.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "board/AnalisisJugadas.h"
#include "board/ChainAnalysis.h"
#include "board/Coach.h"
#include "board/CoachBoard.h"
#include "board/CoachSearch.h"
#include "board/CoachSweep.h"
#include "board/CompactBoard.h"
#include "board/ExhaustiveSolver.h"
#include "board/MatrizPuntos.h"
#include "board/PositionSolver.h"
#include "board/PuntoDatos.h"
#include "board/RandomSource.h"

namespace {

using namespace puntos;
using Clock = std::chrono::steady_clock;

struct Options {
  std::int32_t boxes = 0;
  std::int32_t games = 0;
  std::int32_t check = 0;
  std::int32_t checkH = 0;
  std::int32_t positions = 0;
  bool all = false;
  std::int32_t threads = 6;
  std::int32_t solveW = 0;
  std::int32_t solveH = 0;
  std::uint64_t seed = 1;
  std::int32_t budgetMs = 0;    // 0: 40 ms for matches and --all, 300 ms for --positions
  bool verbose = false;         // --check: print each disagreement
  std::string puzzles;          // --write-puzzles: the file
  bool bySearch = false;        // --solve: the coach's search even where the solver fits
  std::int32_t tableBits = 24;  // --solve: the search's table, 2^bits entries of 24 bytes
};

int Usage() {
  std::fprintf(stderr,
               "usage: coach_match --boxes N --games G [--seed S] [--budget-ms B]\n"
               "       coach_match --check W H --all [--threads T] [--budget-ms B] [--verbose]\n"
               "       coach_match --check W [H] --positions P [--seed S] [--budget-ms B] [--verbose]\n"
               "       coach_match --write-puzzles FILE [--seed S]\n"
               "       coach_match --solve W H [--table-bits B] [--by-search]\n");
  return 2;
}

bool ParseInt(const char* text, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Draws a move on the record grid for a seat; returns the boxes it closed, which
// become the seat's.
std::int32_t Play(MatrizPuntos& grid, const Jugada& m, const std::string& seat) {
  PuntoDatos& cell = grid.at(m.x, m.y);
  (m.z == Raya::LADO ? cell.LadoEstaCompleto : cell.ArribaEstaCompleto) = seat;
  std::int32_t closed = 0;
  for (auto [i, j] : {std::pair{m.x, m.y}, {m.x - 1, m.y}, {m.x, m.y - 1}}) {
    if (i < 0 || j < 0 || i >= grid.x() - 1 || j >= grid.y() - 1) continue;
    PuntoDatos& b = grid.at(i, j);
    if (b.PuntoEstaCompleto == "no" && b.EstaLadoActivo() && b.EstaArribaActivo() &&
        grid.at(i, j + 1).EstaLadoActivo() && grid.at(i + 1, j).EstaArribaActivo()) {
      b.PuntoEstaCompleto = seat;
      ++closed;
    }
  }
  return closed;
}

bool Undrawn(const MatrizPuntos& grid, const Jugada& m) {
  if (m.x < 0 || m.y < 0 || m.x >= grid.x() || m.y >= grid.y()) return false;
  if (m.z == Raya::LADO) return m.x < grid.x() - 1 && !grid.at(m.x, m.y).EstaLadoActivo();
  return m.y < grid.y() - 1 && !grid.at(m.x, m.y).EstaArribaActivo();
}

// One match; returns the coach's boxes minus Dificil's.
std::int32_t Match(std::int32_t boxes, bool coachStarts, std::uint64_t seed, Coach& coach) {
  MatrizPuntos grid(boxes + 1, boxes + 1);
  AnalisisJugadas dificil(std::make_shared<StdRandomSource>(seed));
  std::int32_t lines = 2 * boxes * (boxes + 1);
  bool coachTurn = coachStarts;
  std::int32_t net = 0;
  while (lines > 0) {
    Jugada m;
    if (coachTurn) {
      const Hint h = coach.Advise(CompactBoard::FromGrid(grid));
      m = h.move;
    } else {
      m = dificil.CalcularJugadaDificil(grid);
    }
    if (!Undrawn(grid, m)) {
      std::fprintf(stderr, "%s played a drawn line %s\n", coachTurn ? "coach" : "Dificil", ToString(m).c_str());
      std::exit(1);
    }
    const std::int32_t closed = Play(grid, m, coachTurn ? "0" : "1");
    --lines;
    net += coachTurn ? closed : -closed;
    if (closed == 0) coachTurn = !coachTurn;
  }
  return net;
}

int RunMatches(const Options& o) {
  Coach coach(std::chrono::milliseconds(o.budgetMs));
  std::int32_t wins = 0, draws = 0, losses = 0;
  const auto start = Clock::now();
  for (std::int32_t g = 0; g < o.games; ++g) {
    const std::int32_t net = Match(o.boxes, g % 2 == 0, o.seed + static_cast<std::uint64_t>(g), coach);
    (net > 0 ? wins : net < 0 ? losses : draws)++;
    if ((g + 1) % 20 == 0 || g + 1 == o.games) {
      const double s = std::chrono::duration<double>(Clock::now() - start).count();
      std::fprintf(stderr, "%d of %d games, %.0f s\n", g + 1, o.games, s);
    }
  }
  std::printf("%d x %d boxes, coach budget %d ms, seeds %llu..%llu\n", o.boxes, o.boxes, o.budgetMs,
              static_cast<unsigned long long>(o.seed), static_cast<unsigned long long>(o.seed + o.games - 1));
  std::printf("coach %d wins, %d draws, %d losses of %d\n", wins, draws, losses, o.games);
  return 0;
}

void PrintLines(const CoachBoard& board, const char* label, const std::vector<std::int32_t>& lines) {
  std::fprintf(stderr, "%s", label);
  for (std::int32_t l : lines) std::fprintf(stderr, " %s", ToString(board.ToJugada(l)).c_str());
  std::fprintf(stderr, "\n");
}

int RunCheckAll(const Options& o) {
  CoachSweep::Settings settings;
  settings.budget = std::chrono::milliseconds(o.budgetMs);
  settings.threads = o.threads;
  const auto start = Clock::now();
  std::int64_t reported = 0;
  settings.progress = [&](std::int64_t done, std::int64_t total) {
    if (done * 20 / total == reported) return;
    reported = done * 20 / total;
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    std::fprintf(stderr, "%lld of %lld positions, %.0f s\n", static_cast<long long>(done),
                 static_cast<long long>(total), s);
  };
  const SweepCounts c = CoachSweep::Run(o.check, o.checkH, settings);
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  if (o.verbose) {
    ExhaustiveSolver solver(o.check, o.checkH);
    Coach coach(std::chrono::milliseconds(o.budgetMs));
    for (std::uint32_t mask : c.examples) {
      CoachBoard b(o.check, o.checkH);
      for (std::int32_t l = 0; l < b.LineCount(); ++l) {
        if (mask & (1u << l)) b.Draw(l);
      }
      const Hint h = coach.Advise(b);
      std::fprintf(stderr, "mask %08x: coach %s net %d, solver %d, the line is worth %d;", mask,
                   ToString(h.move).c_str(), h.net, solver.Value(mask), solver.LineValue(mask, b.FromJugada(h.move)));
      PrintLines(b, " best", solver.BestLines(mask));
    }
  }
  std::printf(
      "%d x %d boxes, coach budget %d ms, %d threads, %.1f s: %lld wrong values, %lld lines short of the "
      "best; of the unsolved, %lld lines lose boxes\n",
      o.check, o.checkH, o.budgetMs, o.threads, s, static_cast<long long>(c.wrongValues),
      static_cast<long long>(c.shortLines), static_cast<long long>(c.unsolvedLosing));
  std::printf("%lld positions, %lld disagreements, %lld unsolved\n", static_cast<long long>(c.positions),
              static_cast<long long>(c.disagreements), static_cast<long long>(c.unsolved));
  return c.disagreements == 0 ? 0 : 1;
}

int RunCheck(const Options& o) {
  ExhaustiveSolver solver(o.check, o.checkH);
  // A larger table than the game's: the positions share much of their lines.
  Coach coach(std::chrono::milliseconds(o.budgetMs), 22);
  std::mt19937_64 rng(o.seed);
  const std::int32_t lines = CoachBoard(o.check, o.checkH).LineCount();
  std::int32_t unsolved = 0, wrongValue = 0, wrongLine = 0, disagreements = 0;
  for (std::int32_t p = 0; p < o.positions; ++p) {
    CoachBoard board(o.check, o.checkH);
    // A random number of lines, 0 to all but one, in a random order.
    std::vector<std::int32_t> order(static_cast<std::size_t>(lines));
    for (std::int32_t l = 0; l < lines; ++l) order[static_cast<std::size_t>(l)] = l;
    std::shuffle(order.begin(), order.end(), rng);
    const auto drawn = static_cast<std::int32_t>(rng() % static_cast<std::uint64_t>(lines));
    for (std::int32_t k = 0; k < drawn; ++k) board.Draw(order[static_cast<std::size_t>(k)]);

    const std::uint32_t mask = ExhaustiveSolver::MaskOf(board);
    const std::int32_t truth = solver.Value(mask);
    const Hint h = coach.Advise(board);
    const std::int32_t line = board.FromJugada(h.move);
    bool bad = false;
    if (!h.solved) {
      ++unsolved;
      bad = true;
    } else if (h.net != truth) {
      ++wrongValue;
      bad = true;
    }
    const std::vector<std::int32_t> best = solver.BestLines(mask);
    if (std::find(best.begin(), best.end(), line) == best.end()) {
      ++wrongLine;
      bad = true;
    }
    if (bad) ++disagreements;
    if (bad && o.verbose) {
      std::fprintf(stderr, "mask %08x drawn %d truth %d coach net %d solved %d depth %d line %d best:", mask, drawn,
                   truth, h.net, h.solved, h.depth, line);
      for (auto b : best) std::fprintf(stderr, " %d", b);
      std::fprintf(stderr, "\n");
    }
  }
  std::printf("%d x %d boxes, coach budget %d ms: %d unsolved, %d wrong values, %d lines short of the value\n", o.check,
              o.checkH, o.budgetMs, unsolved, wrongValue, wrongLine);
  std::printf("%d positions, %d disagreements\n", o.positions, disagreements);
  return 0;
}

// Boards of up to this many lines are solved by the exhaustive solver, the larger
// ones by the coach's search with no time limit.
constexpr std::int32_t kExhaustiveSolveLines = 26;

int RunSolve(const Options& o) {
  const auto start = Clock::now();
  const CoachBoard empty(o.solveW, o.solveH);
  std::int32_t v = 0;
  const char* how = "exhaustive solver";
  if (empty.LineCount() <= kExhaustiveSolveLines && !o.bySearch) {
    ExhaustiveSolver solver(o.solveW, o.solveH);
    v = solver.Value(0u);
  } else {
    how = "coach's search";
    CoachSearch search(o.tableBits);
    CoachBoard b = empty;
    v = search.SolveExactly(b, 0, [&](std::int32_t lower, std::int32_t upper) {
      const double s = std::chrono::duration<double>(Clock::now() - start).count();
      std::fprintf(stderr, "%.1f s, %lld nodes: the value is ", s, static_cast<long long>(search.Nodes()));
      if (lower == upper) std::fprintf(stderr, "%+d\n", lower);
      else if (upper < 1000) std::fprintf(stderr, "at most %+d\n", upper);
      else std::fprintf(stderr, "at least %+d\n", lower);
    });
  }
  const double s = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("empty %d x %d boxes: the first player nets %+d boxes (%s), solved by the %s in %.2f s\n", o.solveW,
              o.solveH, v,
              v > 0   ? "first player wins"
              : v < 0 ? "second player wins"
                      : "draw",
              how, s);
  return 0;
}

// A puzzle found: its position drawn as board/Problemas.h reads it.
struct Puzzle {
  std::int32_t n = 0;
  std::string drawing;
  std::int32_t boxes = 0;
  std::int32_t line = -1;
  std::int64_t effort = 0;
  const char* kind = "";
  std::int32_t undrawn = 0;
};

std::string Drawing(const CoachBoard& b) {
  std::string out;
  const std::int32_t w = b.Width();
  const std::int32_t h = b.Height();
  for (std::int32_t r = 0; r <= 2 * h; ++r) {
    if (r > 0) out += '/';
    for (std::int32_t c = 0; c <= 2 * w; ++c) {
      char ch = ' ';
      if (r % 2 == 0 && c % 2 == 0) ch = '+';
      if (r % 2 == 0 && c % 2 == 1 && b.Drawn(b.FromJugada({c / 2, h - r / 2, Raya::LADO}))) ch = '-';
      if (r % 2 == 1 && c % 2 == 0 && b.Drawn(b.FromJugada({c / 2, h - 1 - r / 2, Raya::ARRIBA}))) ch = '|';
      out += ch;
    }
  }
  return out;
}

// Why the position makes a puzzle, or nullptr: one best first line, some other line
// losing two boxes or more, and a best line a plain player would not draw.
const char* PuzzleKind(const CoachBoard& b, PositionSolver& solver, std::int32_t& line) {
  const std::vector<std::int32_t> best = solver.BestLines();
  if (best.size() != 1) return nullptr;
  line = best.front();
  const std::int32_t v = solver.Value();
  bool capture = false, safe = false, losing = false;
  for (std::int32_t l = 0; l < b.LineCount(); ++l) {
    if (b.Drawn(l)) continue;
    capture = capture || b.Closes(l);
    safe = safe || b.Safe(l);
    losing = losing || solver.LineValue(l) <= v - 2;
  }
  if (!losing) return nullptr;
  if (capture && !b.Closes(line)) return "decline the boxes on offer";
  if (!capture && safe && !b.Safe(line)) return "give boxes away while safe lines are left";
  if (!capture && !safe && ChainAnalysis::Components(b).size() >= 3) return "open the right chain";
  return nullptr;
}

int RunPuzzles(const Options& o) {
  constexpr std::int32_t kPerSize = 10;
  constexpr std::int32_t kMaxUndrawn = 22;
  std::mt19937_64 rng(o.seed);
  std::vector<Puzzle> chosen;
  for (std::int32_t n = 3; n <= 5; ++n) {
    std::vector<Puzzle> found;
    std::vector<std::uint64_t> keys;
    for (std::int32_t attempt = 0; attempt < 4000 && found.size() < 40; ++attempt) {
      CoachBoard b(n, n);
      // Safe lines at random while there are any, as both players would draw them.
      for (;;) {
        std::vector<std::int32_t> safe;
        for (std::int32_t l = 0; l < b.LineCount(); ++l) {
          if (!b.Drawn(l) && b.Safe(l)) safe.push_back(l);
        }
        if (safe.empty()) break;
        b.Draw(safe[rng() % safe.size()]);
      }
      // Then a plain player's lines, a box taken wherever one can be and a random
      // line otherwise, down to a size the solver takes, and up to three more.
      const std::int32_t extra = static_cast<std::int32_t>(rng() % 4);
      std::int32_t more = std::max(0, b.UndrawnCount() - kMaxUndrawn) + extra;
      while (more-- > 0 && b.UndrawnCount() > 1) {
        std::vector<std::int32_t> open;
        std::int32_t take = -1;
        for (std::int32_t l = 0; l < b.LineCount(); ++l) {
          if (!b.Drawn(l)) open.push_back(l);
          if (!b.Drawn(l) && take < 0 && b.Closes(l)) take = l;
        }
        b.Draw(take >= 0 ? take : open[rng() % open.size()]);
      }
      if (b.UndrawnCount() < 8 || b.UndrawnCount() > kMaxUndrawn) continue;
      if (std::find(keys.begin(), keys.end(), b.Key()) != keys.end()) continue;
      PositionSolver solver(b);
      Puzzle p;
      p.kind = PuzzleKind(b, solver, p.line);
      if (p.kind == nullptr) continue;
      keys.push_back(b.Key());
      p.n = n;
      p.drawing = Drawing(b);
      p.boxes = (b.BoxCount() - b.ClosedCount() + solver.Value()) / 2;
      // The effort: the nodes the coach's search needs to prove the value.
      CoachSearch search(16);
      CoachBoard copy = b;
      search.SolveExactly(copy);
      p.effort = search.Nodes();
      p.undrawn = b.UndrawnCount();
      found.push_back(p);
    }
    if (static_cast<std::int32_t>(found.size()) < kPerSize) {
      std::fprintf(stderr, "coach_match: only %zu puzzles of %d x %d boxes\n", found.size(), n, n);
      return 1;
    }
    // Spread over the difficulties found.
    std::sort(found.begin(), found.end(), [](const Puzzle& a, const Puzzle& b) { return a.effort < b.effort; });
    for (std::int32_t k = 0; k < kPerSize; ++k) {
      chosen.push_back(found[static_cast<std::size_t>(k) * (found.size() - 1) / (kPerSize - 1)]);
    }
    std::fprintf(stderr, "%d x %d boxes: %zu puzzles found\n", n, n, found.size());
  }
  std::stable_sort(chosen.begin(), chosen.end(), [](const Puzzle& a, const Puzzle& b) { return a.effort < b.effort; });
  std::FILE* f = std::fopen(o.puzzles.c_str(), "w");
  if (f == nullptr) {
    std::fprintf(stderr, "coach_match: cannot write %s\n", o.puzzles.c_str());
    return 1;
  }
  std::fprintf(f,
               "// Generated by tools/coach_match; do not edit by hand. To regenerate:\n"
               "//   build/release/tools/coach_match/coach_match --write-puzzles board/ProblemasGenerados.inc --seed "
               "%llu\n"
               "// Included by Problemas.cpp: {boxes across, boxes up, drawing, boxes to take, the one best line,\n"
               "// nodes the coach's search needs to prove the value}, easiest first.\n"
               "constexpr Problema kProblemas[] = {\n",
               static_cast<unsigned long long>(o.seed));
  for (const Puzzle& p : chosen) {
    const CoachBoard b(p.n, p.n);
    std::fprintf(f, "    // %d x %d, %d lines left: %s; best %s.\n", p.n, p.n, p.undrawn, p.kind,
                 ToString(b.ToJugada(p.line)).c_str());
    std::fprintf(f, "    {%d, %d, \"%s\", %d, %d, %lld},\n", p.n, p.n, p.drawing.c_str(), p.boxes, p.line,
                 static_cast<long long>(p.effort));
  }
  std::fprintf(f, "};\n");
  std::fclose(f);
  std::printf("%zu puzzles written to %s\n", chosen.size(), o.puzzles.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int k = 1; k < argc; ++k) {
    const std::string_view a = argv[k];
    std::int64_t v = 0;
    const auto next = [&](std::int64_t lo, std::int64_t hi) { return k + 1 < argc && ParseInt(argv[++k], lo, hi, v); };
    if (a == "--boxes" && next(1, 32)) o.boxes = static_cast<std::int32_t>(v);
    else if (a == "--games" && next(1, 1000000)) o.games = static_cast<std::int32_t>(v);
    else if (a == "--check" && next(1, 24)) {
      o.check = static_cast<std::int32_t>(v);
      // The height is optional: a square board without it.
      if (k + 1 < argc && ParseInt(argv[k + 1], 1, 24, v)) {
        ++k;
        o.checkH = static_cast<std::int32_t>(v);
      }
    } else if (a == "--all") o.all = true;
    else if (a == "--threads" && next(1, 64)) o.threads = static_cast<std::int32_t>(v);
    else if (a == "--positions" && next(1, 100000000)) o.positions = static_cast<std::int32_t>(v);
    else if (a == "--seed" && next(0, INT64_MAX)) o.seed = static_cast<std::uint64_t>(v);
    else if (a == "--budget-ms" && next(1, 60000)) o.budgetMs = static_cast<std::int32_t>(v);
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--by-search") o.bySearch = true;
    else if (a == "--write-puzzles" && k + 1 < argc) o.puzzles = argv[++k];
    else if (a == "--table-bits" && next(10, 30)) o.tableBits = static_cast<std::int32_t>(v);
    else if (a == "--solve" && next(1, 6)) {
      o.solveW = static_cast<std::int32_t>(v);
      if (!next(1, 6)) return Usage();
      o.solveH = static_cast<std::int32_t>(v);
    } else return Usage();
  }
  if (o.checkH == 0) o.checkH = o.check;
  if (o.budgetMs == 0) o.budgetMs = o.check > 0 && !o.all ? 300 : 40;
  try {
    if (o.boxes > 0 && o.games > 0) return RunMatches(o);
    if (o.check > 0 && o.all) return RunCheckAll(o);
    if (o.check > 0 && o.positions > 0) return RunCheck(o);
    if (o.solveW > 0) return RunSolve(o);
    if (!o.puzzles.empty()) return RunPuzzles(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "coach_match: %s\n", e.what());
    return 1;
  }
  return Usage();
}
