// The computer opponent's move on a 13 x 13 board, AnalisisJugadas against the plain
// reference (new records for every board copy), on the same positions: the empty
// board and one with half of its 312 lines drawn. Production reads the records,
// Modelo the match's model as the game does (CompactBoard::FromModelo, every move).
// Compare the medians, e.g.
//   bench_opponent --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "board/AnalisisJugadas.h"
#include "board/CompactBoard.h"
#include "board/ModeloTablero.h"
#include "board/PuntoDatos.h"
#include "board/RandomSource.h"
#include "tests/board/reference/ReferenciaHeuristica.h"

namespace {

using puntos::AnalisisJugadas;
using puntos::Dificultad;
using puntos::Jugada;
using puntos::MatrizPuntos;
using puntos::PuntoDatos;
using puntos::Raya;

constexpr int kSize = 13;

const MatrizPuntos& Empty() {
  static const MatrizPuntos board(kSize, kSize);
  return board;
}

// Half of the lines drawn in a fixed random order by seats "0" and "1" taking turns;
// a box whose fourth side is drawn goes to the seat that drew it.
const MatrizPuntos& HalfDrawn() {
  static const MatrizPuntos board = [] {
    MatrizPuntos g(kSize, kSize);
    std::vector<Jugada> lines;
    for (int i = 0; i < kSize; ++i)
      for (int j = 0; j < kSize; ++j) {
        if (i < kSize - 1) lines.push_back({i, j, Raya::LADO});
        if (j < kSize - 1) lines.push_back({i, j, Raya::ARRIBA});
      }
    std::mt19937 rng(2024);
    std::shuffle(lines.begin(), lines.end(), rng);
    for (std::size_t k = 0; k < lines.size() / 2; ++k) {
      const Jugada& m = lines[k];
      const char* seat = k % 2 == 0 ? "0" : "1";
      (m.z == Raya::LADO ? g.at(m.x, m.y).LadoEstaCompleto : g.at(m.x, m.y).ArribaEstaCompleto) = seat;
      for (auto [bi, bj] : {std::pair{m.x, m.y}, {m.x - 1, m.y}, {m.x, m.y - 1}})
        if (bi >= 0 && bj >= 0 && PuntoDatos::VerificarPuntoCompleto(bi, bj, g)) g.at(bi, bj).PuntoEstaCompleto = seat;
    }
    return g;
  }();
  return board;
}

void Production(benchmark::State& state, Dificultad level, const MatrizPuntos& (*board)()) {
  AnalisisJugadas analisis(std::make_shared<puntos::StdRandomSource>(1));
  const MatrizPuntos& g = board();
  for (auto _ : state) benchmark::DoNotOptimize(analisis.CalculatJugada(g, level));
}

void Modelo(benchmark::State& state, Dificultad level, const MatrizPuntos& (*board)()) {
  AnalisisJugadas analisis(std::make_shared<puntos::StdRandomSource>(1));
  const puntos::ModeloTablero m = puntos::ModeloTablero::DesdeRegistros(board());
  for (auto _ : state) benchmark::DoNotOptimize(analisis.CalculatJugada(puntos::CompactBoard::FromModelo(m), level));
}

void Reference(benchmark::State& state, Dificultad level, const MatrizPuntos& (*board)()) {
  puntos::StdRandomSource azar(1);
  puntos::referencia::Heuristica heuristica(azar);
  const MatrizPuntos& g = board();
  for (auto _ : state) benchmark::DoNotOptimize(heuristica.CalculatJugada(g, level));
}

}  // namespace

BENCHMARK_CAPTURE(Production, dificil_empty, Dificultad::Dificil, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Modelo, dificil_empty, Dificultad::Dificil, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, dificil_empty, Dificultad::Dificil, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Production, dificil_half, Dificultad::Dificil, &HalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Modelo, dificil_half, Dificultad::Dificil, &HalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, dificil_half, Dificultad::Dificil, &HalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Production, normal_empty, Dificultad::Normal, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Modelo, normal_empty, Dificultad::Normal, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, normal_empty, Dificultad::Normal, &Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Production, normal_half, Dificultad::Normal, &HalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Modelo, normal_half, Dificultad::Normal, &HalfDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Reference, normal_half, Dificultad::Normal, &HalfDrawn)->Unit(benchmark::kMicrosecond);
