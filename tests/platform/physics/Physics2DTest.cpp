/*
 * Runs a real Engine on a hand-driven clock and checks the fixed-rate physics step, the trigger
 * callbacks and the overlap of shapes. Components made for the tests record what the engine calls:
 * one counts fixed steps, the other appends a line for each trigger callback. The trigger tests
 * share a fixture with a box zone and a distant ball, move the ball between steps and compare the
 * lines logged since the last look. The overlap test skips stepping and asks the colliders
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RigidBody2D.h"

namespace puntos {
namespace {

// Counts calls of FixedUpdate. The tests set steps back to 0 before each measurement.
struct StepCounter : ComponentOf<StepCounter> {
  void FixedUpdate() override { ++steps; }
  int steps = 0;
};

TEST(Physics2DStepTest, StepsKeepTheirOwnRateAndCatchUpAfterALongFrame) {
  Engine engine;
  auto& counter = engine.scene().CreateObject("o").AddComponent<StepCounter>();
  engine.Step();  // Start
  struct Case {
    const char* what;
    double seconds;
    int fps;
    int steps;
  };
  // Fifty steps a second means a step of 0.02 s, whatever the frame rate. At 20 fps a 50 ms frame
  // covers two and a half steps, so the remainder must carry over; at 200 fps a step falls due
  // about every fourth frame.
  for (const Case& c : {Case{"one second at 60 fps", 1, 60, 50}, Case{"one second at 20 fps", 1, 20, 50},
                        Case{"one second at 200 fps", 1, 200, 50}}) {
    counter.steps = 0;
    engine.Advance(c.seconds, c.fps);
    EXPECT_EQ(counter.steps, c.steps) << c.what;
  }
  counter.steps = 0;
  // One single frame of 0.1 s: 0.1 / 0.02 = 5 steps.
  engine.manualClock()->Advance(0.1);
  engine.Step();
  EXPECT_EQ(counter.steps, 5);  // a 100 ms frame is followed by five steps
  counter.steps = 0;
  engine.manualClock()->Advance(10);
  engine.Step();
  // A third of a second holds 16.67 steps of 0.02 s, so 16 or 17 run, depending on the time left
  // over from before. Without the limit it would be 500.
  EXPECT_LE(counter.steps, 17);  // a stall counts as a third of a second at most
  EXPECT_GE(counter.steps, 16);
}

TEST(Physics2DStepTest, RigidBodiesMoveOnTheStepNotTheFrame) {
  Engine engine;
  engine.physics().fixedDeltaTime = 0.1;
  auto& body = engine.scene().CreateObject("b").AddComponent<RigidBody2D>();
  body.gravityScale = 0;
  body.velocity = {1, 0};
  engine.Step();
  // Five frames of 10 ms, against a step of 100 ms.
  engine.Advance(0.05, 100);  // half a step: nothing moves yet
  EXPECT_EQ(body.transform().position().x, 0);
  engine.Advance(0.05, 100);
  // One step at 1 unit per second for 0.1 s.
  EXPECT_NEAR(body.transform().position().x, 0.1f, 1e-5f);
}

// Writes "<label>.<Enter|Stay|Exit>:<other object>" for each trigger callback.
struct TriggerLog : ComponentOf<TriggerLog> {
  // Keeps a pointer, not a copy: the logs of several objects write to one vector, so the order of
  // callbacks across objects can be checked.
  TriggerLog(std::vector<std::string>* l, std::string n) : log(l), label(std::move(n)) {}
  void OnTriggerEnter2D(Collider2D& o) override { log->push_back(label + ".Enter:" + o.owner().name()); }
  void OnTriggerStay2D(Collider2D& o) override { log->push_back(label + ".Stay:" + o.owner().name()); }
  void OnTriggerExit2D(Collider2D& o) override { log->push_back(label + ".Exit:" + o.owner().name()); }
  std::vector<std::string>* log;
  std::string label;
};

// A 2 x 2 trigger box at the origin, whose right edge is at x = 1, and a circle of radius 0.5 that
// starts far off at x = 5. They touch when the circle's centre is at 1.5, so the tests use 1.4 for
// contact and 1.6 for none.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() {
    engine.physics().fixedDeltaTime = 0.1;
    SceneObject& z = engine.scene().CreateObject("zone");
    zone = &z.AddComponent<BoxCollider2D>();
    zone->size = {2, 2};
    zone->isTrigger = true;
    z.AddComponent<TriggerLog>(&log, "zone");
    SceneObject& b = engine.scene().CreateObject("ball");
    ball = &b.AddComponent<CircleCollider2D>();
    b.AddComponent<TriggerLog>(&log, "ball");
    b.transform().localPosition = {5, 0, 0};
    engine.Step();
  }
  // One frame of 0.1 s, equal to fixedDeltaTime, so each call runs one physics step.
  void PhysicsStep() { engine.Advance(0.1, 10); }
  // Empties the log as it returns it, so the next check sees only newer callbacks.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  Engine engine;
  std::vector<std::string> log;
  BoxCollider2D* zone = nullptr;
  CircleCollider2D* ball = nullptr;
};

TEST_F(TriggerTest, EnterStayExitReachBothObjects) {
  PhysicsStep();
  EXPECT_TRUE(Take().empty());
  ball->transform().localPosition = {1.4f, 0, 0};  // the circle's edge crosses the box's
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Enter:ball", "ball.Enter:zone"}));
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Stay:ball", "ball.Stay:zone"}));
  ball->transform().localPosition = {1.6f, 0, 0};
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Exit:ball", "ball.Exit:zone"}));
  PhysicsStep();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, SwitchingASideOffEndsTheContactAndOnlyTriggersCount) {
  ball->transform().localPosition = {0, 0, 0};
  PhysicsStep();
  // Drops the Enter lines; the test is about what follows.
  Take();
  // Disabling the collider ends the contact, yet the ball's object is still active and hears its
  // own Exit.
  ball->SetEnabled(false);
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Exit:ball", "ball.Exit:zone"}));
  ball->SetEnabled(true);
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Enter:ball", "ball.Enter:zone"}));
  ball->owner().SetActive(false);
  PhysicsStep();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Exit:ball"}));  // the inactive side hears nothing
  ball->owner().SetActive(true);
  // The ball is active again and still overlaps the zone, so with isTrigger left on this step
  // would log an Enter.
  zone->isTrigger = false;  // two solid shapes report no contact
  PhysicsStep();
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, AFallingBodyEntersATriggerBelowIt) {
  SceneObject& drop = engine.scene().CreateObject("drop");
  drop.transform().localPosition = {0, 3, 0};
  drop.AddComponent<CircleCollider2D>().radius = 0.25f;
  drop.AddComponent<RigidBody2D>();
  engine.Step();
  int stepsToEnter = 0;
  // The ball stays at x = 5, so the first line can only come from the falling body. The limit of
  // 50 turns a body that never arrives into a failed check instead of an endless loop.
  while (log.empty() && stepsToEnter < 50) {
    PhysicsStep();
    ++stepsToEnter;
  }
  // One line, not two: "drop" carries no TriggerLog.
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone.Enter:drop"}));
  // It must fall 1.75 to touch the box: about 0.6 s under gravity.
  EXPECT_GE(stepsToEnter, 5);
  // Six steps of 0.1 s are expected; one either way allows for the coarse step.
  EXPECT_LE(stepsToEnter, 7);
}

TEST(ColliderOverlapTest, ShapesOverlapByTheirWorldPlacement) {
  Engine engine;
  auto& a = engine.scene().CreateObject("a").AddComponent<BoxCollider2D>();
  auto& b = engine.scene().CreateObject("b").AddComponent<BoxCollider2D>();
  auto& c = engine.scene().CreateObject("c").AddComponent<CircleCollider2D>();
  // The turned box reaches half its diagonal, 0.707, so 0.5 + 0.707 = 1.207 just passes the
  // distance of 1.2. The circle at (0.9, 0.9) is 0.566 from the corner (0.5, 0.5): too far for
  // radius 0.5, near enough for 0.5 x 1.2 = 0.6.
  struct Case {
    const char* what;
    Vec3 bPos;
    float bTurn;
    Vec3 cPos;
    float cScale;
    bool ab, ac;
  };
  // Unit boxes; the circle has radius 0.5 before scaling.
  for (const Case& k : {
           Case{"apart", {1.2f, 0, 0}, 0, {0, 1.2f, 0}, 1, false, false},
           Case{"touching edges", {1, 0, 0}, 0, {0, 1, 0}, 1, true, true},
           Case{"turned box reaches further", {1.2f, 0, 0}, 45, {0.9f, 0.9f, 0}, 1, true, false},
           Case{"scaled circle reaches the corner", {3, 3, 0}, 0, {0.9f, 0.9f, 0}, 1.2f, false, true},
       }) {
    // The same three objects serve every case, so each one sets position, turn and scale anew.
    b.transform().localPosition = k.bPos;
    b.transform().localRotation.z = k.bTurn;
    c.transform().localPosition = k.cPos;
    c.transform().localScale = {k.cScale, k.cScale, 1};
    // Asked from both sides, since the answer must not depend on which shape is the caller.
    EXPECT_EQ(a.Overlaps(b), k.ab) << k.what;
    EXPECT_EQ(b.Overlaps(a), k.ab) << k.what;
    EXPECT_EQ(a.Overlaps(c), k.ac) << k.what;
    EXPECT_EQ(c.Overlaps(a), k.ac) << k.what;
  }
}

}  // namespace
}  // namespace puntos
