#pragma once
// CachingVerifier: remembers the tokens another verifier accepted, for a short time,
// so repeated requests with one token ask the identity service once. Refused tokens
// and failures are not remembered. The cache holds at most `capacity` tokens; when
// full, expired entries are dropped first, then the oldest.

#include <chrono>
#include <cstddef>
#include <functional>
#include <shared_mutex>
#include <string>
#include <unordered_map>

#include "server/TokenVerifier.h"

namespace puntos::server {

class CachingVerifier final : public TokenVerifier {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  CachingVerifier(TokenVerifier& inner, std::chrono::seconds ttl, std::size_t capacity,
                  Clock clock = [] { return std::chrono::steady_clock::now(); });

  Verification Verify(std::string_view token) override;

  // Tokens held now.
  std::size_t size() const;

 private:
  struct Entry {
    std::string uid;
    std::chrono::steady_clock::time_point expires;
  };
  void MakeRoom(std::chrono::steady_clock::time_point now);

  TokenVerifier& inner_;
  std::chrono::seconds ttl_;
  std::size_t capacity_;
  Clock clock_;
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace puntos::server
