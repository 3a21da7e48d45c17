/*
 * Counts requests in fixed arrays of atomics and writes them out in the Prometheus text format.
 * RouteOf turns a target into an array index, Request adds to the counters at that index, and Text
 * reads them one by one, so a text made under load is not a snapshot of a single instant. Gauge
 * and Counter only store a function, which Text calls when it runs.
 */
#include "server/Metrics.h"

#include <cstdio>

namespace puntos::server {

// Drops one leading slash and compares the name up to the next slash or question mark, case
// included: "/Jugada?x=1" gives "Jugada", index 3. A name not in the list gets the last index.
std::size_t Metrics::RouteOf(std::string_view target) {
  if (!target.empty() && target.front() == '/') target.remove_prefix(1);
  const std::string_view name = target.substr(0, target.find_first_of("/?"));
  for (std::size_t k = 0; k + 1 < kRoutes.size(); ++k) {
    if (name == kRoutes[k]) return k;
  }
  return kRoutes.size() - 1;
}

// A status that is not listed falls to the last slot, whose 0 entry Text writes as "other".
std::size_t Metrics::StatusIndex(unsigned status) {
  for (std::size_t k = 0; k + 1 < kStatuses.size(); ++k) {
    if (kStatuses[k] == status) return k;
  }
  return kStatuses.size() - 1;
}

void Metrics::Request(std::size_t route, unsigned status, std::chrono::steady_clock::duration took) {
  if (route >= kRoutes.size()) route = kRoutes.size() - 1;
  requests_[route][StatusIndex(status)].fetch_add(1, std::memory_order_relaxed);
  const double seconds = std::chrono::duration<double>(took).count();
  // Finds the first bound not below the time: 3 ms passes 0.0005, 0.001 and 0.0025 and lands in
  // index 3, the 0.005 bucket. Anything over 2.5 s goes to the extra slot after the last bound.
  std::size_t b = 0;
  while (b < kBuckets.size() && seconds > kBuckets[b]) ++b;
  buckets_[route][b].fetch_add(1, std::memory_order_relaxed);
  microseconds_[route].fetch_add(
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(took).count()),
      std::memory_order_relaxed);
}

// reads_ has no lock, so adding must be over before another thread calls Text. The function runs
// in the thread that calls Text, so whatever it captures must live as long as this object.
void Metrics::Gauge(std::string name, std::string help, std::function<double()> read) {
  reads_.push_back({std::move(name), std::move(help), "gauge", std::move(read)});
}

void Metrics::Counter(std::string name, std::string help, std::function<double()> read) {
  reads_.push_back({std::move(name), std::move(help), "counter", std::move(read)});
}

namespace {
// Nine significant digits: 0.0005 stays "0.0005", while 1234567890 becomes "1.23456789e+09".
std::string Number(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}
}  // namespace

std::string Metrics::Text() const {
  std::string out;
  out += "# HELP puntos_requests_total Requests answered, by endpoint and status.\n";
  out += "# TYPE puntos_requests_total counter\n";
  for (std::size_t r = 0; r < kRoutes.size(); ++r) {
    for (std::size_t s = 0; s < kStatuses.size(); ++s) {
      const std::uint64_t n = requests_[r][s].load(std::memory_order_relaxed);
      if (n == 0) continue;
      out += std::string("puntos_requests_total{route=\"") + kRoutes[r] + "\",status=\"" +
             (kStatuses[s] ? std::to_string(kStatuses[s]) : std::string("other")) + "\"} " + std::to_string(n) + "\n";
    }
  }
  out += "# HELP puntos_request_duration_seconds Time from a request read whole to its answer ready.\n";
  out += "# TYPE puntos_request_duration_seconds histogram\n";
  for (std::size_t r = 0; r < kRoutes.size(); ++r) {
    std::uint64_t total = 0;
    for (std::size_t b = 0; b <= kBuckets.size(); ++b) total += buckets_[r][b].load(std::memory_order_relaxed);
    if (total == 0) continue;
    const std::string label = std::string("route=\"") + kRoutes[r] + "\"";
    std::uint64_t below = 0;
    for (std::size_t b = 0; b < kBuckets.size(); ++b) {
      // The slots hold separate counts, but the format wants running totals: slots 2, 3, 0 are
      // written as 2, 5, 5.
      below += buckets_[r][b].load(std::memory_order_relaxed);
      out += "puntos_request_duration_seconds_bucket{" + label + ",le=\"" + Number(kBuckets[b]) + "\"} " +
             std::to_string(below) + "\n";
    }
    out += "puntos_request_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(total) + "\n";
    out += "puntos_request_duration_seconds_sum{" + label + "} " +
           Number(static_cast<double>(microseconds_[r].load(std::memory_order_relaxed)) / 1e6) + "\n";
    out += "puntos_request_duration_seconds_count{" + label + "} " + std::to_string(total) + "\n";
  }
  // Index 3 is Jugada in kRoutes and 0 is status 200 in kStatuses; reordering either list means
  // changing this line.
  const std::uint64_t moves = requests_[3][0].load(std::memory_order_relaxed);
  out += "# HELP puntos_moves_total Moves applied (POST /Jugada answered 200).\n# TYPE puntos_moves_total counter\n";
  out += "puntos_moves_total " + std::to_string(moves) + "\n";
  out += "# HELP puntos_token_cache_total Token checks answered from the cache (hit) or looked up (miss).\n";
  out += "# TYPE puntos_token_cache_total counter\n";
  out += "puntos_token_cache_total{result=\"hit\"} " + std::to_string(cacheHits_.load()) + "\n";
  out += "puntos_token_cache_total{result=\"miss\"} " + std::to_string(cacheMisses_.load()) + "\n";
  for (const Read& m : reads_) {
    out += "# HELP " + m.name + " " + m.help + "\n# TYPE " + m.name + " " + m.type + "\n";
    out += m.name + " " + Number(m.read()) + "\n";
  }
  return out;
}

}  // namespace puntos::server
