#pragma once
// AsyncVerifier: the server's token cache in front of the identity service, built so
// that made-up tokens cannot slow real players down.
// - A cached answer is given at once (Cached); anything else is looked up on the
//   verifier's own look-up threads (Verify calls back from one of them), never on a
//   thread that answers requests.
// - One look-up per token at a time, however many requests carry it; they all get
//   its answer.
// - At most `lookups` look-ups run at once; at most `queue` more tokens wait. A token
//   beyond that, or one that waited longer than `timeout` before its turn, is answered
//   kUnavailable (the server's 503), as is a look-up that fails or times out.
// - Accepted tokens are kept for `ttl`, refused ones for `refusedTtl`; failures are not
//   kept. A token in use is looked up again in the background some time between 70 %
//   and 95 % of its ttl (chosen at random per entry), ahead of the queue of unknown
//   tokens (as is a token accepted before whose entry expired), while the old answer
//   still serves, so entries made together do not all expire together. A refused answer to
//   that refresh replaces the entry; a failure leaves it until it expires.
// So a token whose account was deleted or disabled is still accepted for at most `ttl`
// after the look-up that last accepted it.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <shared_mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/TokenVerifier.h"

namespace puntos::server {

class AsyncVerifier final : public TokenVerifier {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Done = std::function<void(const Verification&)>;

  struct Options {
    std::chrono::seconds ttl{60};
    std::chrono::seconds refusedTtl{10};
    std::chrono::milliseconds timeout{3000};
    std::size_t lookups = 32;              // look-up threads
    std::size_t queue = 4096;              // tokens waiting for a look-up thread
    std::size_t capacity = 100'000;        // accepted tokens kept
    std::size_t refusedCapacity = 50'000;  // refused tokens kept, apart: a flood of them
                                           // never pushes an accepted token out
  };

  // inner does the real look-up (blocking); it is called from the look-up threads only.
  AsyncVerifier(
      TokenVerifier& inner, Options options, Clock clock = [] { return std::chrono::steady_clock::now(); });
  // Stops.
  ~AsyncVerifier() override;
  // Joins the look-up threads; the requests still waiting are dropped without an
  // answer (their callbacks are destroyed, not called), and later ones are answered
  // kUnavailable at once. A server calls this once its sessions have ended, before the
  // executors the callbacks post to go away.
  void Stop();
  AsyncVerifier(const AsyncVerifier&) = delete;
  AsyncVerifier& operator=(const AsyncVerifier&) = delete;

  // The cached answer, when there is one (and starts a background refresh when due).
  std::optional<Verification> Cached(std::string_view token);
  // The answer for a token, given to `done` on a look-up thread, or at once (on the
  // calling thread) when it is cached or the queue is full.
  void Verify(std::string_view token, Done done);
  // Blocks the calling thread for the answer (tests and the plain router path).
  Verification Verify(std::string_view token) override;

  // Look-ups asked of the inner verifier so far.
  long Lookups() const;
  // Tokens queued or being looked up now.
  std::size_t InFlight() const;
  // Tokens held now, accepted and refused.
  std::size_t size() const;

 private:
  using TimePoint = std::chrono::steady_clock::time_point;
  struct Entry {
    Verification v;
    TimePoint expires;
    TimePoint refreshAt;  // only for accepted tokens
  };
  struct Pending {
    std::vector<Done> waiting;
    TimePoint queued;
  };

  // With pendingMutex_ held. Refreshes go first: a flood of unknown tokens must not
  // delay them past the expiry of the tokens real players use.
  void Enqueue(const std::string& token, Done done, TimePoint now, bool refresh);
  void Worker();
  void Store(const std::string& token, const Verification& v, TimePoint now);

  TokenVerifier& inner_;
  Options options_;
  Clock clock_;

  mutable std::shared_mutex cacheMutex_;
  std::unordered_map<std::string, Entry> entries_;  // accepted
  std::unordered_map<std::string, Entry> refused_;
  std::minstd_rand jitter_{std::random_device{}()};

  mutable std::mutex pendingMutex_;
  std::condition_variable work_;
  std::unordered_map<std::string, Pending> pending_;  // queued or being looked up
  std::deque<std::string> queue_;                     // queued, oldest first
  std::deque<std::string> refreshes_;                 // queued refreshes, oldest first
  bool stop_ = false;
  long lookups_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace puntos::server
