#include "server/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace puntos::server {

RateLimiter::RateLimiter(double perSecond, double burst, std::size_t maxKeys)
    : perSecond_(perSecond),
      burst_(std::max(1.0, burst)),
      maxKeys_(std::max<std::size_t>(1, maxKeys)),
      pruneAt_(maxKeys_) {}

std::optional<RateLimiter::Clock::duration> RateLimiter::Take(const std::string& key, Clock::time_point now) {
  if (perSecond_ <= 0) return std::nullopt;
  const std::lock_guard lock(mutex_);
  auto refill = [&](Bucket& b) {
    const double seconds = std::chrono::duration<double>(now - b.at).count();
    if (seconds > 0) b.tokens = std::min(burst_, b.tokens + seconds * perSecond_);
    b.at = std::max(b.at, now);
  };
  auto it = buckets_.find(key);
  if (it == buckets_.end()) {
    if (buckets_.size() >= pruneAt_) {
      // Full buckets tell nothing a new one would not: drop them. When most are in use,
      // the next pass waits for the table to double, so a pass costs little per key.
      std::erase_if(buckets_, [&](const auto& e) {
        return e.second.tokens + std::chrono::duration<double>(now - e.second.at).count() * perSecond_ >= burst_;
      });
      pruneAt_ = std::max(maxKeys_, 2 * buckets_.size());
    }
    it = buckets_.emplace(key, Bucket{burst_, now}).first;
  } else {
    refill(it->second);
  }
  Bucket& b = it->second;
  if (b.tokens >= 1) {
    b.tokens -= 1;
    return std::nullopt;
  }
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>((1 - b.tokens) / perSecond_));
}

std::size_t RateLimiter::Keys() {
  const std::lock_guard lock(mutex_);
  return buckets_.size();
}

long RateLimiter::RetryAfterSeconds(Clock::duration wait) {
  return std::max(1L, static_cast<long>(std::ceil(std::chrono::duration<double>(wait).count())));
}

}  // namespace puntos::server
