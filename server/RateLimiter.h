#pragma once
// RateLimiter: a token bucket per key (an account, a client address). Each bucket holds
// up to `burst` tokens and gains `perSecond` a second; a request takes one, or is refused
// with the time until the next one. Thread-safe. Buckets that have filled up again are
// forgotten when the table grows large, so made-up keys cannot fill memory.

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace puntos::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;
  // perSecond 0: no limit (every Take succeeds).
  RateLimiter(double perSecond, double burst, std::size_t maxKeys = 100'000);
  // Takes one token of `key`'s bucket: nothing when there was one, else how long until
  // there is.
  std::optional<Clock::duration> Take(const std::string& key, Clock::time_point now = Clock::now());
  bool Enabled() const { return perSecond_ > 0; }
  // Buckets held now.
  std::size_t Keys();
  // Whole seconds to wait, at least 1: the value of a Retry-After.
  static long RetryAfterSeconds(Clock::duration wait);

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point at;
  };
  const double perSecond_;
  const double burst_;
  const std::size_t maxKeys_;
  std::size_t pruneAt_;  // the table's size at which full buckets are dropped next
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace puntos::server
