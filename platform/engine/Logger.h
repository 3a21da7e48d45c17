#pragma once
// One logger per engine: every event is one short line. The sink is
// replaceable so that tests can capture the lines (LogCapture) and the app can
// send them to stderr. Never log a password or a token.

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

enum class LogLevel { Info, Warning, Error };

class Logger {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  // Writes to stderr until another sink is set.
  Logger();

  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }

  // Writes one line; embedded line breaks are turned into spaces so an event
  // never spans two lines. Safe to call from any thread.
  void Write(LogLevel level, std::string_view line);

  // Replaces the sink and returns the previous one.
  Sink SetSink(Sink sink);

 private:
  std::mutex mutex_;
  Sink sink_;
};

// Captures every line written to a logger while it lives, then restores the
// previous sink.
class LogCapture {
 public:
  explicit LogCapture(Logger& logger);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  // How many captured lines contain `fragment`.
  int Count(std::string_view fragment) const;
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear();

 private:
  Logger& logger_;
  Logger::Sink previous_;
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};

}  // namespace puntos
