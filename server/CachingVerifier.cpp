/*
 * Answers a token from a map of accepted uids while its entry is fresh; otherwise it asks the
 * inner verifier and stores only a valid answer. The map is read under a shared lock and changed
 * under an exclusive one, with neither held during the inner call, so two requests that miss
 * together both ask.
 */
#include "server/CachingVerifier.h"

#include <algorithm>

namespace puntos::server {

// A capacity of 0 becomes 1; with 0, MakeRoom would go on to erase from an empty map.
CachingVerifier::CachingVerifier(TokenVerifier& inner, std::chrono::seconds ttl, std::size_t capacity, Clock clock)
    : inner_(inner), ttl_(ttl), capacity_(std::max<std::size_t>(capacity, 1)), clock_(std::move(clock)) {}

Verification CachingVerifier::Verify(std::string_view token) {
  const auto now = clock_();
  const std::string key(token);
  {
    std::shared_lock lock(mutex_);  // lookups share the lock; an expired entry is replaced below
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.expires > now) return {Verification::Outcome::kValid, it->second.uid};
  }
  // Asked without the lock: a slow identity service must not hold up cached tokens.
  Verification v = inner_.Verify(token);
  std::lock_guard lock(mutex_);
  // Erased first, so a token no longer accepted loses its old entry and a renewed one does not
  // count against the capacity.
  entries_.erase(key);
  if (v.outcome == Verification::Outcome::kValid) {
    if (entries_.size() >= capacity_) MakeRoom(now);
    entries_[key] = Entry{v.uid, now + ttl_};
  }
  return v;
}

void CachingVerifier::MakeRoom(std::chrono::steady_clock::time_point now) {
  std::erase_if(entries_, [&](const auto& e) { return e.second.expires <= now; });
  while (entries_.size() >= capacity_) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.expires < b.second.expires; });
    entries_.erase(oldest);
  }
}

std::size_t CachingVerifier::size() const {
  std::shared_lock lock(mutex_);
  return entries_.size();
}

}  // namespace puntos::server
