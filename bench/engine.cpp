// The engine's hot paths: a by-name message delivered to an object with ten
// components, a frame with 10 000 scheduled calls due, and the frame step of
// a large scene in which few objects update.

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

// A component without per-frame hooks, like most of a board's pieces.
struct Still : ComponentOf<Still> {
  int value = 0;
};

// One that updates every frame.
struct Ticking : ComponentOf<Ticking> {
  void Update() override { ++ticks; }
  long ticks = 0;
};

// 5 000 objects of three components each under 50 parents, 20 of them
// updating: one engine frame (no renderer), as a board's scene is.
void BM_FrameOfLargeStillScene(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.scene();
  for (int p = 0; p < 50; ++p) {
    SceneObject& parent = scene.CreateObject("row" + std::to_string(p));
    for (int i = 0; i < 100; ++i) {
      SceneObject& o = scene.CreateObject("cell", &parent);
      o.AddComponent<Still>();
      o.AddComponent<Still>();
      o.AddComponent<Still>();
    }
  }
  std::vector<Ticking*> ticking;
  for (int i = 0; i < 20; ++i) ticking.push_back(&scene.root(static_cast<std::size_t>(i)).AddComponent<Ticking>());
  ManualClock& clock = *engine.manualClock();
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.Step();
  }
  benchmark::DoNotOptimize(ticking.front()->ticks);
  state.SetItemsProcessed(state.iterations());
  state.SetLabel("items = frames");
}
BENCHMARK(BM_FrameOfLargeStillScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace puntos
