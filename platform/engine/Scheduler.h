#pragma once
// Calls in time: delayed and repeating calls of a component's receivers by
// name, and timed routines. One scheduler per engine, run on the main thread
// between frames (Engine::Step).
//
// Order: due calls run in due order; calls due at the same instant run in the
// order they were scheduled. A call scheduled while the scheduler runs waits
// for the next frame, even with delay 0. A repeating call whose period is
// shorter than the frame catches up, calling once per period that passed. A
// call whose component is gone is dropped silently; one whose receiver is
// missing is logged once and dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Message.h"
#include "platform/engine/Routine.h"

namespace puntos {

class Clock;
class Component;
class Logger;

class Scheduler {
 public:
  Scheduler(const Clock& clock, Logger& log) : clock_(clock), log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls `name` on `target` after `delay` seconds, then every `period`
  // seconds when period > 0.
  void Invoke(Component& target, std::string_view name, double delay, double period = 0);
  void Cancel(const Component& target, std::string_view name);
  void CancelAll(const Component& target);
  bool IsInvoking(const Component& target, std::string_view name) const;
  bool IsInvoking(const Component& target) const;
  std::size_t pendingCalls() const { return calls_.size(); }

  // Runs the routine at once up to its first wait; returns an empty id when it
  // finished (or threw) without waiting.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);
  std::size_t runningRoutines() const;

  // Runs every call that is due, then resumes every routine whose wait is over.
  void RunDue();

 private:
  struct Call {
    Component* target;
    std::weak_ptr<void> token;
    std::string name;
    double due;
    double period;
  };
  struct Key {
    double due;
    uint64_t seq;
    uint64_t id;
  };
  struct Slot {
    RoutineId id;
    Component* owner;
    std::weak_ptr<void> token;
    Routine::Handle handle;
    double wakeAt = 0;
    bool stopped = false;
  };

  void Push(uint64_t id, double due);
  void Fire(Component& target, const ReceiverTable::Entry& entry);
  // Resumes one routine; returns false when it is over.
  bool Resume(Slot& slot);
  void Sweep();

  const Clock& clock_;
  Logger& log_;
  uint64_t nextSeq_ = 1;
  uint64_t nextId_ = 1;
  std::vector<Key> heap_;
  std::unordered_map<uint64_t, Call> calls_;
  std::vector<Slot> routines_;
  uint64_t nextRoutine_ = 1;
  bool running_ = false;
  int resuming_ = 0;
  uint64_t passSeq_ = 0;  // calls scheduled at or after this wait for the next pass
};

}  // namespace puntos
