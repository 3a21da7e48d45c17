// The engine's hot paths: a by-name message delivered to an object with ten
// components, and a frame with 10 000 scheduled calls due.

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace puntos {
namespace {

// A component with a handful of receivers, like the game's own.
struct Busy : ComponentOf<Busy> {
  Busy() {
    receive("Alpha", &Busy::Count);
    receive("Beta", &Busy::Count);
    receive("Gamma", &Busy::Count);
    receive("ToqueLado", &Busy::Cell);
    receive("Tick", &Busy::Count);
  }
  void Count() { ++calls; }
  void Cell(int i) { calls += i; }
  long calls = 0;
};

void BM_MessageToTenComponents(benchmark::State& state) {
  Engine engine;
  SceneObject& o = engine.scene().CreateObject("board");
  for (int i = 0; i < 10; ++i) o.AddComponent<Busy>();
  for (auto _ : state) {
    o.SendMessage("ToqueLado", 1);
  }
  benchmark::DoNotOptimize(o.GetComponent<Busy>()->calls);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("ns per message (10 receivers)");
}
BENCHMARK(BM_MessageToTenComponents);

void BM_MessageWithoutArgument(benchmark::State& state) {
  Engine engine;
  SceneObject& o = engine.scene().CreateObject("board");
  for (int i = 0; i < 10; ++i) o.AddComponent<Busy>();
  for (auto _ : state) {
    o.SendMessage("Gamma");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MessageWithoutArgument);

// 10 000 repeating calls, every one due once per frame.
void BM_TenThousandCallsPerFrame(benchmark::State& state) {
  constexpr int kCalls = 10000;
  Engine engine;
  std::vector<Busy*> targets;
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = engine.scene().CreateObject("o" + std::to_string(i));
    targets.push_back(&o.AddComponent<Busy>());
  }
  for (int i = 0; i < kCalls; ++i) targets[i % targets.size()]->InvokeRepeating("Tick", 0, 1.0 / 60);
  ManualClock& clock = *engine.manualClock();
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.scheduler().RunDue();
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  state.SetLabel("items = scheduled calls");
}
BENCHMARK(BM_TenThousandCallsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace puntos
