/*
 * Checks what one frame of the engine does and in which order: Start, Update, due calls, posted
 * tasks, destruction and, last, a requested scene change. Small components note what they see
 * while Step, Advance or Run drives the engine. Other tests cover posting from another thread,
 * when a backend gets to draw, and services kept apart per engine.
 */
#include <thread>

#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using EngineLoopTest = EngineTest;

// Keeps one delta per Update, so the length of the list is also the number of frames it was
// updated in.
struct FrameWatch : ComponentOf<FrameWatch> {
  void Update() override { deltas.push_back(engine().deltaTime()); }
  std::vector<double> deltas;
};

TEST_F(EngineLoopTest, AdvanceStepsWholeFramesOnTheManualClock) {
  auto& watch = scene().CreateObject("w").AddComponent<FrameWatch>();
  // Half a second at 14 frames a second is 7 frames of 1/14 s each.
  engine.Advance(0.5, 14);
  EXPECT_EQ(engine.frameCount(), 7);
  EXPECT_NEAR(engine.time(), 0.5, 1e-9);
  ASSERT_EQ(watch.deltas.size(), 7u);
  EXPECT_NEAR(watch.deltas[3], 1.0 / 14, 1e-12);
}

struct Order : ComponentOf<Order> {
  explicit Order(Journal* j) : journal(j) { receive("Late", &Order::Late); }
  void Start() override {
    journal->push_back("Start");
    // Both are requested in Start, yet Update is noted before either, because calls and posted
    // tasks have later places in the frame.
    Invoke("Late", 0);
    engine().Post([this] { journal->push_back("Posted"); });
  }
  void Update() override {
    // The first frame fills four entries: Start, Update, Late and Posted. The limit keeps the
    // second frame's Update out, so only OnDestroy is added after them.
    if (journal->size() < 4) journal->push_back("Update");
  }
  void Late() { journal->push_back("Late"); }
  void OnDestroy() override { journal->push_back("OnDestroy"); }
  Journal* journal;
};

TEST_F(EngineLoopTest, AFrameRunsStartUpdateCallsPostedTasksThenDestruction) {
  auto& o = scene().CreateObject("o").AddComponent<Order>(&journal);
  // Scheduled during the frame's own Start: calls due "now" wait for the
  // frame's call step, which comes after Update.
  engine.Step();
  scene().Destroy(o.owner());
  engine.Step();
  EXPECT_EQ(journal, (Journal{"Start", "Update", "Late", "Posted", "OnDestroy"}));
}

TEST_F(EngineLoopTest, TasksPostedFromOtherThreadsRunOnTheNextFrameInOrder) {
  std::vector<int> seen;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) engine.Post([&seen, i] { seen.push_back(i); });
  });
  // After the join all 100 tasks are queued and the worker is done, so the vector is only ever
  // touched by the thread that steps the engine.
  worker.join();
  EXPECT_TRUE(seen.empty());
  engine.Step();
  ASSERT_EQ(seen.size(), 100u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(EngineLoopTest, LoadSceneReplacesTheSceneAtTheEndOfTheFrame) {
  scene().CreateObject("old").AddComponent<Recorder>(&journal, "old");
  engine.RegisterScene("Juego", [&](Scene& s) { s.CreateObject("new").AddComponent<Recorder>(&journal, "new"); });
  EXPECT_FALSE(engine.LoadScene("Nope"));
  EXPECT_TRUE(capture.Contains("no scene named Nope"));
  EXPECT_TRUE(engine.LoadScene("Juego"));
  // LoadScene only records the request; the old scene stays in place until the step ends.
  EXPECT_NE(scene().Find("old"), nullptr);
  engine.Step();
  EXPECT_EQ(engine.sceneName(), "Juego");
  EXPECT_EQ(scene().Find("old"), nullptr);
  EXPECT_NE(scene().Find("new"), nullptr);
  // The new scene is built as the frame closes, so its component has its Awake but must wait a
  // frame for Start.
  EXPECT_EQ(Events(), (Journal{"old.Awake", "old.Start", "old.OnDestroy", "new.Awake"}));
}

// Draws nothing; notes, for each frame drawn, whether the scene's "watch"
// had started and been updated.
struct DrawnFrames final : Backend {
  void PollEvents(Engine&) override {}
  void Render(Engine& engine) override {
    SceneObject* o = engine.scene().Find("watch");
    const FrameWatch* w = o ? o->GetComponent<FrameWatch>() : nullptr;
    // False stands both for a scene without a watch and for a watch not yet updated.
    drawn.push_back(w && !w->deltas.empty());
  }
  std::vector<bool> drawn;
};

TEST_F(EngineLoopTest, ANewSceneIsFirstDrawnAfterItsStartAndUpdate) {
  DrawnFrames backend;
  engine.SetBackend(&backend);
  engine.RegisterScene("Juego", [](Scene& s) { s.CreateObject("watch").AddComponent<FrameWatch>(); });
  engine.Step();
  EXPECT_EQ(backend.drawn, (std::vector<bool>{false})) << "the first scene, without a watch, is drawn";
  engine.LoadScene("Juego");
  engine.Step();  // builds the new scene: nothing drawn
  engine.Step();
  // The backend is local to this test while the engine belongs to the fixture and outlives it, so
  // the pointer must be taken back first.
  engine.SetBackend(nullptr);
  EXPECT_EQ(backend.drawn, (std::vector<bool>{false, true}));
}

struct Language {
  std::string code = "ES";
};

TEST_F(EngineLoopTest, ServicesAreOnePerEngine) {
  Engine other;
  // FindService only looks and gives null when there is none; Service creates a default one on
  // first use.
  EXPECT_EQ(engine.FindService<Language>(), nullptr);
  engine.Service<Language>().code = "DE";
  EXPECT_EQ(&engine.Service<Language>(), engine.FindService<Language>());
  EXPECT_EQ(other.Service<Language>().code, "ES");
  other.SetService(std::make_shared<Language>(Language{"AR"}));
  EXPECT_EQ(other.Service<Language>().code, "AR");
  EXPECT_EQ(engine.Service<Language>().code, "DE");
}

struct Quitter : ComponentOf<Quitter> {
  void Update() override {
    // Quits during the third Update, so Run must return with exactly three frames counted.
    if (++frames == 3) engine().Quit();
  }
  int frames = 0;
};

TEST_F(EngineLoopTest, RunStepsUntilQuit) {
  auto& q = scene().CreateObject("q").AddComponent<Quitter>();
  engine.SetTargetFrameRate(0);
  engine.Run();
  EXPECT_EQ(q.frames, 3);
}

}  // namespace
}  // namespace puntos::testing
