/*
 * Checks the life of a component from Awake to LateUpdate: Awake runs when it is added, Start once
 * before its first Update, and both Start and Update wait while it is disabled or inactive. Small
 * components act inside their own callbacks, by adding another component, throwing, or switching
 * an object on, to show how the running frame copes. The journal gives the order of calls, and the
 * log capture shows what was reported.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, AwakeAtOnceStartOnceBeforeTheFirstUpdate) {
  SceneObject& o = scene().CreateObject("o");
  o.AddComponent<Recorder>(&journal, "r");
  EXPECT_EQ(journal, Journal{"r.Awake"});
  engine.Step();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.Start", "r.Update", "r.Update"}));
}

TEST_F(LifecycleTest, InactiveOrDisabledComponentsNeitherStartNorUpdate) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& child = scene().CreateObject("child", &parent);
  child.AddComponent<Recorder>(&journal, "child");
  auto& disabled = parent.AddComponent<Recorder>(&journal, "disabled");
  // Disabled only after AddComponent has returned, so its Awake is already in the journal.
  disabled.SetEnabled(false);
  parent.SetActive(false);
  engine.Advance(0.1, 60);
  EXPECT_EQ(journal, (Journal{"child.Awake", "disabled.Awake"}));

  parent.SetActive(true);
  engine.Step();
  EXPECT_EQ(Events(), (Journal{"child.Awake", "disabled.Awake", "child.Start"}));
  disabled.SetEnabled(true);
  engine.Step();
  // Start was put off, not lost: it runs in the first frame after the component is enabled.
  EXPECT_EQ(Events().back(), "disabled.Start");
}

struct Configured : ComponentOf<Configured> {
  // Copies the size as Awake finds it: 3 if the setup function ran too late, 13 if it ran in time.
  void Awake() override { seenInAwake = size; }
  int size = 3;
  int seenInAwake = 0;
};

TEST_F(LifecycleTest, AddComponentWithSetsFieldsBeforeAwake) {
  auto& c = scene().CreateObject("o").AddComponentWith<Configured>([](Configured& c) { c.size = 13; });
  EXPECT_EQ(c.seenInAwake, 13);
}

struct Spawner : ComponentOf<Spawner> {
  explicit Spawner(Journal* j) : journal(j) {}
  // Adds a component while the frame is already running its Starts; the new one gets Awake at once
  // but has to wait for the next frame's Start.
  void Start() override { owner().AddComponent<Recorder>(journal, "late"); }
  Journal* journal;
};

TEST_F(LifecycleTest, AComponentAddedDuringStartStartsNextFrame) {
  scene().CreateObject("o").AddComponent<Spawner>(&journal);
  engine.Step();
  EXPECT_EQ(journal, Journal{"late.Awake"});
  engine.Step();
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.Start", "late.Update"}));
}

struct Thrower : ComponentOf<Thrower> {
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AnExceptionInUpdateIsOneLogLineAndTheFrameGoesOn) {
  scene().CreateObject("bad").AddComponent<Thrower>();
  // Created after the throwing object, so its updates show that the loop went on past the
  // exception.
  scene().CreateObject("good").AddComponent<Recorder>(&journal, "good");
  engine.Step();
  engine.Step();
  // One line for each of the two frames: a component that throws is not switched off and is called
  // again.
  EXPECT_EQ(capture.Count("boom"), 2);
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2);
}

// Records LateUpdate; on "Abrir" (a timer) it switches `panel` on.
struct Tardio : ComponentOf<Tardio> {
  Tardio(Journal* j, std::string l) : journal(j), label(std::move(l)) { receive("Abrir", &Tardio::Abrir); }
  void Start() override { journal->push_back(label + ".Start"); }
  void Update() override { journal->push_back(label + ".Update"); }
  void LateUpdate() override { journal->push_back(label + ".LateUpdate"); }
  void Abrir() {
    journal->push_back(label + ".Abrir");
    // Runs in the frame's call step, after Update and before LateUpdate, so the panel can still
    // get a LateUpdate in this frame.
    if (panel) panel->SetActive(true);
  }
  Journal* journal;
  std::string label;
  Ref<SceneObject> panel;
};

TEST_F(LifecycleTest, LateUpdateComesAfterTheFramesTimersAlsoForAnObjectATimerSwitchedOn) {
  // Created before the other object, which is why its entries come first whenever both run in the
  // same phase.
  SceneObject& panel = scene().CreateObject("panel");
  panel.AddComponent<Tardio>(&journal, "panel");
  panel.SetActive(false);
  auto& o = scene().CreateObject("o").AddComponent<Tardio>(&journal, "o");
  o.panel = panel;
  engine.Step();
  EXPECT_EQ(journal, (Journal{"o.Start", "o.Update", "o.LateUpdate"}));
  journal.clear();
  // With no delay, the call falls due in the next step.
  o.Invoke("Abrir", 0);
  engine.Step();
  // The panel settles before the frame is drawn, and starts on the next one.
  EXPECT_EQ(journal, (Journal{"o.Update", "o.Abrir", "panel.LateUpdate", "o.LateUpdate"}));
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"panel.Start", "panel.Update", "o.Update", "panel.LateUpdate", "o.LateUpdate"}));
}

}  // namespace
}  // namespace puntos::testing
