#pragma once
// Analytics: named events with optional text data, as the game reports them
// ("Dificultad Facil", "NivelDesafio" with its "NivelId" ...). The engine
// service `Analytics` forwards every event to one sink: JSON lines appended
// to a file in the data folder in the app, an in-memory list in tests. With
// no sink set, events are kept in memory, so nothing is lost silently in a
// test that forgot to set one.

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace puntos {

class Logger;

struct AnalyticsEvent {
  std::string name;
  std::map<std::string, std::string> data;
  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void Record(const AnalyticsEvent& event) = 0;
};

// Keeps every event, for tests and as the default.
class MemoryAnalytics final : public AnalyticsSink {
 public:
  void Record(const AnalyticsEvent& event) override { events.push_back(event); }
  std::vector<AnalyticsEvent> events;
};

// Appends one JSON object per line: {"time":...,"event":"...","data":{...}}.
// Values are escaped as JSON strings, so any text is safe to record. A file
// that cannot be opened or written is logged once; the game goes on.
class JsonLinesAnalytics final : public AnalyticsSink {
 public:
  JsonLinesAnalytics(std::filesystem::path file, Logger& log);
  void Record(const AnalyticsEvent& event) override;
  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  Logger& log_;
  std::ofstream out_;
  bool failed_ = false;
};

// The engine's analytics service: engine.Service<Analytics>().
class Analytics {
 public:
  Analytics() : sink_(std::make_shared<MemoryAnalytics>()) {}
  void SetSink(std::shared_ptr<AnalyticsSink> sink) { sink_ = std::move(sink); }
  AnalyticsSink& sink() { return *sink_; }

  void CustomEvent(std::string name, std::map<std::string, std::string> data = {}) {
    sink_->Record({std::move(name), std::move(data)});
  }
  // The events kept while the sink is the in-memory one (tests).
  const std::vector<AnalyticsEvent>* remembered() const {
    auto* memory = dynamic_cast<MemoryAnalytics*>(sink_.get());
    return memory ? &memory->events : nullptr;
  }

 private:
  std::shared_ptr<AnalyticsSink> sink_;
};

}  // namespace puntos
