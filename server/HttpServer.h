#pragma once
// HttpServer: the sockets around the Router. A listener accepts connections on one
// address; each connection runs one session, a C++20 coroutine on its connection thread that
// reads a request, answers it through the Router and goes on while the client keeps the
// connection alive. Limits: the request body (16 KiB, 413 above), the request header
// (8 KiB, 431 above), an idle/read time-out and a write time-out; a request that cannot
// be parsed gets 400 and the connection is closed.
// Threads: connections are spread over several io_contexts, one thread each (no shared
// scheduler lock between them). GET requests are answered on the connection's thread;
// other requests wait for the store's commit, so they run on a separate pool of
// worker threads, where many of them can wait at once and share one commit.
// Tokens: with an AsyncVerifier, a token that is not cached is looked up on the
// verifier's own threads while the session waits without holding its thread, so the
// connection thread's other connections go on being answered.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/Asio.h"
#include "server/AsyncVerifier.h"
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
  // ioThreads connection threads (at least 1) and workerThreads for writes (at least 1).
  // Without `verifier`, the router asks its own verifier on the thread that answers.
  HttpServer(const Router& router, int ioThreads, int workerThreads, HttpLimits limits = {},
             AsyncVerifier* verifier = nullptr);
  // Stops and joins every thread.
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds the address and port (0 for any free port), starts accepting and the threads.
  // Answers the bound port. Throws boost::system::system_error when it cannot bind.
  unsigned short Listen(const std::string& address, unsigned short port);
  // Stops accepting; sessions end after their current request.
  void Stop();
  // Ends every connection now: the threads stop at their next handler.
  void Halt();
  // Waits for the threads, which end after Halt, or after Stop once every connection
  // has ended.
  void Join();
  // Connections open now.
  int Connections() const { return connections_->load(); }

 private:
  asio::awaitable<void> Accept();

  const Router& router_;
  HttpLimits limits_;
  AsyncVerifier* verifier_;
  std::vector<std::unique_ptr<asio::io_context>> contexts_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work_;
  std::vector<std::thread> threads_;
  asio::thread_pool workers_;
  std::size_t nextContext_ = 0;
  asio::ip::tcp::acceptor acceptor_;
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<int>> connections_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace puntos::server
