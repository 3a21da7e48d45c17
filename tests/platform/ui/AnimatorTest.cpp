#include "platform/ui/Animator.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

constexpr double kFrame = 1.0 / 60;

// A panel's animator: "Closed" and "Open", opening in 0.25 s and closing in
// 0.5 s, driven by "isOpen".
class AnimatorTest : public UiTest {
 protected:
  AnimatorTest() {
    animator.AddBool("isOpen");
    animator.AddState("Closed");
    animator.AddState("Open");
    animator.AddTransition("Closed", "Open", {{"isOpen", true}}, 0.25);
    animator.AddTransition("Open", "Closed", {{"isOpen", false}}, 0.5);
  }
  SceneObject& panel = scene().CreateObject("panel");
  Animator& animator = panel.AddComponent<Animator>();
};

TEST_F(AnimatorTest, ATransitionTakesItsDurationBeforeTheNewStateIsCurrent) {
  engine.Advance(0.5);
  EXPECT_TRUE(animator.IsInState("Closed"));
  EXPECT_FALSE(animator.IsInTransition());

  animator.SetBool("isOpen", true);
  engine.Advance(kFrame);  // the frame that sees the parameter begins the transition
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.nextStateName(), "Open");
  engine.Advance(0.2);
  EXPECT_EQ(animator.currentStateName(), "Closed");
  EXPECT_NEAR(animator.transitionProgress(), 0.8, 1e-6);
  engine.Advance(0.05);
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_FALSE(animator.IsInTransition());

  animator.SetBool("isOpen", false);
  engine.Advance(kFrame + 0.45);
  EXPECT_TRUE(animator.IsInState("Open"));
  engine.Advance(0.05);
  EXPECT_TRUE(animator.IsInState("Closed"));
}

TEST_F(AnimatorTest, ABegunTransitionRunsToItsEnd) {
  animator.SetBool("isOpen", true);
  engine.Advance(kFrame + 0.1);
  animator.SetBool("isOpen", false);
  engine.Advance(0.15);
  // It arrived in "Open" and at once began closing.
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_EQ(animator.nextStateName(), "Closed");
}

TEST_F(AnimatorTest, SpeedScalesTheTimeTransitionsSee) {
  const struct {
    float speed;
    double closedUntil, openBy;
  } cases[] = {{2, 0.1, 0.15}, {0.5, 0.45, 0.5}};
  for (const auto& c : cases) {
    animator.Play("Closed");
    animator.speed = c.speed;
    animator.SetBool("isOpen", true);
    engine.Advance(kFrame);
    engine.Advance(c.closedUntil);
    EXPECT_TRUE(animator.IsInState("Closed")) << "speed " << c.speed;
    engine.Advance(c.openBy - c.closedUntil);
    EXPECT_TRUE(animator.IsInState("Open")) << "speed " << c.speed;
    animator.SetBool("isOpen", false);
  }
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndEndsTheTransition) {
  animator.Play("Open");
  EXPECT_TRUE(animator.IsInState("Open"));

  animator.SetBool("isOpen", false);
  engine.Advance(kFrame + 0.1);
  ASSERT_TRUE(animator.IsInTransition());
  animator.Play("Open");
  EXPECT_TRUE(animator.IsInState("Open"));
  EXPECT_FALSE(animator.IsInTransition());
  // The conditions still hold, so the next frame begins closing again, from
  // the start.
  engine.Advance(kFrame + 0.45);
  EXPECT_TRUE(animator.IsInState("Open"));
  engine.Advance(0.05);
  EXPECT_TRUE(animator.IsInState("Closed"));
}

TEST_F(AnimatorTest, ZeroDurationsChainWithinOneFrameAndEveryConditionMustHold) {
  Animator& steps = scene().CreateObject("steps").AddComponent<Animator>();
  steps.AddBool("go");
  steps.AddBool("locked", true);
  for (const char* state : {"A", "B", "C"}) steps.AddState(state);
  steps.AddTransition("A", "B", {{"go", true}}, 0);
  steps.AddTransition("B", "C", {{"go", true}, {"locked", false}}, 0);
  // A ring of instant transitions while "go" is off: stepping must not hang.
  steps.AddTransition("C", "A", {{"go", false}}, 0);
  steps.AddTransition("A", "C", {{"go", false}}, 0);

  steps.SetBool("go", true);
  engine.Advance(kFrame);
  EXPECT_TRUE(steps.IsInState("B"));  // "locked" still holds it
  steps.Play("A");
  steps.SetBool("locked", false);
  engine.Advance(kFrame);
  EXPECT_TRUE(steps.IsInState("C"));  // through B in the same frame
  steps.SetBool("go", false);
  engine.Advance(kFrame);
  EXPECT_TRUE(steps.IsInState("A") || steps.IsInState("C")) << steps.currentStateName();
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  animator.SetBool("isopen", true);
  animator.SetBool("isopen", true);
  animator.Play("Opened");
  engine.Advance(0.5);
  EXPECT_TRUE(animator.IsInState("Closed"));
  EXPECT_FALSE(animator.GetBool("isOpen"));
  EXPECT_EQ(capture.Count("isopen"), 1);
  EXPECT_EQ(capture.Count("Opened"), 1);
}

TEST_F(AnimatorTest, ItStandsStillWhileItsObjectIsInactive) {
  animator.SetBool("isOpen", true);
  panel.SetActive(false);
  engine.Advance(1);
  EXPECT_TRUE(animator.IsInState("Closed"));
  EXPECT_FALSE(animator.IsInTransition());
}

}  // namespace
}  // namespace puntos::testing
