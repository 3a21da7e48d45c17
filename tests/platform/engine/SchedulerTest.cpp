/*
 * Checks calls scheduled by name on a component: their order, repetition, cancelling and failures.
 * Timed registers its methods under names with receive(), Invoke and InvokeRepeating queue such a
 * name with a delay, and the engine runs what has fallen due in each frame. The stamp in the
 * journal is the time of the frame that ran the call, which can be later than the time it was due.
 * The second argument of Advance is the frame rate, so it decides how far apart the two can lie.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Counts its calls and stamps them with the engine time.
struct Timed : ComponentOf<Timed> {
  explicit Timed(Journal* j, std::string l = "t") : journal(j), label(std::move(l)) {
    receive("Fire", &Timed::Fire);
    receive("Other", &Timed::Other);
    receive("Stop", &Timed::Stop);
    receive("Again", &Timed::Again);
    receive("Boom", &Timed::Boom);
    receive("WithArg", &Timed::WithArg);
  }
  void Fire() { Note("Fire"); }
  void Other() { Note("Other"); }
  void Stop() {
    Note("Stop");
    CancelInvoke("Fire");
  }
  void Again() {
    Note("Again");
    // Even with no delay this does not run within the current round of calls; it waits for the
    // next frame.
    Invoke("Fire", 0);
  }
  void Boom() { throw std::runtime_error("kaput"); }
  void WithArg(int) {}
  void Note(const std::string& what) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "@%.2f", engine().clock().Now());
    journal->push_back(label + "." + what + stamp);
  }
  Journal* journal;
  std::string label;
};

class SchedulerTest : public EngineTest {
 protected:
  Timed& Make(std::string label = "t") { return scene().CreateObject(label).AddComponent<Timed>(&journal, label); }
};

TEST_F(SchedulerTest, DelayedCallsRunInDueOrderAndTiesInScheduleOrder) {
  Timed& t = Make();
  t.Invoke("Other", 0.5);
  t.Invoke("Fire", 0.2);
  t.Invoke("Stop", 0.5);  // same instant as Other, scheduled after it
  EXPECT_TRUE(t.IsInvoking("Fire"));
  engine.Advance(1.0, 10);
  EXPECT_EQ(journal, (Journal{"t.Fire@0.20", "t.Other@0.50", "t.Stop@0.50"}));
  EXPECT_FALSE(t.IsInvoking());
}

TEST_F(SchedulerTest, RepeatingCallsKeepTheirPeriodAndCatchUpWithinLongFrames) {
  Timed& t = Make();
  t.InvokeRepeating("Fire", 0.1, 0.25);
  // Due times are 0.1, 0.35 and 0.6, and the second is run by the frame at 0.4. The period counts
  // from the due time, not from the late run; otherwise the third call would miss the frame at
  // 0.6.
  engine.Advance(0.6, 10);
  EXPECT_EQ(journal, (Journal{"t.Fire@0.10", "t.Fire@0.40", "t.Fire@0.60"}));
  journal.clear();
  // A frame of one second holds four periods.
  engine.Advance(1.0, 1);
  // From 0.6 to 1.6 the calls due are those of 0.85, 1.1, 1.35 and 1.6.
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(SchedulerTest, CancelByNameCancelAllAndCancelFromInsideTheCall) {
  Timed& t = Make();
  t.InvokeRepeating("Fire", 0, 0.1);
  t.Invoke("Other", 0.05);
  t.Invoke("Stop", 0.25);
  // Frames last 0.05. The first runs Fire, due at 0, before Other, due at 0.05; Stop at 0.25 then
  // cancels Fire ahead of its call at 0.3.
  engine.Advance(0.5, 20);
  EXPECT_EQ(journal, (Journal{"t.Fire@0.05", "t.Other@0.05", "t.Fire@0.10", "t.Fire@0.20", "t.Stop@0.25"}));
  EXPECT_FALSE(t.IsInvoking("Fire"));

  journal.clear();
  t.InvokeRepeating("Fire", 0.1, 0.1);
  t.Invoke("Other", 0.1);
  t.CancelInvoke();
  engine.Advance(0.5, 20);
  EXPECT_TRUE(journal.empty());
}

TEST_F(SchedulerTest, ACallScheduledWhileCallsRunWaitsForTheNextFrame) {
  Timed& t = Make();
  t.Invoke("Again", 0.1);
  engine.Advance(0.1, 10);
  EXPECT_EQ(journal, Journal{"t.Again@0.10"});
  engine.Advance(0.1, 10);
  EXPECT_EQ(journal, (Journal{"t.Again@0.10", "t.Fire@0.20"}));
}

TEST_F(SchedulerTest, CallsToDestroyedComponentsAreDropped) {
  Timed& t = Make();
  t.Invoke("Fire", 0.2);
  t.InvokeRepeating("Other", 0.1, 0.1);
  scene().Destroy(t.owner());
  engine.Advance(1.0, 10);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(engine.scheduler().pendingCalls(), 0u);
  // Dropping the calls is silent: a vanished target does not count as a missing receiver.
  EXPECT_TRUE(capture.Lines().empty());
}

// Differs from routines, which end when their object is deactivated.
TEST_F(SchedulerTest, CallsStillRunOnAnInactiveObject) {
  Timed& t = Make();
  t.Invoke("Fire", 0.1);
  t.owner().SetActive(false);
  engine.Advance(0.2, 10);
  EXPECT_EQ(journal, Journal{"t.Fire@0.10"});
}

TEST_F(SchedulerTest, ThrowingOrMissingReceiversAreLoggedOnceAndOthersGoOn) {
  Timed& t = Make();
  Timed& u = Make("u");
  t.Invoke("Boom", 0.1);
  // Falls due again and again during the second played below, yet must leave a single log line.
  t.InvokeRepeating("Missing", 0.1, 0.1);
  // WithArg is registered but takes an int, which a scheduled call does not supply.
  t.Invoke("WithArg", 0.1);
  u.Invoke("Fire", 0.1);
  engine.Advance(1.0, 10);
  EXPECT_EQ(journal, Journal{"u.Fire@0.10"});
  EXPECT_EQ(capture.Count("kaput"), 1);
  EXPECT_EQ(capture.Count("Missing"), 1);
  EXPECT_EQ(capture.Count("WithArg"), 1);
}

TEST_F(SchedulerTest, TwoEnginesKeepTheirOwnTime) {
  Engine other;
  Timed& mine = Make();
  // Both components write to the same journal, so the label tells which engine ran the call.
  Timed& theirs = other.scene().CreateObject("o").AddComponent<Timed>(&journal, "other");
  mine.Invoke("Fire", 0.5);
  theirs.Invoke("Fire", 0.5);
  engine.Advance(1.0, 10);
  EXPECT_EQ(journal, Journal{"t.Fire@0.50"});
  other.Advance(0.5, 10);
  EXPECT_EQ(journal.back(), "other.Fire@0.50");
}

}  // namespace
}  // namespace puntos::testing
