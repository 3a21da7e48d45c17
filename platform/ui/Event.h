#pragma once
// A list of listeners that a widget calls when something happens to it:
// Button::onClick, Toggle::onValueChanged, ...
//
// Listeners run in the order they were added. Invoke works on a snapshot, so
// a listener may add or remove listeners while it runs: one added then waits
// for the next Invoke, one removed is not called any more. An exception thrown
// by a listener stops the Invoke and goes to the caller (pointer callbacks log
// it at their boundary).
//
// Listeners belong to the instance they were added to: copying an Event (a
// template copy of its widget) gives an empty list, so that a copy never calls
// into the template's listeners. Components that want listeners on every copy
// add them in Awake or Start.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace puntos {

// Names one listener of one Event, for RemoveListener.
struct ListenerId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(ListenerId, ListenerId) = default;
};

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) {
    RemoveAllListeners();
    return *this;
  }

  ListenerId AddListener(Listener listener) {
    auto entry = std::make_shared<Entry>(Entry{{++lastId_}, std::move(listener)});
    entries_.push_back(entry);
    return entry->id;
  }

  // Returns whether the listener was there.
  bool RemoveListener(ListenerId id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->id == id) {
        (*it)->removed = true;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  void RemoveAllListeners() {
    for (auto& e : entries_) e->removed = true;
    entries_.clear();
  }

  std::size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    const auto snapshot = entries_;
    for (const auto& e : snapshot) {
      if (!e->removed && e->listener) e->listener(args...);
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener listener;
    bool removed = false;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
  uint64_t lastId_ = 0;
};

}  // namespace puntos
