/*
 * Drives an Animator by changing its parameters and letting the engine's frames pass, then reads
 * back its state, its transition and its time. One fixture has a panel that opens and closes, for
 * the rules of transitions; the other has states with lengths, for the time spent in a state. A
 * changed parameter takes effect on the next frame, so the tests advance one frame to begin a
 * transition and then the time it should take. Mistaken names and layers are checked through the
 * fixture's captured log.
 */
#include "platform/ui/Animator.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// The extra frame added in the tests below: it sees the new parameter and begins the transition,
// but does not yet count towards its duration.
constexpr double kFrame = 1.0 / 60;

// A panel's animator: "Closed" and "Open", opening in 0.25 s and closing in
// 0.5 s, driven by "isOpen".
class AnimatorTest : public UiTest {
 protected:
  AnimatorTest() {
    animator.AddBool("isOpen");
    // Added first, and the state the animator is in without any Play.
    animator.AddState("Closed");
    animator.AddState("Open");
    animator.AddTransition("Closed", "Open", {{"isOpen", true}}, 0.25);
    animator.AddTransition("Open", "Closed", {{"isOpen", false}}, 0.5);
  }
  // Must be declared before animator, whose initialiser uses it. Both are ready before the
  // constructor's body adds the states.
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
  // 0.2 of 0.25 s is 0.8; the frame that began the transition added nothing.
  EXPECT_NEAR(animator.transitionProgress(), 0.8, 1e-6);
  engine.Advance(0.05);
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_FALSE(animator.IsInTransition());

  animator.SetBool("isOpen", false);
  // One frame to begin, then 0.45 of the 0.5 s, so "Open" is still current. The next 0.05 s
  // completes it.
  engine.Advance(kFrame + 0.45);
  EXPECT_TRUE(animator.IsInState("Open"));
  engine.Advance(0.05);
  EXPECT_TRUE(animator.IsInState("Closed"));
}

TEST_F(AnimatorTest, ABegunTransitionRunsToItsEnd) {
  animator.SetBool("isOpen", true);
  engine.Advance(kFrame + 0.1);
  // Turned off in mid-transition, at 0.1 of 0.25 s. The transition is not broken off; the
  // remaining 0.15 s takes it to "Open".
  animator.SetBool("isOpen", false);
  engine.Advance(0.15);
  // It arrived in "Open" and at once began closing.
  EXPECT_EQ(animator.currentStateName(), "Open");
  EXPECT_EQ(animator.nextStateName(), "Closed");
}

TEST_F(AnimatorTest, SpeedScalesTheTimeTransitionsSee) {
  // The transition lasts 0.25 s of animator time. At speed 2 that is 0.125 s of engine time,
  // between 0.1 and 0.15; at speed 0.5 it is 0.5 s, so it is still closed at 0.45.
  const struct {
    float speed;
    double closedUntil, openBy;
  } cases[] = {{2, 0.1, 0.15}, {0.5, 0.45, 0.5}};
  for (const auto& c : cases) {
    // The case before ended in "Open", so each one starts again from "Closed".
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
  // Holds from the start too, since "go" is off; "go" is therefore switched on before the first
  // frame, or the animator would leave "A" for "C".
  steps.AddTransition("A", "C", {{"go", false}}, 0);

  steps.SetBool("go", true);
  engine.Advance(kFrame);
  EXPECT_TRUE(steps.IsInState("B"));  // "locked" still holds it
  // Back to the start, so that both transitions have to happen in the one frame that follows.
  steps.Play("A");
  steps.SetBool("locked", false);
  engine.Advance(kFrame);
  EXPECT_TRUE(steps.IsInState("C"));  // through B in the same frame
  steps.SetBool("go", false);
  engine.Advance(kFrame);
  // With "go" off, "A" and "C" lead to each other and neither is a resting place. The test accepts
  // either one and mainly requires that the frame ends.
  EXPECT_TRUE(steps.IsInState("A") || steps.IsInState("C")) << steps.currentStateName();
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  // Differs from "isOpen" only in case, so it is an unknown name. Set twice, it must be logged
  // once.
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
  // Switched off before a frame has seen the parameter, so no transition can have begun.
  panel.SetActive(false);
  engine.Advance(1);
  EXPECT_TRUE(animator.IsInState("Closed"));
  EXPECT_FALSE(animator.IsInTransition());
}

// A walk cycle of 2 s that loops and a jump of 1 s played once.
class AnimatorTimeTest : public UiTest {
 protected:
  // The number after a state's name is its length in seconds, and false marks a state that does
  // not loop. "Pose" gets no length, for the case of a state without motion.
  AnimatorTimeTest() {
    animator.AddBool("jump");
    animator.AddState("Walk", 2);
    animator.AddState("Jump", 1, false);
    animator.AddState("Pose");
    animator.AddTransition("Walk", "Jump", {{"jump", true}}, 0.5);
  }
  Animator& animator = scene().CreateObject("hero").AddComponent<Animator>();
};

TEST_F(AnimatorTimeTest, TheTimeInAStateRunsWithSpeedLoopsAndStopsAtTheEndOfAOneShot) {
  EXPECT_DOUBLE_EQ(animator.stateLength("Walk"), 2);
  EXPECT_DOUBLE_EQ(animator.stateLength("Jump"), 1);
  EXPECT_DOUBLE_EQ(animator.currentStateLength(), 2);
  engine.Advance(1);
  EXPECT_NEAR(animator.normalizedTime(), 0.5, 1e-6);
  animator.speed = 2;
  engine.Advance(1);  // two more seconds of animator time
  // 1 s at speed 1 plus 1 s at speed 2 makes 3 s. Divided by the length of 2 s that is 1.5 rounds,
  // and cycle() gives the part within the round, 0.5.
  EXPECT_NEAR(animator.stateTime(), 3, 1e-6);
  EXPECT_NEAR(animator.normalizedTime(), 1.5, 1e-6) << "a loop counts its rounds";
  EXPECT_NEAR(animator.cycle(), 0.5, 1e-6);
  // A negative speed does not run backwards: the time stays at 3.
  animator.speed = -1;  // holds
  engine.Advance(1);
  EXPECT_NEAR(animator.stateTime(), 3, 1e-6);

  animator.speed = 1;
  animator.Play("Jump");
  // Half a second more than the jump lasts, so its time must stop at the end.
  engine.Advance(1.5);
  EXPECT_DOUBLE_EQ(animator.normalizedTime(), 1) << "a one-shot stays on its last pose";
  EXPECT_DOUBLE_EQ(animator.cycle(), 1);
  animator.Play("Pose");
  engine.Advance(1);
  EXPECT_DOUBLE_EQ(animator.normalizedTime(), 0) << "a state without motion";
}

TEST_F(AnimatorTimeTest, PlayStartsAtAPointOfTheStatesLength) {
  // The starting point is a fraction of the state's length: 0.25 of the 2 s walk is 0.5 s. Below
  // zero it becomes 0. Past the end a loop keeps its rounds, 1.5 giving 3 s, while the one-shot
  // stops at 1.
  const struct {
    const char* state;
    double at, stateTime, normalized;
  } cases[] = {
      {"Walk", 0.25, 0.5, 0.25}, {"Walk", 0, 0, 0},   {"Walk", -3, 0, 0},
      {"Walk", 1.5, 3, 1.5},     {"Jump", 1.5, 1, 1}, {"Jump", 0.4, 0.4, 0.4},
  };
  for (const auto& c : cases) {
    animator.Play(c.state, 0, c.at);
    EXPECT_TRUE(animator.IsInState(c.state));
    EXPECT_NEAR(animator.stateTime(), c.stateTime, 1e-9) << c.state << " at " << c.at;
    EXPECT_NEAR(animator.normalizedTime(), c.normalized, 1e-9) << c.state << " at " << c.at;
  }
  // One layer only: another is refused and changes nothing.
  animator.Play("Walk", 1, 0.5);
  EXPECT_TRUE(animator.IsInState("Jump"));
  EXPECT_EQ(capture.Count("layer"), 1);
  EXPECT_DOUBLE_EQ(animator.stateLength("Run"), 0);
  EXPECT_EQ(capture.Count("Run"), 1);
}

TEST_F(AnimatorTimeTest, AStateReachedByATransitionStartsWhenTheTransitionEnds) {
  // Starts 1 s into the walk. After 0.3 s more the time must be past 1.3, which fails if the old
  // state froze during the transition.
  animator.Play("Walk", 0, 0.5);
  animator.SetBool("jump", true);
  engine.Advance(kFrame);
  ASSERT_TRUE(animator.IsInTransition());
  engine.Advance(0.3);
  EXPECT_GT(animator.stateTime(), 1.3) << "the old state keeps moving during the transition";
  // The missing 0.2 s of the 0.5 s transition, plus a frame of slack.
  engine.Advance(0.2 + kFrame);
  ASSERT_TRUE(animator.IsInState("Jump"));
  // At most one frame old. Counted from the beginning of the transition it would be about half a
  // second.
  EXPECT_LT(animator.stateTime(), kFrame + 1e-6);
}

}  // namespace
}  // namespace puntos::testing
