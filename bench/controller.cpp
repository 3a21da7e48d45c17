// The computer's move as the engine runs it: the delayed call OponenteJuega
// on the authored game scene, on a 13 x 13 arcade board at Dificil — the
// opponent's choice, the line on the board, the box check and the turn relay.

#include <benchmark/benchmark.h>

#include "app/EscenaJuego.h"
#include "platform/engine/Engine.h"

namespace puntos {
namespace {

void MoveOnThirteen(benchmark::State& state, int linesBefore) {
  Engine engine;
  engine.logger().SetSink({});  // the opponent logs one line per move
  ConstruirEscenaJuego(engine.scene(), {.semilla = 7});
  EscenaJuego escena = ReferenciasEscenaJuego(engine.scene());
  engine.Advance(0.1, 60);
  escena.heuristica->DificultadSelecionada = Dificultad::Dificil;
  Tablero& tablero = *escena.tablero;
  JuegoPuntosYRayas& juego = *escena.controlador;

  // A fresh 13 x 13 match with `linesBefore` lines drawn by the computer.
  const auto fresh = [&] {
    juego.OnClickCrearTableroCuadrado(13);
    for (int i = 0; i < linesBefore; ++i) {
      tablero.FijarTurno(1);
      juego.OponenteJuega();
    }
  };
  fresh();
  int played = 0;
  ManualClock& clock = *engine.manualClock();
  for (auto _ : state) {
    // A frame passes between moves, as in a match (sounds end, effects run).
    state.PauseTiming();
    clock.Advance(0.4);
    engine.Step();
    state.ResumeTiming();
    tablero.FijarTurno(1);  // the call only plays for the computer's seat
    juego.OponenteJuega();
    if (++played == 100) {
      state.PauseTiming();
      fresh();
      played = 0;
      state.ResumeTiming();
    }
  }
}

// Opening a 13 x 13 match: 169 cell copies with their looks, zones and
// sounds, and the old board's cells freed at the end of the frame.
void BM_OpenThirteen(benchmark::State& state) {
  Engine engine;
  engine.logger().SetSink({});
  ConstruirEscenaJuego(engine.scene(), {.semilla = 7});
  EscenaJuego escena = ReferenciasEscenaJuego(engine.scene());
  engine.Advance(0.1, 60);
  for (auto _ : state) {
    escena.controlador->OnClickCrearTableroCuadrado(13);
    engine.Step();
  }
}
BENCHMARK(BM_OpenThirteen)->Unit(benchmark::kMillisecond);

void BM_OponenteJuega_Empty13(benchmark::State& state) { MoveOnThirteen(state, 0); }
void BM_OponenteJuega_Half13(benchmark::State& state) { MoveOnThirteen(state, 156); }
BENCHMARK(BM_OponenteJuega_Empty13)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OponenteJuega_Half13)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace puntos
