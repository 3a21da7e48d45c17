/*
 * Runs delayed calls and routines in time. Invoke stores a call in a map by id and puts a small
 * key on a heap ordered by due time; cancelling erases the map entry, and the leftover key is
 * dropped when it surfaces or in a cleanup. RunDue fires the due calls first, then resumes
 * routines whose wait is over. A routine that ends or is stopped is first only marked; Sweep frees
 * its frame once no pass or resume is under way.
 */
#include "platform/engine/Scheduler.h"

#include <algorithm>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/Logger.h"

namespace puntos {

namespace {
// Times are often authored as floats (1.2f / 30 is a hair above 0.04): a call
// due within a microsecond of now is due, so it does not slip a frame.
constexpr double kEpsilon = 1e-6;

// The standard heap functions keep the greatest element in front, so comparing by "later" puts the
// earliest call there.
bool Later(const auto& a, const auto& b) {
  if (a.due != b.due) return a.due > b.due;
  return a.seq > b.seq;
}
}  // namespace

Scheduler::~Scheduler() {
  for (auto& slot : routines_) {
    if (slot.handle) slot.handle.destroy();
  }
}

void Scheduler::Push(uint64_t id, double due) {
  heap_.push_back({due, nextSeq_++, id});
  std::push_heap(heap_.begin(), heap_.end(), [](const Key& a, const Key& b) { return Later(a, b); });
}

void Scheduler::Invoke(Component& target, std::string_view name, double delay, double period) {
  const uint64_t id = nextId_++;
  const double due = clock_.Now() + std::max(0.0, delay);
  // The token lets RunDue tell that the component is gone without touching the raw pointer.
  calls_.emplace(id, Call{&target, target.Token(), std::string(name), due, period});
  Push(id, due);
}

// The heap key stays behind. Ids are not reused, so it cannot match a later call.
void Scheduler::Cancel(const Component& target, std::string_view name) {
  std::erase_if(calls_, [&](const auto& kv) { return kv.second.target == &target && kv.second.name == name; });
}

void Scheduler::CancelAll(const Component& target) {
  std::erase_if(calls_, [&](const auto& kv) { return kv.second.target == &target; });
}

bool Scheduler::IsInvoking(const Component& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const auto& kv) {
    return kv.second.target == &target && kv.second.name == name && !kv.second.token.expired();
  });
}

bool Scheduler::IsInvoking(const Component& target) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const auto& kv) { return kv.second.target == &target && !kv.second.token.expired(); });
}

void Scheduler::Fire(Component& target, const ReceiverTable::Entry& entry) {
  try {
    entry.call(target, nullptr);
  } catch (const std::exception& e) {
    log_.Error("Exception in " + target.TypeName() + "." + entry.name + " (delayed call): " + e.what());
  } catch (...) {
    log_.Error("Exception in " + target.TypeName() + "." + entry.name + " (delayed call)");
  }
}

void Scheduler::RunDue() {
  const double now = clock_.Now();
  running_ = true;
  passSeq_ = nextSeq_;
  const auto later = [](const Key& a, const Key& b) { return Later(a, b); };
  // Held back until the loop ends. Pushed straight back, a key that is already due would surface
  // again at once and the loop would not finish.
  std::vector<Key> deferred;
  while (!heap_.empty() && heap_.front().due <= now + kEpsilon) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    const Key key = heap_.back();
    heap_.pop_back();
    auto it = calls_.find(key.id);
    if (it == calls_.end()) continue;  // cancelled
    if (key.seq >= passSeq_) {
      // Scheduled during this pass: next frame.
      deferred.push_back(key);
      continue;
    }
    Call& call = it->second;
    // The token comes first: once it has expired, `target` must not be dereferenced.
    if (call.token.expired() || call.target->destroyed()) {
      calls_.erase(it);
      continue;
    }
    // Taken out of the map entry, because a one-off call's entry is erased before Fire runs.
    Component& target = *call.target;
    const ReceiverTable::Entry* entry = target.receivers().Find(call.name);
    if (!entry || entry->arg != typeid(void)) {
      log_.Warning("Invoke: " + target.TypeName() + " has no receiver without argument named " + call.name);
      calls_.erase(it);
      continue;
    }
    if (call.period > 0) {
      // Re-queued before the call so that a CancelInvoke inside it wins; it
      // keeps its place among calls due at the same instant.
      call.due += call.period;
      // The old seq is below passSeq_, so the repeat may fire again in this pass; a new one would
      // defer it. With period 0.1, due 1.0 and now 1.25, it fires for 1.0, 1.1 and 1.2, and 1.3
      // stays queued.
      heap_.push_back({call.due, key.seq, key.id});
      std::push_heap(heap_.begin(), heap_.end(), later);
    } else {
      calls_.erase(it);
    }
    Fire(target, *entry);
  }
  for (const Key& key : deferred) {
    heap_.push_back(key);
    std::push_heap(heap_.begin(), heap_.end(), later);
  }
  // Heap entries of cancelled calls are dropped lazily; keep them bounded.
  if (heap_.size() > 64 && heap_.size() > 4 * calls_.size()) {
    std::erase_if(heap_, [&](const Key& k) { return !calls_.contains(k.id); });
    // Removing keys breaks the heap order, so it is rebuilt. With 10 live calls this happens above
    // 64 keys, with 20 above 80.
    std::make_heap(heap_.begin(), heap_.end(), later);
  }

  // Routines started during this pass already ran up to their first wait.
  const std::size_t count = routines_.size();
  // By index, since a resumed routine may start another and make the vector reallocate. It cannot
  // shrink meanwhile, as Sweep does nothing while running_ is set.
  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = routines_[i];
    if (slot.stopped) continue;
    if (slot.token.expired() || slot.owner->destroyed()) {
      slot.stopped = true;
      continue;
    }
    auto& wait = slot.handle.promise().wait;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::Kind::Seconds: ready = slot.wakeAt <= now + kEpsilon; break;
      case RoutineWait::Kind::Frame: ready = true; break;
      case RoutineWait::Kind::Until: {
        try {
          // An empty condition counts as met.
          ready = !wait.until || wait.until();
        } catch (const std::exception& e) {
          log_.Error("Exception in " + slot.owner->TypeName() + " routine condition: " + e.what());
          slot.stopped = true;
        }
        break;
      }
      case RoutineWait::Kind::None: ready = true; break;
    }
    if (ready && !slot.stopped && !Resume(routines_[i])) routines_[i].stopped = true;
  }
  // Cleared first, or Sweep would return without freeing anything.
  running_ = false;
  Sweep();
}

bool Scheduler::Resume(Slot& slot) {
  // `slot` may move if the routine starts another; keep what we need by value.
  Routine::Handle handle = slot.handle;
  Component* owner = slot.owner;
  // Clears the finished wait, so the one read after resume() was set by this run.
  handle.promise().wait = {};
  // A counter, not a flag: a routine may start another, and the inner return must not let Sweep
  // destroy the outer frame that is still running.
  ++resuming_;
  handle.resume();
  --resuming_;
  auto& promise = handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      log_.Error("Exception in " + owner->TypeName() + " routine: " + e.what());
    } catch (...) {
      log_.Error("Exception in " + owner->TypeName() + " routine");
    }
    return false;
  }
  if (handle.done()) return false;
  if (promise.wait.kind == RoutineWait::Kind::Seconds) {
    // Find the slot again: the vector may have grown during resume().
    for (auto& s : routines_) {
      // The wait counts from now, not from the previous wake time: a routine resumed at 1.02 that
      // waits 0.5 wakes at 1.52.
      if (s.handle == handle) s.wakeAt = clock_.Now() + promise.wait.seconds;
    }
  }
  return true;
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const RoutineId id{nextRoutine_++};
  // The slot is listed before the first run, so StopAll called from inside the routine finds it.
  routines_.push_back({id, &owner, owner.Token(), handle});
  const bool waiting = Resume(routines_.back());
  // Looked up by id, because the routine may have started others and moved the slots.
  for (auto& slot : routines_) {
    if (slot.id == id && !waiting) slot.stopped = true;
  }
  Sweep();
  return waiting ? id : RoutineId{};
}

void Scheduler::Stop(RoutineId id) {
  for (auto& slot : routines_) {
    if (slot.id == id) slot.stopped = true;
  }
  Sweep();
}

void Scheduler::StopAll(const Component& owner) {
  for (auto& slot : routines_) {
    if (slot.owner == &owner) slot.stopped = true;
  }
  Sweep();
}

std::size_t Scheduler::runningRoutines() const {
  return std::count_if(routines_.begin(), routines_.end(), [](const Slot& s) { return !s.stopped; });
}

void Scheduler::Sweep() {
  // A routine may be stopped from inside itself: its frame is destroyed only
  // once no routine is running.
  if (running_ || resuming_ > 0) return;
  std::vector<Slot> keep;
  keep.reserve(routines_.size());
  for (auto& slot : routines_) {
    if (slot.stopped) {
      slot.handle.destroy();
    } else {
      keep.push_back(slot);
    }
  }
  routines_ = std::move(keep);
}

}  // namespace puntos
