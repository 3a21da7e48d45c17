/*
 * Checks how coroutines started on a component are resumed, stopped and reported by the engine's
 * scheduler. Walker's routines append time-stamped notes to the journal the test reads, so an
 * expectation can fix both what ran and in which frame. A routine runs up to its first co_await
 * inside StartRoutine; after that it moves on only as the engine is stepped. Advance(0.5, 10)
 * plays half a second in frames of 0.1, while a plain Step() runs a frame without moving the
 * clock.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

struct Walker : ComponentOf<Walker> {
  explicit Walker(Journal* j) : journal(j) {}
  void Note(const std::string& what) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "@%.2f", engine().clock().Now());
    journal->push_back(what + stamp);
  }
  Routine Steps() {
    Note("begin");
    co_await Wait(0.3);
    Note("waited");
    co_await NextFrame();
    Note("frame");
    co_await WaitUntil([this] { return flag; });
    Note("flag");
  }
  Routine Forever() {
    for (;;) {
      Note("tick");
      co_await Wait(0.1);
    }
  }
  Routine Throws() {
    co_await Wait(0.1);
    throw std::runtime_error("routine broke");
  }
  // Stopping from inside does not cut the running body short: it goes on to its next co_await and
  // is not resumed from there.
  Routine StopsItself() {
    Note("once");
    co_await Wait(0.1);
    StopAllRoutines();
    Note("still runs to its next wait");
    co_await Wait(0.1);
    Note("never");
  }
  Journal* journal;
  bool flag = false;
};

class RoutineTest : public EngineTest {
 protected:
  Walker& walker = scene().CreateObject("w").AddComponent<Walker>(&journal);
};

TEST_F(RoutineTest, WaitsForSecondsFramesAndConditions) {
  walker.StartRoutine(walker.Steps());
  EXPECT_EQ(journal, Journal{"begin@0.00"});
  // The 0.3 wait ends in the third frame, NextFrame() resumes in the fourth at 0.4, and the fifth
  // leaves the routine waiting on flag.
  engine.Advance(0.5, 10);
  EXPECT_EQ(journal, (Journal{"begin@0.00", "waited@0.30", "frame@0.40"}));
  walker.flag = true;
  engine.Step();
  EXPECT_EQ(journal.back(), "flag@0.50");
  EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(RoutineTest, StopsWhenStoppedDestroyedOrDeactivated) {
  struct Case {
    const char* name;
    std::function<void(RoutineId)> stop;
  };
  const std::vector<Case> cases = {
      {"stop by id", [&](RoutineId id) { walker.StopRoutine(id); }},
      {"stop all", [&](RoutineId) { walker.StopAllRoutines(); }},
      {"deactivate", [&](RoutineId) { walker.owner().SetActive(false); }},
  };
  for (const auto& c : cases) {
    walker.owner().SetActive(true);
    journal.clear();
    const RoutineId id = walker.StartRoutine(walker.Forever());
    // The tick made inside StartRoutine plus those at 0.1 and 0.2 give the three entries expected
    // below; a tick after the stop would be a fourth.
    engine.Advance(0.2, 10);
    c.stop(id);
    engine.Advance(0.5, 10);
    EXPECT_EQ(journal.size(), 3u) << c.name;
    EXPECT_EQ(engine.scheduler().runningRoutines(), 0u) << c.name;
  }
  // The last case left the object inactive, and a routine cannot start there.
  walker.owner().SetActive(true);
  walker.StartRoutine(walker.Forever());
  scene().Destroy(walker.owner());
  engine.Advance(0.5, 10);
  EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineEndsWithOneLogLine) {
  walker.StartRoutine(walker.Throws());
  walker.StartRoutine(walker.Forever());
  engine.Advance(0.5, 10);
  EXPECT_EQ(capture.Count("routine broke"), 1);
  EXPECT_EQ(engine.scheduler().runningRoutines(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  walker.StartRoutine(walker.StopsItself());
  engine.Advance(0.5, 10);
  EXPECT_EQ(journal, (Journal{"once@0.00", "still runs to its next wait@0.10"}));
  EXPECT_EQ(engine.scheduler().runningRoutines(), 0u);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
  walker.owner().SetActive(false);
  EXPECT_FALSE(walker.StartRoutine(walker.Forever()));
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
}  // namespace puntos::testing
