#pragma once
// Shared pieces of the engine tests: an engine on a manual clock with its log
// captured, and a component that records what happens to it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace puntos::testing {

// Every test component appends "<label>.<event>" here.
using Journal = std::vector<std::string>;

class Recorder : public ComponentOf<Recorder> {
 public:
  Recorder(Journal* journal, std::string label) : journal_(journal), label_(std::move(label)) {
    receive("Ping", &Recorder::Ping);
    receive("Number", &Recorder::Number);
    receive("Tick", &Recorder::Tick);
  }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { Note("Ping"); }
  void Number(int n) { Note("Number" + std::to_string(n)); }
  void Tick() { Note("Tick"); }

  void Note(const std::string& what) {
    if (journal_) journal_->push_back(label_ + "." + what);
  }
  // Ignores per-frame updates, which most tests do not look at.
  void SetQuietUpdates() { quietUpdates_ = true; }

  Journal* journal_;
  std::string label_;
  bool quietUpdates_ = false;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() : capture(engine.logger()) {}

  Scene& scene() { return engine.scene(); }
  // The journal without "Update" entries.
  Journal Events() const {
    Journal out;
    for (const auto& e : journal) {
      if (!e.ends_with(".Update")) out.push_back(e);
    }
    return out;
  }

  // Declared in this order so that OnDestroy can still write the journal
  // while the engine goes.
  Journal journal;
  Engine engine;
  LogCapture capture;
};

}  // namespace puntos::testing
