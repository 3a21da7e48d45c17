/*
 * Decides under the lock whether a line goes out, then calls the sink with the lock released, so a
 * slow sink does not hold up threads whose lines are only counted.
 */
#include "server/LogLimiter.h"

namespace puntos::server {

LogLimiter::LogLimiter(Sink sink, Clock clock) : sink_(std::move(sink)), clock_(std::move(clock)) {}

void LogLimiter::operator()(const std::string& line) {
  std::string out;
  {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    // written_ lets the first line through whatever the clock reads.
    if (written_ && now - last_ < std::chrono::seconds(1)) {
      ++held_;
      return;
    }
    out = line;
    if (held_ > 0) out += " (and " + std::to_string(held_) + " more lines held back in the last second)";
    held_ = 0;
    last_ = now;
    written_ = true;
  }
  sink_(out);
}

}  // namespace puntos::server
