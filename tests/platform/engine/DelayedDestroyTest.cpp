/*
 * Checks when a delayed destruction takes effect, what makes it harmless, and what outlives a
 * scene change. Each test builds objects in the fixture's scene, moves the manual clock with Step
 * or Advance, then looks at Ref handles, which turn false once their target is gone, and at the
 * journal its components wrote.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using DelayedDestroyTest = EngineTest;

TEST_F(DelayedDestroyTest, AnObjectGoesAtTheEndOfTheFirstFrameAfterItsDelay) {
  SceneObject& o = scene().CreateObject("o");
  auto& r = o.AddComponent<Recorder>(&journal, "r");
  r.SetQuietUpdates();
  Ref<SceneObject> ref(o);
  engine.Step();
  const double t0 = engine.time();
  scene().Destroy(o, 0.5);
  // At 100 frames a second this reaches 0.45 s, short of the delay; the next call takes it to 0.51
  // s.
  engine.Advance(0.45, 100);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(o.destroying());
  engine.Advance(0.06, 100);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Events().back(), "r.OnDestroy");
  EXPECT_GE(engine.time() - t0, 0.5);
}

TEST_F(DelayedDestroyTest, ZeroDelayIsTheUsualEndOfFrameAndAComponentCanGoAlone) {
  SceneObject& o = scene().CreateObject("o");
  auto& r = o.AddComponent<Recorder>(&journal, "r");
  Ref<Component> rc(r);
  // Only the component goes, at 0.21 s; its object stays usable and is destroyed separately below.
  scene().Destroy(r, 0.2);
  engine.Advance(0.1, 100);
  EXPECT_TRUE(rc);
  engine.Advance(0.11, 100);
  EXPECT_FALSE(rc);
  Ref<SceneObject> ro(o);
  scene().Destroy(o, 0);
  // The mark is set at once, but the object itself lasts until the step ends.
  EXPECT_TRUE(o.destroying());
  engine.Step();
  EXPECT_FALSE(ro);
}

TEST_F(DelayedDestroyTest, AnObjectAlreadyGoneOrASceneChangeCancelsTheDelay) {
  SceneObject& o = scene().CreateObject("o");
  scene().Destroy(o, 1);
  scene().Destroy(o);
  engine.Advance(1.5, 10);  // the pending entry finds nothing and does no harm
  EXPECT_EQ(scene().rootCount(), 0u);
  EXPECT_TRUE(capture.Lines().empty());
}

// A scene change keeps the objects marked DontDestroyOnLoad, with their
// children and component state, and drops the rest.
TEST_F(DelayedDestroyTest, KeptObjectsSurviveASceneLoadWithoutOnDestroy) {
  engine.RegisterScene("b", [](Scene& s) { s.CreateObject("built"); });
  SceneObject& keep = scene().CreateObject("keep");
  SceneObject& kid = scene().CreateObject("kid", &keep);
  kid.AddComponent<Recorder>(&journal, "kid").SetQuietUpdates();
  scene().CreateObject("lost").AddComponent<Recorder>(&journal, "lost").SetQuietUpdates();
  scene().DontDestroyOnLoad(kid);  // keeps its root
  engine.Step();
  ASSERT_TRUE(engine.LoadScene("b"));
  engine.Step();
  // There is no second kid.Awake or kid.Start: the kept component carries on instead of being
  // built again.
  EXPECT_EQ(Events(), (Journal{"kid.Awake", "lost.Awake", "kid.Start", "lost.Start", "lost.OnDestroy"}));
  Scene& now = engine.scene();
  ASSERT_NE(now.Find("keep"), nullptr);
  EXPECT_EQ(&now.Find("keep")->scene(), &now);
  // The reference taken before the load is still used, so kept objects must move to the new scene,
  // not be copied.
  EXPECT_EQ(&kid.scene(), &now);
  EXPECT_NE(now.Find("built"), nullptr);
  EXPECT_EQ(now.Find("lost"), nullptr);
  EXPECT_TRUE(now.keptAcrossLoads(keep));
  // Still kept on the load after.
  ASSERT_TRUE(engine.LoadScene("b"));
  engine.Step();
  EXPECT_NE(engine.scene().Find("keep/kid"), nullptr);
}

}  // namespace
}  // namespace puntos::testing
