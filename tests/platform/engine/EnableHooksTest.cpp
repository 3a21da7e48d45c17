/*
 * Checks that the enable hooks follow the effective state of a component, which is on only while
 * it is enabled and its object and all the parents above are active. Hooked adds the two hooks to
 * the journal Recorder already writes, so their place among Awake, Start and OnDestroy shows in
 * one list. The tests compare that list after each change, or after the frame that carries out a
 * destruction.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Records the enable hooks as well as the lifecycle.
struct Hooked : ComponentOf<Hooked, Recorder> {
  Hooked(Journal* j, std::string label) : ComponentOf<Hooked, Recorder>(j, std::move(label)) {}
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
};

using EnableHooksTest = EngineTest;

TEST_F(EnableHooksTest, OnEnableFollowsAwakeAndPrecedesStartOnDisableBeforeOnDestroy) {
  SceneObject& o = scene().CreateObject("o");
  o.AddComponent<Hooked>(&journal, "h");
  // Both hooks ran inside AddComponent, since no frame has been stepped yet.
  EXPECT_EQ(journal, (Journal{"h.Awake", "h.OnEnable"}));
  engine.Step();
  scene().Destroy(o);
  engine.Step();
  EXPECT_EQ(Events(), (Journal{"h.Awake", "h.OnEnable", "h.Start", "h.OnDisable", "h.OnDestroy"}));
}

TEST_F(EnableHooksTest, EachChangeOfActiveAndEnabledCallsOneHook) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& child = scene().CreateObject("child", &parent);
  auto& h = child.AddComponent<Hooked>(&journal, "h");
  // Drops the Awake and OnEnable that came from adding the component.
  journal.clear();
  struct Step {
    const char* what;
    std::function<void()> act;
    Journal expected;
  };
  SceneObject& away = scene().CreateObject("away");
  away.SetActive(false);
  // Each row starts from the state the row before it left, so the order matters. Enabling under an
  // inactive parent gives no hook, for example, and activating that parent then gives the
  // OnEnable.
  const std::vector<Step> steps = {
      {"disable the component", [&] { h.SetEnabled(false); }, {"h.OnDisable"}},
      {"disable it again", [&] { h.SetEnabled(false); }, {}},
      {"deactivate the parent while disabled", [&] { parent.SetActive(false); }, {}},
      {"enable under an inactive parent", [&] { h.SetEnabled(true); }, {}},
      {"activate the parent", [&] { parent.SetActive(true); }, {"h.OnEnable"}},
      {"move under an inactive object", [&] { child.SetParent(&away); }, {"h.OnDisable"}},
      {"activate that object", [&] { away.SetActive(true); }, {"h.OnEnable"}},
      {"deactivate the child itself", [&] { child.SetActive(false); }, {"h.OnDisable"}},
  };
  for (const Step& s : steps) {
    journal.clear();
    s.act();
    EXPECT_EQ(Events(), s.expected) << s.what;
  }
}

TEST_F(EnableHooksTest, AnInactiveObjectsComponentAwakesWithoutOnEnableAndDiesWithoutOnDisable) {
  SceneObject& o = scene().CreateObject("o");
  o.SetActive(false);
  o.AddComponent<Hooked>(&journal, "h");
  scene().Destroy(o);
  engine.Step();
  EXPECT_EQ(Events(), (Journal{"h.Awake", "h.OnDestroy"}));
}

TEST_F(EnableHooksTest, ATemplateCopyGetsOnEnableAfterEveryAwakeOfTheCopy) {
  SceneObject& templ = scene().CreateObject("templ");
  templ.SetActive(false);
  templ.AddComponent<Hooked>(&journal, "a");
  scene().CreateObject("kid", &templ).AddComponent<Hooked>(&journal, "b");
  // Removes the template's own Awake entries, so what follows comes from the copy alone.
  journal.clear();
  SceneObject& copy = scene().Instantiate(templ);
  EXPECT_EQ(Events(), (Journal{"a.Awake", "b.Awake"}));  // the copy is inactive like its template
  copy.SetActive(true);
  EXPECT_EQ(Events(), (Journal{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
}

}  // namespace
}  // namespace puntos::testing
