#pragma once
// Metrics: the server's counters for the admin port, written in the Prometheus text
// format. Requests by endpoint and status, latency histograms by endpoint (from the
// request read whole to its answer ready), token cache hits and misses, and what the
// caller adds as gauges and counters of its own (open connections, storage errors).
// Counting is lock-free; Text may run at any time beside it.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace puntos::server {

class Metrics {
 public:
  // The endpoint a request target belongs to ("other" for none).
  static std::size_t RouteOf(std::string_view target);
  void Request(std::size_t route, unsigned status, std::chrono::steady_clock::duration took);
  void TokenCache(bool hit) { (hit ? cacheHits_ : cacheMisses_).fetch_add(1, std::memory_order_relaxed); }
  // A value read when the text is made: a gauge, or a counter kept elsewhere.
  void Gauge(std::string name, std::string help, std::function<double()> read);
  void Counter(std::string name, std::string help, std::function<double()> read);
  // Every metric in the Prometheus text format (version 0.0.4).
  std::string Text() const;

  static constexpr std::array<const char*, 7> kRoutes{"ListaSalas",   "ListaTablerosPorSala", "VerJuego", "Jugada",
                                                      "CrearTablero", "CrearJuego",           "other"};
  static constexpr std::array<unsigned, 16> kStatuses{200, 204, 400, 401, 403, 404, 405, 409,
                                                      413, 422, 429, 431, 500, 503, 0 /* other */};
  // Upper bounds of the latency buckets, in seconds.
  static constexpr std::array<double, 12> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                   0.05,   0.1,   0.25,   0.5,   1,    2.5};

 private:
  static std::size_t StatusIndex(unsigned status);
  std::array<std::array<std::atomic<std::uint64_t>, kStatuses.size()>, kRoutes.size()> requests_{};
  std::array<std::array<std::atomic<std::uint64_t>, kBuckets.size() + 1>, kRoutes.size()> buckets_{};
  std::array<std::atomic<std::uint64_t>, kRoutes.size()> microseconds_{};
  std::atomic<std::uint64_t> cacheHits_{0}, cacheMisses_{0};
  struct Read {
    std::string name, help, type;
    std::function<double()> read;
  };
  std::vector<Read> reads_;  // set up before serving
};

}  // namespace puntos::server
