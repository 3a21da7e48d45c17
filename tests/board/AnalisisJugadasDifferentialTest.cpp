// Plays AnalisisJugadas against the plain reference on many random positions: the
// same available and potential moves, the same scores at depths 0, 1 and 2, and, with
// the same random draws, the same move at every level.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/AnalisisJugadas.h"
#include "board/CompactBoard.h"
#include "board/PuntoDatos.h"
#include "tests/board/JugadaPrinter.h"
#include "tests/board/RandomDraws.h"
#include "tests/board/reference/ReferenciaHeuristica.h"

namespace puntos {
namespace {

using testing::RecordingSource;
using testing::ReplayingSource;

constexpr int kPositions = 10000;

int Uniform(std::mt19937_64& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool Chance(std::mt19937_64& rng, double p) { return std::bernoulli_distribution(p)(rng); }

// A random position: 3 to 13 dots along each index (mostly square), a random number
// of lines drawn by random owners (half of the positions near the end), boxes with
// four sides mostly owned, now and then an owned box with open sides, a closed box
// left unowned, or texts where the board never writes them (last row and column).
MatrizPuntos RandomPosition(std::mt19937_64& rng) {
  static const std::vector<std::string> owners{"0", "1", "2", "3", "5000", ""};
  const int x = Uniform(rng, 3, 13);
  const int y = Chance(rng, 0.75) ? x : Uniform(rng, 3, 13);
  MatrizPuntos g(x, y);
  std::vector<Jugada> lines;
  for (int i = 0; i < x; ++i)
    for (int j = 0; j < y; ++j) {
      if (i < x - 1) lines.push_back({i, j, Raya::LADO});
      if (j < y - 1) lines.push_back({i, j, Raya::ARRIBA});
    }
  std::shuffle(lines.begin(), lines.end(), rng);
  // Lines left undrawn: now and then anywhere from none to all, often up to 60, mostly
  // up to 10.
  // (The reference's cost grows with the square of the open lines, which is what keeps
  // the open early positions of large boards the rarer ones.)
  const int total = static_cast<int>(lines.size());
  const double kind = std::uniform_real_distribution<double>(0, 1)(rng);
  const int open = Uniform(rng, 0, kind < 0.1 ? total : std::min(total, kind < 0.4 ? 60 : 10));
  const int drawn = total - open;
  const auto owner = [&] { return owners[Uniform(rng, 0, static_cast<int>(owners.size()) - 1)]; };
  for (int k = 0; k < drawn; ++k) {
    PuntoDatos& p = g.at(lines[k].x, lines[k].y);
    (lines[k].z == Raya::LADO ? p.LadoEstaCompleto : p.ArribaEstaCompleto) = owner();
  }
  for (int i = 0; i + 1 < x; ++i)
    for (int j = 0; j + 1 < y; ++j) {
      const bool closed = g.at(i, j).EstaLadoActivo() && g.at(i, j).EstaArribaActivo() &&
                          g.at(i + 1, j).EstaArribaActivo() && g.at(i, j + 1).EstaLadoActivo();
      if (closed ? Chance(rng, 0.9) : Chance(rng, 0.02)) {
        std::string o = owner();
        g.at(i, j).PuntoEstaCompleto = o == "no" ? "0" : o;
      }
    }
  if (Chance(rng, 0.05)) {
    const int i = x - 1;
    const int j = Uniform(rng, 0, y - 1);
    g.at(i, j).LadoEstaCompleto = "1";
    g.at(i, Uniform(rng, 0, y - 1)).PuntoEstaCompleto = "0";
    g.at(Uniform(rng, 0, x - 1), y - 1).ArribaEstaCompleto = "5000";
  }
  return g;
}

std::string Show(const Jugada& m) { return ToString(m); }

// Checks one position and returns what differed, or the empty text.
std::string CheckPosition(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  const MatrizPuntos grid = RandomPosition(rng);
  const std::string before = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(grid);
  std::ostringstream out;
  const auto where = [&] {
    return "position " + std::to_string(seed) + " (" + std::to_string(grid.x()) + " x " + std::to_string(grid.y()) +
           ") " + before + ": ";
  };

  const std::vector<Jugada> disponibles = AnalisisJugadas::BuscarJugadasDisponibles(grid);
  if (disponibles != referencia::BuscarJugadasDisponibles(grid)) return where() + "available moves differ";
  const Jugada around{Uniform(rng, -1, grid.x()), Uniform(rng, -1, grid.y()), Raya::LADO};
  if (AnalisisJugadas::BuscarJugadasDisponiblesPotenciales(grid, around) !=
      referencia::BuscarJugadasDisponiblesPotenciales(grid, around))
    return where() + "potential moves around " + Show(around) + " differ";

  // Depth 0 for every available move; depth 1 for a sample of them and of drawn
  // lines; depth 2 where the reference can afford it.
  const auto compare = [&](const Jugada& m, int depth) {
    const std::int32_t mine = AnalisisJugadas::PuntosJugada(grid, m, depth);
    const std::int32_t theirs = referencia::PuntosJugada(grid, m, depth);
    if (mine != theirs)
      out << where() << "PuntosJugada " << Show(m) << " depth " << depth << ": " << mine << " vs " << theirs;
    return mine == theirs;
  };
  for (const Jugada& m : disponibles)
    if (!compare(m, 0)) return out.str();
  std::vector<Jugada> sample;
  for (int k = 0; k < 6 && !disponibles.empty(); ++k)
    sample.push_back(disponibles[Uniform(rng, 0, static_cast<int>(disponibles.size()) - 1)]);
  for (int k = 0; k < 2; ++k) {
    const Jugada m{Uniform(rng, 0, grid.x() - 1), Uniform(rng, 0, grid.y() - 1),
                   Chance(rng, 0.5) ? Raya::LADO : Raya::ARRIBA};
    sample.push_back(m);  // possibly drawn already or on an owned cell
  }
  for (const Jugada& m : sample)
    if (!compare(m, 1)) return out.str();
  const std::size_t cells = static_cast<std::size_t>(grid.x()) * grid.y();
  if ((disponibles.size() + 1) * (disponibles.size() + 1) * cells < 60000) {
    for (std::size_t k = 0; k < 2 && k < sample.size(); ++k)
      if (!compare(sample[k], 2)) return out.str();
  }

  for (Dificultad level : {Dificultad::Facil, Dificultad::Normal, Dificultad::Dificil}) {
    auto recorder = std::make_shared<RecordingSource>(seed * 4 + static_cast<int>(level));
    AnalisisJugadas analisis(recorder);
    const Jugada mine = analisis.CalculatJugada(grid, level);
    ReplayingSource replay(recorder->draws);
    referencia::Heuristica heuristica(replay);
    const Jugada theirs = heuristica.CalculatJugada(grid, level);
    if (!replay.Problems().empty())
      return where() + "level " + std::to_string(static_cast<int>(level)) + " draws differ: " + replay.Problems();
    if (mine != theirs)
      return where() + "level " + std::to_string(static_cast<int>(level)) + " plays " + Show(mine) + " vs " +
             Show(theirs);
    const bool offered = std::find(disponibles.begin(), disponibles.end(), mine) != disponibles.end();
    if (disponibles.empty() ? mine != Jugada{} : !offered)
      return where() + "level " + std::to_string(static_cast<int>(level)) + " plays the unavailable " + Show(mine);
  }
  {
    auto recorder = std::make_shared<RecordingSource>(seed * 4 + 3);
    AnalisisJugadas analisis(recorder);
    const Jugada mine = analisis.CalcularJugadaRandom(grid);
    ReplayingSource replay(recorder->draws);
    referencia::Heuristica heuristica(replay);
    const Jugada theirs = heuristica.CalcularJugadaRandom(grid);
    if (!replay.Problems().empty() || mine != theirs) return where() + "Random differs";
  }
  if (PuntoDatos::TransformarPuntosTableroLogicoAMinimo(grid) != before) return where() + "the board was written";
  return {};
}

TEST(AnalisisJugadasDifferential, MatchesTheReferenceOnRandomPositions) {
  // Positions are independent and seeded by their number, so they can be spread over
  // threads without changing what is checked.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::atomic<int> nextPosition{0};
  std::mutex mutex;
  std::vector<std::string> failures;
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back([&] {
      for (int p = nextPosition++; p < kPositions; p = nextPosition++) {
        std::string failure = CheckPosition(static_cast<std::uint64_t>(p));
        if (failure.empty()) continue;
        std::lock_guard lock(mutex);
        failures.push_back(std::move(failure));
        if (failures.size() >= 5) nextPosition = kPositions;
      }
    });
  }
  for (std::thread& t : pool) t.join();
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

// The reply sum kept up to date line by line equals the depth-0 scores summed over
// the available moves, through long random sequences of lines and owners.
TEST(CompactBoardDifferential, ReplySumFollowsEveryChange) {
  std::mt19937_64 rng(7);
  for (int game = 0; game < 200; ++game) {
    CompactBoard board(Uniform(rng, 1, 9), Uniform(rng, 1, 9));
    for (int step = 0; step < 80; ++step) {
      const int i = Uniform(rng, 0, board.x() - 1);
      const int j = Uniform(rng, 0, board.y() - 1);
      if (Chance(rng, 0.15)) board.SetOwned(i, j, Chance(rng, 0.7));
      else board.Draw({i, j, Chance(rng, 0.5) ? Raya::LADO : Raya::ARRIBA});
      std::int32_t sum = 0;
      for (const Jugada& m : board.AvailableMoves()) sum += board.Score(m, 0);
      ASSERT_EQ(board.ReplySum(), sum) << "game " << game << " step " << step;
    }
  }
}

}  // namespace
}  // namespace puntos
