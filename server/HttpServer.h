#pragma once
// HttpServer: the sockets around the Router. A listener accepts connections on one
// address; each connection runs one session, a C++20 coroutine on its own strand that
// reads a request, answers it through the Router and goes on while the client keeps the
// connection alive. Limits: the request body (16 KiB, 413 above), the request header
// (8 KiB, 431 above), an idle/read time-out and a write time-out; a request that cannot
// be parsed gets 400 and the connection is closed.
// The Router may block (it waits for the store's commit and, on a cold token, for the
// identity service), so run the io_context on several threads.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "server/Asio.h"
#include "server/Router.h"

namespace puntos::server {

struct HttpLimits {
  std::size_t body = Router::kBodyLimit;
  std::size_t header = 8 * 1024;
  std::chrono::seconds read{30};
  std::chrono::seconds write{30};
};

class HttpServer {
 public:
  HttpServer(asio::io_context& ioc, const Router& router, HttpLimits limits = {});

  // Binds the address and port (0 for any free port) and starts accepting. Answers the
  // bound port. Throws boost::system::system_error when it cannot bind.
  unsigned short Listen(const std::string& address, unsigned short port);
  // Stops accepting; sessions end after their current request.
  void Stop();
  // Connections open now.
  int Connections() const { return connections_->load(); }

 private:
  asio::awaitable<void> Accept();

  asio::io_context& ioc_;
  const Router& router_;
  HttpLimits limits_;
  asio::ip::tcp::acceptor acceptor_;
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<int>> connections_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace puntos::server
