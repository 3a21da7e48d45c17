#pragma once
// HttpServer: the sockets around the Router. A listener accepts connections on one
// address; each connection runs one session, a C++20 coroutine on its connection thread that
// reads a request, answers it through the Router and goes on while the client keeps the
// connection alive. Limits: the request body (16 KiB, 413 above), the request header
// (8 KiB, 431 above), a time-out for the first request (it must have arrived whole within
// 10 s of connecting, however slowly it trickles in), an idle/read time-out for the
// requests after it and a write time-out; a request that cannot be parsed gets 400 and
// the connection is closed.
// Threads: connections are spread over several io_contexts, one thread each (no shared
// scheduler lock between them). GET requests are answered on the connection's thread;
// other requests wait for the store's commit, so they run on a separate pool of
// worker threads, where many of them can wait at once and share one commit.
// Connections: at most `maxConnections` (0: no cap), and at most `maxPerAddress` from one
// client address (0: no cap; one more gets 429 and is closed). From 90 % of the cap on,
// connections are closed to make room, oldest first: those whose first request has not
// arrived whole yet, and only while there are none of those, keep-alive connections that
// sit idle between requests. A connection accepted at the cap (connections already
// being closed to make room not counted) gets 503 and is closed. When the process runs
// out of descriptors, accepting pauses briefly, idle connections are closed, and that
// is logged at most once a second.
// Tokens: with an AsyncVerifier, a token that is not cached is looked up on the
// verifier's own threads while the session waits without holding its thread, so the
// connection thread's other connections go on being answered.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/Asio.h"
#include "server/AsyncVerifier.h"
#include "server/CanalEventos.h"
#include "server/Metrics.h"
#include "server/RateLimiter.h"
#include "server/Router.h"

namespace puntos::server {

struct HttpLimits {
  std::size_t body = Router::kBodyLimit;
  std::size_t header = 8 * 1024;
  std::chrono::milliseconds firstRequest{10'000};  // from connecting to the first request read whole
  std::chrono::seconds read{30};                   // idle between requests, and reading the later ones
  std::chrono::seconds write{30};
  int maxConnections = 0;  // 0: no cap
  int maxPerAddress = 0;   // 0: no cap
  // Writes (POSTs) a second from one client address, twice that at once; beyond, 429
  // with Retry-After (the connection stays open). 0: no limit.
  double writesPerAddress = 0;
};

// Connections of one connection thread that may be closed to make room, oldest first:
// either those still waiting for their first request, or keep-alive ones waiting for
// their next. Only that thread touches it.
struct SheddableConnections {
  struct Entry {
    beast::tcp_stream* stream = nullptr;
    SheddableConnections* in = nullptr;  // the list it is on, if any
    std::list<Entry*>::iterator at;
  };
  std::list<Entry*> entries;
  void Add(Entry& e);
  void Remove(Entry& e);
  // Closes up to n of them, oldest first; their sessions end. Answers how many.
  std::size_t Shed(std::size_t n);
};

class ConnectionsPerAddress;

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
  // Connections closed to make room (all, and those of them that were idle keep-alive
  // connections), and connections refused at the cap or the address's cap, since start.
  long Shed() const { return shed_->load(); }
  long ShedIdle() const { return shedIdle_->load(); }
  long Refused() const { return refused_.load(); }
  long RefusedPerAddress() const { return refusedPerAddress_.load(); }
  // Counts every answered request and token check there (set before Listen).
  void SetMetrics(Metrics* metrics) { metrics_ = metrics; }
  // Serves the push channel's requests (GET /Eventos/...) on the same port; without
  // one they go to the router, which knows no such endpoint. Set before Listen.
  void SetCanal(CanalEventos* canal) { canal_ = canal; }
  // Where problems of the server itself go (one line each).
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

 private:
  asio::awaitable<void> Accept();
  // Asks the connection threads to close n connections in all: unfinished first
  // requests while there are any, else idle keep-alive connections. Called by the
  // acceptor before it counts the connection it has just accepted.
  void MakeRoom(std::size_t n);
  // Closes n on connection thread k (idle ones too when idleToo), and passes what it
  // could not close on to the next thread, `hops` times at most.
  void ShedOn(std::size_t k, std::size_t n, std::size_t hops, bool idleToo);

  const Router& router_;
  HttpLimits limits_;
  AsyncVerifier* verifier_;
  CanalEventos* canal_ = nullptr;
  // Before the contexts: sessions destroyed with their context still unlist themselves.
  std::vector<std::unique_ptr<SheddableConnections>> opening_;  // one per context
  std::vector<std::unique_ptr<SheddableConnections>> idle_;     // one per context
  std::shared_ptr<ConnectionsPerAddress> perAddress_;
  std::shared_ptr<RateLimiter> writesPerAddress_;  // none: no limit
  std::vector<std::unique_ptr<asio::io_context>> contexts_;
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> work_;
  std::vector<std::thread> threads_;
  asio::thread_pool workers_;
  std::size_t nextContext_ = 0;
  std::size_t nextShed_ = 0;  // touched by the acceptor only
  asio::ip::tcp::acceptor acceptor_;
  std::shared_ptr<std::atomic<bool>> stopping_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<int>> connections_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<long>> shed_ = std::make_shared<std::atomic<long>>(0);
  std::shared_ptr<std::atomic<long>> shedIdle_ = std::make_shared<std::atomic<long>>(0);
  // Connections asked to be closed to make room and not closed yet.
  std::shared_ptr<std::atomic<long>> shedAsked_ = std::make_shared<std::atomic<long>>(0);
  // Connections accepted whose first request has not been read whole yet.
  std::shared_ptr<std::atomic<long>> unfinished_ = std::make_shared<std::atomic<long>>(0);
  std::atomic<long> refused_{0};
  std::atomic<long> refusedPerAddress_{0};
  std::function<void(const std::string&)> log_;
  Metrics* metrics_ = nullptr;
  std::chrono::steady_clock::time_point lastShortage_{};
};

}  // namespace puntos::server
