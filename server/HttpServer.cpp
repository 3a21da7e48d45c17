#include "server/HttpServer.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <variant>

#include "server/ConnectionsPerAddress.h"

namespace puntos::server {

namespace {

using asio::ip::tcp;
using boost::system::error_code;

// The answer to a request that could not be read, or none when the peer is gone.
std::optional<Response> ReadFailureAnswer(const error_code& ec) {
  if (ec == http::error::body_limit) {
    return Router::Error(http::status::payload_too_large, "the body is over 16 KiB", 11, false);
  }
  if (ec == http::error::header_limit) {
    return Router::Error(http::status::request_header_fields_too_large, "the header is too large", 11, false);
  }
  if (ec.category() == http::make_error_code(http::error::bad_target).category() &&
      ec != http::error::partial_message) {
    return Router::Error(http::status::bad_request, "the request is not valid HTTP/1.1: " + ec.message(), 11, false);
  }
  return std::nullopt;  // time-out, reset, close in the middle of a request
}

// GCC 12 pairs the coroutine frame's sized operator delete in Asio's awaitable_frame_base
// with the wrong operator new and warns (-Wmismatched-new-delete) at the end of the
// coroutine bodies below; Asio allocates and frees the frame with the matching pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Waits for the verifier's answer; the answer resumes the session on its own executor,
// which is kept from running out of work meanwhile.
template <class CompletionToken>
auto AsyncVerify(AsyncVerifier& verifier, std::string_view token, CompletionToken&& completion) {
  return asio::async_initiate<CompletionToken, void(Verification)>(
      [&verifier](auto handler, std::string_view t) {
        auto executor = asio::prefer(asio::get_associated_executor(handler), asio::execution::outstanding_work.tracked);
        auto held = std::make_shared<decltype(handler)>(std::move(handler));
        verifier.Verify(t, [held, executor](const Verification& v) {
          asio::post(executor, [held, v]() mutable { std::move (*held)(v); });
        });
      },
      completion, token);
}

// The answer to one request: the token checked (without holding the thread when an
// AsyncVerifier is there), then GETs answered here and the rest on a worker.
asio::awaitable<Response> Answer(const Request& req, const Router& router, AsyncVerifier* verifier,
                                 asio::thread_pool::executor_type workers, Metrics* metrics) {
  const bool get = req.method() == http::verb::get;
  if (!verifier) {
    if (get) co_return router.HandleRequest(req);
    co_return co_await asio::co_spawn(
        workers, [&]() -> asio::awaitable<Response> { co_return router.HandleRequest(req); }, asio::use_awaitable);
  }
  std::optional<Response> res = router.Precheck(req);
  if (!res) {
    const std::string_view token = Router::TokenOf(req);
    std::optional<Verification> who = verifier->Cached(token);
    if (metrics) metrics->TokenCache(who.has_value());
    if (!who) who = co_await AsyncVerify(*verifier, token, asio::use_awaitable);
    if (get) {
      res = router.Answer(req, *who);
    } else {
      // Runs on a worker thread; the session goes on on its own thread afterwards.
      res = co_await asio::co_spawn(
          workers, [&]() -> asio::awaitable<Response> { co_return router.Answer(req, *who); }, asio::use_awaitable);
    }
  }
  router.AddCors(req, *res);
  co_return std::move(*res);
}

// Who sent a request for the event channel, or the answer it gets before that is
// known (a preflight, a body too large, no token).
asio::awaitable<std::variant<Response, Verification>> Sender(const Request& req, const Router& router,
                                                             AsyncVerifier* verifier) {
  if (std::optional<Response> res = router.Precheck(req)) {
    router.AddCors(req, *res);
    co_return std::move(*res);
  }
  const std::string_view token = Router::TokenOf(req);
  if (verifier) {
    std::optional<Verification> who = verifier->Cached(token);
    if (!who) who = co_await AsyncVerify(*verifier, token, asio::use_awaitable);
    co_return *who;
  }
  co_return router.Verify(token);
}

asio::awaitable<void> Session(beast::tcp_stream stream, const Router& router, HttpLimits limits,
                              AsyncVerifier* verifier, CanalEventos* canal, asio::thread_pool::executor_type workers,
                              std::shared_ptr<std::atomic<bool>> stopping, std::shared_ptr<std::atomic<int>> count,
                              SheddableConnections* opening, SheddableConnections* idle,
                              std::shared_ptr<std::atomic<long>> unfinished,
                              std::shared_ptr<ConnectionsPerAddress> perAddress, asio::ip::address from,
                              std::shared_ptr<RateLimiter> writes, Metrics* metrics) {
  // The counts (open, unfinished first requests, the address's) were raised by the
  // acceptor, so the caps see this connection at once.
  SheddableConnections::Entry me;
  me.stream = &stream;
  struct Leave {
    std::atomic<int>& c;
    std::atomic<long>& unfinished;
    bool first = true;
    SheddableConnections::Entry& me;
    ConnectionsPerAddress& perAddress;
    const asio::ip::address& from;
    void FirstDone() {
      if (first) --unfinished;
      first = false;
    }
    ~Leave() {
      if (me.in) me.in->Remove(me);
      FirstDone();
      perAddress.Leave(from);
      --c;
    }
  } leave{*count, *unfinished, true, me, *perAddress, from};
  error_code ec;
  beast::flat_buffer buffer;
  bool first = true;
  try {
    for (;;) {
      http::request_parser<http::string_body> parser;
      parser.header_limit(static_cast<std::uint32_t>(limits.header));
      parser.body_limit(limits.body);
      if (first) {
        // The first request must arrive whole in time, however it trickles in; until it
        // has, the connection is the first to be closed to make room.
        stream.expires_after(limits.firstRequest);
        opening->Add(me);
      } else {
        stream.expires_after(limits.read);
        // Between requests, with nothing of the next one read yet, the connection is
        // idle and may be closed to make room for new clients.
        if (buffer.size() == 0) idle->Add(me);
      }
      first = false;
      co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
      if (me.in) me.in->Remove(me);
      leave.FirstDone();
      if (ec == asio::error::operation_aborted) break;  // closed to make room
      if (ec == http::error::end_of_stream) break;
      if (ec) {
        if (std::optional<Response> answer = ReadFailureAnswer(ec)) {
          stream.expires_after(limits.write);
          co_await http::async_write(stream, *answer, asio::redirect_error(asio::use_awaitable, ec));
        }
        break;
      }
      if (canal && CanalEventos::EsSuyo(parser.get())) {
        std::variant<Response, Verification> who = co_await Sender(parser.get(), router, verifier);
        if (Response* early = std::get_if<Response>(&who)) {
          stream.expires_after(limits.write);
          co_await http::async_write(stream, *early, asio::redirect_error(asio::use_awaitable, ec));
          if (ec || !early->keep_alive()) break;
          continue;
        }
        if (!co_await canal->Servir(stream, parser.get(), std::get<Verification>(who)) || stopping->load()) break;
        continue;
      }
      const Request& req = parser.get();
      const auto readAt = std::chrono::steady_clock::now();
      std::optional<RateLimiter::Clock::duration> wait;
      if (writes && req.method() == http::verb::post) wait = writes->Take(from.to_string());
      Response res;
      if (wait) {
        res = Router::TooManyWrites(*wait, req.version(), req.keep_alive());
        router.AddCors(req, res);
      } else {
        res = co_await Answer(req, router, verifier, workers, metrics);
      }
      if (metrics) {
        metrics->Request(Metrics::RouteOf({req.target().data(), req.target().size()}), res.result_int(),
                         std::chrono::steady_clock::now() - readAt);
      }
      if (stopping->load()) res.keep_alive(false);
      const bool keep = res.keep_alive();
      stream.expires_after(limits.write);
      co_await http::async_write(stream, res, asio::redirect_error(asio::use_awaitable, ec));
      if (ec || !keep) break;
    }
  } catch (const std::exception&) {
    // An allocation failure or the like ends this connection only.
  }
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);  // the peer may be gone already
  stream.socket().close(ec);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Answers a connection over a cap (503 for the server's, 429 for the address's) and closes it.
asio::awaitable<void> Refuse(beast::tcp_stream stream, http::status status) {
  Response res = status == http::status::too_many_requests
                     ? Router::Error(status, "too many connections from this address; try again", 11, false)
                     : Router::Error(status, "the server is full; try again", 11, false);
  res.set(http::field::retry_after, "1");
  error_code ec;
  stream.expires_after(std::chrono::seconds(1));
  co_await http::async_write(stream, res, asio::redirect_error(asio::use_awaitable, ec));
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
  stream.socket().close(ec);
}

}  // namespace

void SheddableConnections::Add(Entry& e) {
  e.at = entries.insert(entries.end(), &e);
  e.in = this;
}

void SheddableConnections::Remove(Entry& e) {
  entries.erase(e.at);
  e.in = nullptr;
}

std::size_t SheddableConnections::Shed(std::size_t n) {
  std::size_t closed = 0;
  for (; closed < n && !entries.empty(); ++closed) {
    Entry* e = entries.front();
    Remove(*e);
    error_code ec;
    e->stream->socket().close(ec);  // its pending read ends with operation_aborted
  }
  return closed;
}

namespace {
std::vector<std::unique_ptr<asio::io_context>> Contexts(int n) {
  std::vector<std::unique_ptr<asio::io_context>> out;
  for (int k = 0; k < std::max(1, n); ++k) out.push_back(std::make_unique<asio::io_context>(1));
  return out;
}
}  // namespace

HttpServer::HttpServer(const Router& router, int ioThreads, int workerThreads, HttpLimits limits,
                       AsyncVerifier* verifier)
    : router_(router),
      limits_(limits),
      verifier_(verifier),
      perAddress_(std::make_shared<ConnectionsPerAddress>(limits.maxPerAddress)),
      writesPerAddress_(limits.writesPerAddress > 0
                            ? std::make_shared<RateLimiter>(limits.writesPerAddress, 2 * limits.writesPerAddress)
                            : nullptr),
      contexts_(Contexts(ioThreads)),
      workers_(static_cast<std::size_t>(std::max(1, workerThreads))),
      acceptor_(*contexts_[0]) {
  for (auto& c : contexts_) {
    work_.push_back(asio::make_work_guard(*c));
    opening_.push_back(std::make_unique<SheddableConnections>());
    idle_.push_back(std::make_unique<SheddableConnections>());
  }
}

void HttpServer::MakeRoom(std::size_t n) {
  // n spread over the threads, starting with the next one in turn: no more than n are
  // closed, since every closed slow client comes back and costs an accept again.
  // Unfinished first requests go first; idle keep-alive connections only when there are
  // none of those anywhere, counted from their accept on (a slow client never costs a
  // real player their seat).
  const bool idleToo = unfinished_->load() == 0;
  *shedAsked_ += static_cast<long>(n);
  const std::size_t threads = contexts_.size();
  for (std::size_t i = 0; i < std::min(n, threads); ++i) {
    ShedOn(nextShed_++ % threads, n / threads + (i < n % threads ? 1 : 0), threads - 1, idleToo);
  }
}

void HttpServer::ShedOn(std::size_t k, std::size_t n, std::size_t hops, bool idleToo) {
  asio::post(*contexts_[k], [this, k, n, hops, idleToo] {
    // What this thread cannot close, the next one tries.
    std::size_t closed = opening_[k]->Shed(n);
    if (closed < n && idleToo) {
      const std::size_t idleClosed = idle_[k]->Shed(n - closed);
      *shedIdle_ += static_cast<long>(idleClosed);
      closed += idleClosed;
    }
    *shed_ += static_cast<long>(closed);
    if (closed < n && hops > 0) {
      *shedAsked_ -= static_cast<long>(closed);
      ShedOn((k + 1) % contexts_.size(), n - closed, hops - 1, idleToo);
    } else {
      *shedAsked_ -= static_cast<long>(n);  // closed, or none left to close
    }
  });
}

HttpServer::~HttpServer() {
  Stop();
  Halt();
  Join();
}

void HttpServer::Halt() {
  for (auto& c : contexts_) c->stop();
}

void HttpServer::Join() {
  for (std::thread& t : threads_) {
    if (t.joinable()) t.join();
  }
  workers_.join();
}

unsigned short HttpServer::Listen(const std::string& address, unsigned short port) {
  const tcp::endpoint endpoint(asio::ip::make_address(address), port);
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(asio::socket_base::max_listen_connections);
  const unsigned short bound = acceptor_.local_endpoint().port();
  asio::co_spawn(acceptor_.get_executor(), Accept(), asio::detached);
  for (auto& c : contexts_) {
    threads_.emplace_back([ctx = c.get()] {
      for (;;) {
        try {
          ctx->run();
          return;
        } catch (const std::exception&) {
          // A handler that threw ends only itself; the loop goes on.
        }
      }
    });
  }
  return bound;
}

void HttpServer::Stop() {
  if (stopping_->exchange(true)) return;
  asio::post(acceptor_.get_executor(), [this] {
    error_code ec;
    acceptor_.close(ec);
  });
  work_.clear();  // the threads end once their connections have
}

asio::awaitable<void> HttpServer::Accept() {
  asio::steady_timer pause(acceptor_.get_executor());
  for (;;) {
    error_code ec;
    const std::size_t k = nextContext_++ % contexts_.size();
    asio::io_context& target = *contexts_[k];
    tcp::socket socket = co_await acceptor_.async_accept(target, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
      if (ec == asio::error::operation_aborted || !acceptor_.is_open()) co_return;
      // Out of descriptors or the like: make room, wait a little instead of spinning,
      // and say so at most once a second.
      if (ec == asio::error::no_descriptors || ec.value() == ENFILE) MakeRoom(64);
      const auto now = std::chrono::steady_clock::now();
      if (log_ && now - lastShortage_ >= std::chrono::seconds(1)) {
        lastShortage_ = now;
        log_("puntos-server: cannot accept connections: " + ec.message() + " (" + std::to_string(connections_->load()) +
             " open)");
      }
      pause.expires_after(std::chrono::milliseconds(50));
      co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      continue;
    }
    socket.set_option(tcp::no_delay(true), ec);  // small answers go out at once; failing only costs latency
    auto executor = socket.get_executor();
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec) continue;  // gone already; the socket closes here
    if (!perAddress_->Enter(peer.address())) {
      ++refusedPerAddress_;
      asio::co_spawn(executor, Refuse(beast::tcp_stream(std::move(socket)), http::status::too_many_requests),
                     asio::detached);
      continue;
    }
    const int cap = limits_.maxConnections;
    const int open = connections_->load();
    // Connections already being closed to make room are not asked for again.
    const long staying = open - shedAsked_->load();
    if (cap > 0 && staying >= cap - std::max(1, cap / 10))
      MakeRoom(static_cast<std::size_t>(staying - (cap - std::max(1, cap / 10)) + 1));
    // Connections already asked to close do not hold their seat: their room is coming.
    if (cap > 0 && staying >= cap) {
      ++refused_;
      perAddress_->Leave(peer.address());
      asio::co_spawn(executor, Refuse(beast::tcp_stream(std::move(socket)), http::status::service_unavailable),
                     asio::detached);
      continue;
    }
    ++*connections_;
    ++*unfinished_;
    asio::co_spawn(executor,
                   Session(beast::tcp_stream(std::move(socket)), router_, limits_, verifier_, canal_,
                           workers_.get_executor(), stopping_, connections_, opening_[k].get(), idle_[k].get(),
                           unfinished_, perAddress_, peer.address(), writesPerAddress_, metrics_),
                   asio::detached);
  }
}

}  // namespace puntos::server
