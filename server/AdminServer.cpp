/*
 * Runs a small HTTP service for operators on its own thread and io_context. Listen binds the port
 * and starts the accept loop, which starts a separate coroutine per connection; each reads one
 * request, passes it to Answer and sends the plain-text reply. Answer picks the page by path, and
 * the readiness page goes through a short-lived cached result guarded by a mutex. The readiness
 * check runs synchronously inside Answer, so a slow check holds up every other connection on that
 * thread.
 */
#include "server/AdminServer.h"

#include <exception>

namespace puntos::server {

namespace {
using asio::ip::tcp;
using boost::system::error_code;

Response Plain(http::status status, std::string body, unsigned version, const char* type = "text/plain") {
  Response res{status, version};
  res.set(http::field::content_type, type);
  res.keep_alive(false);
  res.body() = std::move(body);
  res.prepare_payload();
  return res;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// The five-second deadline is set once and covers both reading and writing. A failed read, such as
// a body over 1024 bytes, gets no reply. The coroutine keeps a reference to admin, which must
// outlive it.
asio::awaitable<void> Session(tcp::socket socket, AdminServer& admin) {
  beast::tcp_stream stream(std::move(socket));
  beast::flat_buffer buffer;
  http::request_parser<http::string_body> parser;
  parser.header_limit(8 * 1024);
  parser.body_limit(1024);
  error_code ec;
  stream.expires_after(std::chrono::seconds(5));
  co_await http::async_read(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, ec));
  if (!ec) {
    Response res = admin.Answer(parser.get());
    co_await http::async_write(stream, res, asio::redirect_error(asio::use_awaitable, ec));
  }
  stream.socket().shutdown(tcp::socket::shutdown_send, ec);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
}  // namespace

AdminServer::AdminServer(const Metrics& metrics, std::function<std::string()> ready)
    : metrics_(metrics), ready_(std::move(ready)) {}

// The thread must be joined before the members it uses are destroyed. It is not joinable if Listen
// never started it.
AdminServer::~AdminServer() {
  io_.stop();
  if (thread_.joinable()) thread_.join();
}

unsigned short AdminServer::Listen(unsigned short port) {
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), port);
  acceptor_.open(endpoint.protocol());
  acceptor_.set_option(asio::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen();
  const unsigned short bound = acceptor_.local_endpoint().port();
  // Spawned before the thread starts, because run() returns at once when the context has no work.
  asio::co_spawn(io_, Accept(), asio::detached);
  thread_ = std::thread([this] {
    for (;;) {
      try {
        io_.run();
        return;
      } catch (const std::exception&) {
        // A handler that threw ends only itself.
      }
    }
  });
  return bound;
}

asio::awaitable<void> AdminServer::Accept() {
  for (;;) {
    error_code ec;
    tcp::socket socket = co_await acceptor_.async_accept(asio::redirect_error(asio::use_awaitable, ec));
    if (ec) {
      if (!acceptor_.is_open()) co_return;
      // Without this pause, a persistent accept error such as running out of descriptors would
      // spin the thread.
      asio::steady_timer pause(io_, std::chrono::milliseconds(50));
      co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      continue;
    }
    asio::co_spawn(io_, Session(std::move(socket), *this), asio::detached);
  }
}

std::string AdminServer::Readiness() {
  const std::lock_guard lock(readyMutex_);
  const auto now = std::chrono::steady_clock::now();
  if (!lastReady_ || now - readyAt_ >= std::chrono::seconds(2)) {
    try {
      lastReady_ = ready_ ? ready_() : std::string();
    } catch (const std::exception& e) {
      lastReady_ = std::string("the check failed: ") + e.what();
    }
    // The age counts from before the check began: one started at 0 s that took 1.5 s is reused
    // until 2 s. Failure texts are kept just as long.
    readyAt_ = now;
  }
  return *lastReady_;
}

Response AdminServer::Answer(const Request& req) {
  const unsigned v = req.version();
  // The whole target is compared, query included, so "/healthz?x=1" gets 404.
  const std::string_view target(req.target().data(), req.target().size());
  if (req.method() != http::verb::get) return Plain(http::status::method_not_allowed, "use GET\n", v);
  if (target == "/healthz") return Plain(http::status::ok, "ok\n", v);
  if (target == "/readyz") {
    const std::string why = Readiness();
    return why.empty() ? Plain(http::status::ok, "ready\n", v)
                       : Plain(http::status::service_unavailable, "not ready: " + why + "\n", v);
  }
  if (target == "/metrics") return Plain(http::status::ok, metrics_.Text(), v, "text/plain; version=0.0.4");
  return Plain(http::status::not_found, "no such page; try /healthz, /readyz or /metrics\n", v);
}

}  // namespace puntos::server
