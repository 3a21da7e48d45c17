/*
 * Answers token checks from a cache and leaves the rest to worker threads that ask the inner
 * verifier. A miss joins or opens the token's pending entry; a worker takes the token from a
 * queue, stores the answer, then calls the waiting callbacks. Accepted tokens nearing expiry are
 * queued again while the old answer still serves. cacheMutex_ guards the answer maps and
 * pendingMutex_ the queues, pending entries and stop flag; they are never held together, so there
 * is no lock order to keep.
 */
#include "server/AsyncVerifier.h"

#include <algorithm>
#include <future>

namespace puntos::server {

using Outcome = Verification::Outcome;

AsyncVerifier::AsyncVerifier(TokenVerifier& inner, Options options, Clock clock)
    : inner_(inner), options_(options), clock_(std::move(clock)) {
  options_.lookups = std::max<std::size_t>(options_.lookups, 1);
  // MakeRoom loops until the map is smaller than the capacity, which an empty map could never be
  // if this were 0.
  options_.capacity = std::max<std::size_t>(options_.capacity, 1);
  for (std::size_t k = 0; k < options_.lookups; ++k) threads_.emplace_back([this] { Worker(); });
}

AsyncVerifier::~AsyncVerifier() { Stop(); }

void AsyncVerifier::Stop() {
  {
    // Set under the mutex so that a worker between testing the condition and going to sleep cannot
    // miss the wake-up. The lock is released before the joins, since workers need it to finish.
    std::lock_guard lock(pendingMutex_);
    stop_ = true;
  }
  work_.notify_all();
  for (std::thread& t : threads_) {
    if (t.joinable()) t.join();
  }
  std::lock_guard lock(pendingMutex_);
  pending_.clear();
  queue_.clear();
  refreshes_.clear();
}

std::optional<Verification> AsyncVerifier::Cached(std::string_view token) {
  const TimePoint now = clock_();
  bool refresh = false;
  std::optional<Verification> out;
  {
    std::shared_lock lock(cacheMutex_);
    const std::string key(token);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
      it = refused_.find(key);
      if (it == refused_.end()) return std::nullopt;
    }
    // An expired entry stays in the map, which is how Verify recognises a token accepted before.
    if (it->second.expires <= now) return std::nullopt;
    out = it->second.v;
    refresh = out->outcome == Outcome::kValid && it->second.refreshAt <= now;
  }
  if (refresh) {
    std::lock_guard lock(pendingMutex_);
    // The pending check keeps many readers of one ageing entry from queueing it more than once.
    if (!stop_ && !pending_.contains(std::string(token))) Enqueue(std::string(token), nullptr, now, true);
  }
  return out;
}

void AsyncVerifier::Verify(std::string_view token, Done done) {
  if (std::optional<Verification> v = Cached(token)) {
    done(*v);
    return;
  }
  const std::string key(token);
  const TimePoint now = clock_();
  bool known = false;  // accepted before and expired since: asked ahead of unknown tokens
  {
    std::shared_lock lock(cacheMutex_);
    known = entries_.contains(key);
  }
  {
    std::lock_guard lock(pendingMutex_);
    auto it = pending_.find(key);
    if (it != pending_.end()) {
      // One lookup serves every caller that asks about the token meanwhile.
      it->second.waiting.push_back(std::move(done));
      return;
    }
    // Known tokens skip the queue limit as well as the line: they go to refreshes_, which workers
    // empty first.
    if (!stop_ && (known || queue_.size() < options_.queue)) {
      Enqueue(key, std::move(done), now, known);
      return;
    }
  }
  done({Outcome::kUnavailable, {}});  // too many tokens waiting already
}

// Blocks until the callback runs. Calling it from a callback for an uncached token would hold up
// that worker, and with one worker nobody is left to answer.
Verification AsyncVerifier::Verify(std::string_view token) {
  auto answer = std::make_shared<std::promise<Verification>>();
  std::future<Verification> f = answer->get_future();
  Verify(token, [answer](const Verification& v) { answer->set_value(v); });
  return f.get();
}

void AsyncVerifier::Enqueue(const std::string& token, Done done, TimePoint now, bool refresh) {
  Pending& p = pending_[token];
  p.queued = now;
  if (done) p.waiting.push_back(std::move(done));
  (refresh ? refreshes_ : queue_).push_back(token);
  work_.notify_one();
}

void AsyncVerifier::Worker() {
  for (;;) {
    std::string token;
    bool late = false;
    {
      std::unique_lock lock(pendingMutex_);
      work_.wait(lock, [&] { return stop_ || !queue_.empty() || !refreshes_.empty(); });
      if (stop_) return;
      const bool refresh = !refreshes_.empty();
      std::deque<std::string>& from = refresh ? refreshes_ : queue_;
      token = std::move(from.front());
      from.pop_front();
      late = !refresh && clock_() - pending_[token].queued > options_.timeout;
    }
    // A token that waited past the time-out is not asked about: its requests have
    // waited long enough, and asking would only lengthen the queue behind it.
    Verification v{Outcome::kUnavailable, {}};
    if (!late) {
      {
        std::lock_guard lock(pendingMutex_);
        ++lookups_;
      }
      try {
        // Runs with no lock held, and on several threads at once when lookups is above 1, so the
        // inner verifier must allow that.
        v = inner_.Verify(token);
      } catch (const std::exception&) {
        v = {Outcome::kUnavailable, {}};
      }
    }
    // Stored before the pending entry is erased, so whoever finds the entry gone can already find
    // a definite answer in the cache.
    Store(token, v, clock_());
    std::vector<Done> waiting;
    {
      std::lock_guard lock(pendingMutex_);
      auto it = pending_.find(token);
      if (it != pending_.end()) {
        waiting = std::move(it->second.waiting);
        pending_.erase(it);
      }
    }
    // Called outside the locks, on the worker's thread, so a callback may start another check; a
    // slow one delays this worker's next token.
    for (Done& d : waiting) d(v);
  }
}

namespace {

// Drops the expired entries of a full map, then the ones closest to expiry.
template <class Map>
void MakeRoom(Map& map, std::size_t capacity, std::chrono::steady_clock::time_point now) {
  std::erase_if(map, [&](const auto& e) { return e.second.expires <= now; });
  while (map.size() >= capacity) {
    auto oldest = std::min_element(map.begin(), map.end(),
                                   [](const auto& a, const auto& b) { return a.second.expires < b.second.expires; });
    map.erase(oldest);
  }
}

}  // namespace

void AsyncVerifier::Store(const std::string& token, const Verification& v, TimePoint now) {
  std::lock_guard lock(cacheMutex_);
  if (v.outcome == Outcome::kUnavailable) return;  // a refresh that failed keeps the old entry
  Entry e{v, {}, {}};
  if (v.outcome == Outcome::kValid) {
    e.expires = now + options_.ttl;
    // Spreads refreshes so that tokens accepted together are not asked about together. With a ttl
    // of 600 seconds, refreshAt falls 420 to 570 seconds from now.
    std::uniform_real_distribution<double> share(0.70, 0.95);
    e.refreshAt = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(options_.ttl) * share(jitter_));
    // A token is kept in one map only, so size() counts it once and Cached cannot meet two
    // answers.
    refused_.erase(token);
    // Replacing an entry does not grow the map, so only a new token pushes others out.
    if (!entries_.contains(token) && entries_.size() >= options_.capacity) MakeRoom(entries_, options_.capacity, now);
    entries_[token] = std::move(e);
  } else {
    e.expires = now + options_.refusedTtl;
    e.refreshAt = e.expires;
    entries_.erase(token);
    if (!refused_.contains(token) && refused_.size() >= options_.refusedCapacity) {
      // Refused entries are only a brake on repeated bad tokens: when they fill up,
      // starting afresh is cheaper than choosing which to drop.
      std::erase_if(refused_, [&](const auto& r) { return r.second.expires <= now; });
      if (refused_.size() >= options_.refusedCapacity) refused_.clear();
    }
    refused_[token] = std::move(e);
  }
}

long AsyncVerifier::Lookups() const {
  std::lock_guard lock(pendingMutex_);
  return lookups_;
}

std::size_t AsyncVerifier::InFlight() const {
  std::lock_guard lock(pendingMutex_);
  return pending_.size();
}

std::size_t AsyncVerifier::size() const {
  std::shared_lock lock(cacheMutex_);
  return entries_.size() + refused_.size();
}

}  // namespace puntos::server
