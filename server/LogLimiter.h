#pragma once
// LogLimiter: passes at most one line a second to its sink and counts the rest, so a
// failure that hits every request (a full disk, no descriptors, the database gone)
// is one line a second in the log instead of one per request. Thread-safe.

#include <chrono>
#include <functional>
#include <mutex>
#include <string>

namespace puntos::server {

class LogLimiter {
 public:
  using Sink = std::function<void(const std::string&)>;
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit LogLimiter(
      Sink sink, Clock clock = [] { return std::chrono::steady_clock::now(); });

  // Writes the line, with the number of lines held back since the last one, unless a
  // line was written less than a second ago.
  void operator()(const std::string& line);

 private:
  Sink sink_;
  Clock clock_;
  std::mutex mutex_;
  bool written_ = false;
  std::chrono::steady_clock::time_point last_{};
  long held_ = 0;
};

}  // namespace puntos::server
