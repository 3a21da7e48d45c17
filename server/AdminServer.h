#pragma once
// AdminServer: the operator's port, on loopback only, apart from the players' port so a
// flood there cannot hide the server's state. GET /healthz answers 200 while the process
// serves; GET /readyz 200 when the store and the identity service answer, else 503 with
// what does not (asked at most once every 2 s); GET /metrics the counters in the
// Prometheus text format. One connection thread of its own; one request per connection.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "server/Asio.h"
#include "server/Metrics.h"

namespace puntos::server {

class AdminServer {
 public:
  // ready: empty when ready, else what is not.
  AdminServer(const Metrics& metrics, std::function<std::string()> ready);
  ~AdminServer();
  AdminServer(const AdminServer&) = delete;
  AdminServer& operator=(const AdminServer&) = delete;
  // Binds 127.0.0.1:port (0 for a free one) and starts; answers the bound port.
  unsigned short Listen(unsigned short port);
  // The answer to one request (for the sessions and for tests).
  Response Answer(const Request& req);

 private:
  asio::awaitable<void> Accept();
  std::string Readiness();

  const Metrics& metrics_;
  std::function<std::string()> ready_;
  std::mutex readyMutex_;
  std::optional<std::string> lastReady_;
  std::chrono::steady_clock::time_point readyAt_{};
  asio::io_context io_{1};
  asio::ip::tcp::acceptor acceptor_{io_};
  std::thread thread_;
};

}  // namespace puntos::server
