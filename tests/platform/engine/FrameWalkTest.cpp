// The frame steps walk only the components whose type has per-frame hooks;
// these tests keep that bookkeeping honest as the scene changes under it.

#include <functional>
#include <utility>

#include "platform/engine/Collider2D.h"
#include "platform/ui/StackLayout.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using FrameWalkTest = EngineTest;

constexpr std::uint8_t kUpdate = static_cast<std::uint8_t>(FrameStep::Update);
constexpr std::uint8_t kLate = static_cast<std::uint8_t>(FrameStep::LateUpdate);
constexpr std::uint8_t kFixed = static_cast<std::uint8_t>(FrameStep::FixedUpdate);

struct NoHooks : ComponentOf<NoHooks> {
  void Start() override {}
};
struct LateOnly : ComponentOf<LateOnly> {
  void LateUpdate() override {}
};
struct FixedAndUpdate : ComponentOf<FixedAndUpdate> {
  void FixedUpdate() override {}
  void Update() override {}
};
// A hook inherited from a component base counts for the derived type.
struct Ticker : Component {
  void Update() override {}
};
struct FromTicker : ComponentOf<FromTicker, Ticker> {};
// A hook hidden from the engine's view is taken to be there.
class PrivateHook : public ComponentOf<PrivateHook> {
  void Update() override {}
};

TEST(FrameStepsTest, ATypeTakesPartInTheStepsItOverrides) {
  const struct {
    const char* name;
    std::unique_ptr<Component> component;
    std::uint8_t steps;
  } cases[] = {
      {"no hooks", std::make_unique<NoHooks>(), 0},
      {"LateUpdate only", std::make_unique<LateOnly>(), kLate},
      {"FixedUpdate and Update", std::make_unique<FixedAndUpdate>(), static_cast<std::uint8_t>(kFixed | kUpdate)},
      {"inherited Update", std::make_unique<FromTicker>(), kUpdate},
      {"private Update", std::make_unique<PrivateHook>(), kUpdate},
      {"layout group", std::make_unique<VerticalStack>(), kLate},
      {"collider", std::make_unique<BoxCollider2D>(), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(c.component->FrameSteps(), c.steps) << c.name;
}

// Runs `action` in its Update (once), then records its updates.
struct Actor : ComponentOf<Actor> {
  Actor(Journal* j, std::string l, std::function<void()> a) : journal(j), label(std::move(l)), action(std::move(a)) {}
  void Update() override {
    journal->push_back(label + ".Update");
    if (action) std::exchange(action, {})();
  }
  void LateUpdate() override { journal->push_back(label + ".LateUpdate"); }
  Journal* journal;
  std::string label;
  std::function<void()> action;
};

TEST_F(FrameWalkTest, ActivationChangesMidFrameTakeEffectInTheSameWalkOrTheNext) {
  SceneObject& later = scene().CreateObject("later");
  SceneObject& hidden = scene().CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Recorder>(&journal, "hidden");
  SceneObject& first = scene().CreateObject("first");
  first.SetSiblingIndex(0);
  first.AddComponent<Actor>(&journal, "first", nullptr);
  later.AddComponent<Recorder>(&journal, "later");
  engine.Step();  // starts everything; the walk is cached
  journal.clear();
  first.GetComponent<Actor>()->action = [&] {
    later.SetActive(false);
    hidden.SetActive(true);
  };
  engine.Step();
  // `later` was switched off before its turn; `hidden` was not in the walk.
  EXPECT_EQ(journal, (Journal{"first.Update", "first.LateUpdate"}));
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"hidden.Start", "first.Update", "hidden.Update", "first.LateUpdate"}));
  journal.clear();
  later.SetActive(true);
  engine.Step();
  EXPECT_EQ(journal, (Journal{"first.Update", "later.Update", "hidden.Update", "first.LateUpdate"}));
}

TEST_F(FrameWalkTest, AComponentAddedOrRemovedOnAnExistingObjectJoinsOrLeavesTheWalk) {
  SceneObject& o = scene().CreateObject("o");
  o.AddComponent<NoHooks>();
  engine.Step();
  Recorder& r = o.AddComponent<Recorder>(&journal, "r");
  engine.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.Start", "r.Update"}));
  scene().Destroy(r);
  engine.Step();  // freed at the end of this frame; never called again
  engine.Step();
  EXPECT_EQ(journal, (Journal{"r.Awake", "r.Start", "r.Update", "r.OnDestroy"}));
}

TEST_F(FrameWalkTest, TemplateCopiesUpdateFromTheirFirstFrameAndTheTemplateStaysOut) {
  SceneObject& templ = scene().CreateObject("template");
  templ.SetActive(false);
  scene().CreateObject("piece", &templ).AddComponent<Recorder>(&journal, "piece");
  engine.Step();
  journal.clear();
  SceneObject& copy = scene().Instantiate(templ);
  copy.SetActive(true);
  engine.Step();
  EXPECT_EQ(journal, (Journal{"piece.Awake", "piece.Start", "piece.Update"}));
  journal.clear();
  Recorder* inCopy = copy.child(0).GetComponent<Recorder>();
  inCopy->label_ = "copy";
  engine.Step();
  EXPECT_EQ(journal, Journal{"copy.Update"});
}

TEST_F(FrameWalkTest, ObjectsDestroyedDuringTheWalkAreSkippedAndFreedAtTheFrameEnd) {
  SceneObject& victim = scene().CreateObject("victim");
  SceneObject& killer = scene().CreateObject("killer");
  killer.SetSiblingIndex(0);
  killer.AddComponent<Actor>(&journal, "killer", nullptr);
  victim.AddComponent<Recorder>(&journal, "victim");
  SceneObject& bystander = scene().CreateObject("bystander");
  bystander.AddComponent<Recorder>(&journal, "bystander");
  engine.Step();
  journal.clear();
  killer.GetComponent<Actor>()->action = [&] {
    scene().Destroy(victim);
    scene().Destroy(killer);
    // Made during the walk: not in this frame's walk, in the next one.
    scene().CreateObject("newcomer").AddComponent<Recorder>(&journal, "newcomer");
  };
  engine.Step();
  EXPECT_EQ(journal, (Journal{"killer.Update", "newcomer.Awake", "bystander.Update", "victim.OnDestroy"}));
  journal.clear();
  engine.Step();
  EXPECT_EQ(journal, (Journal{"newcomer.Start", "bystander.Update", "newcomer.Update"}));
}

}  // namespace
}  // namespace puntos::testing
