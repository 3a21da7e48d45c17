#pragma once
// SlowAttack: slow clients against a server on loopback, with real players beside them.
// `slow` connections each send the start of a request header and never finish it; when
// the server closes one, it connects again about a second later (0.5 to 1.5 s, so the
// crowd does not come back in step; the attacker keeps its count up, a flood of new
// connections is another attack). They come from `addresses` source
// addresses 127.1.x.y, spread evenly (as a crowd of machines would). `players` keep-alive
// connections are opened before the attack and each sends a request now and then; any
// of them that the server closes counts. Meanwhile new clients connect one after another,
// each with one request that must be answered 200 within `deadline`.
// Everything runs on one io_context on the caller's thread and ends after `seconds`.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "server/Asio.h"

namespace puntos::server::load {

struct SlowAttackResult {
  long slowOpened = 0;     // slow connections made, reconnections included
  long slowRefused = 0;    // of those, connect failures
  long playersClosed = 0;  // real keep-alive players the server closed
  long playerRequests = 0;
  long fresh = 0;               // new clients
  long freshOk = 0;             // of those, answered 200 within the deadline
  std::vector<double> freshMs;  // connect + answer times of the new clients, sorted
};

struct SlowAttackSettings {
  unsigned short port = 8080;
  int slow = 1000;
  int addresses = 50;
  int players = 20;
  double seconds = 10;
  std::chrono::milliseconds deadline{2000};
  std::chrono::milliseconds freshEvery{20};        // a new client this often
  std::chrono::milliseconds playerEvery{1000};     // each player's request this often
  std::chrono::milliseconds reconnectAfter{1000};  // a closed slow client comes back after about this
  std::string target = "/ListaSalas";
  std::string token = "test-token-0";
};

namespace detail {
using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

inline Request SlowGet(const SlowAttackSettings& s) {
  Request req{http::verb::get, s.target, 11};
  req.set(http::field::host, "127.0.0.1");
  req.set(http::field::authorization, s.token);
  return req;
}

inline asio::ip::address SourceAddress(int k, int addresses) {
  const int a = k % std::max(1, addresses);
  return asio::ip::make_address_v4(static_cast<asio::ip::address_v4::uint_type>(
      (127u << 24) | (1u << 16) | (static_cast<unsigned>(a / 250) << 8) | static_cast<unsigned>(a % 250 + 1)));
}

inline asio::awaitable<void> OneSlow(const SlowAttackSettings& s, int k, Clock::time_point end, SlowAttackResult& r) {
  auto ex = co_await asio::this_coro::executor;
  const std::string start = "GET " + s.target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
  while (Clock::now() < end) {
    boost::system::error_code ec;
    tcp::socket socket(ex);
    socket.open(tcp::v4(), ec);
    if (!ec) socket.bind({SourceAddress(k, s.addresses), 0}, ec);
    if (!ec)
      co_await socket.async_connect({asio::ip::make_address("127.0.0.1"), s.port},
                                    asio::redirect_error(asio::use_awaitable, ec));
    ++r.slowOpened;
    if (ec) {
      ++r.slowRefused;
      asio::steady_timer pause(ex, std::chrono::milliseconds(100));
      co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      continue;
    }
    co_await asio::async_write(socket, asio::buffer(start), asio::redirect_error(asio::use_awaitable, ec));
    // Waits for the server to answer or close, or the end of the run.
    beast::tcp_stream stream(std::move(socket));
    stream.expires_at(end);
    char sink[512];
    while (!ec) co_await stream.async_read_some(asio::buffer(sink), asio::redirect_error(asio::use_awaitable, ec));
    // k's own spread of the pause, the same in every run.
    const auto spread = s.reconnectAfter / 2 + s.reconnectAfter * ((k * 7919) % 1000) / 1000;
    asio::steady_timer pause(ex, spread);
    co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, ec));
  }
}

inline asio::awaitable<void> OnePlayer(const SlowAttackSettings& s, std::shared_ptr<beast::tcp_stream> stream,
                                       Clock::time_point end, SlowAttackResult& r) {
  auto ex = co_await asio::this_coro::executor;
  beast::flat_buffer buffer;
  while (Clock::now() < end) {
    asio::steady_timer wait(ex, s.playerEvery);
    boost::system::error_code ec;
    co_await wait.async_wait(asio::redirect_error(asio::use_awaitable, ec));
    Request req = SlowGet(s);
    stream->expires_after(std::chrono::seconds(10));
    co_await http::async_write(*stream, req, asio::redirect_error(asio::use_awaitable, ec));
    Response res;
    if (!ec) co_await http::async_read(*stream, buffer, res, asio::redirect_error(asio::use_awaitable, ec));
    ++r.playerRequests;
    if (ec || res.result_int() != 200 || !res.keep_alive()) {
      ++r.playersClosed;
      co_return;
    }
  }
}

inline asio::awaitable<bool> OneRequest(const SlowAttackSettings& s, beast::tcp_stream& stream,
                                        beast::flat_buffer& buffer) {
  boost::system::error_code ec;
  Request req = SlowGet(s);
  co_await http::async_write(stream, req, asio::redirect_error(asio::use_awaitable, ec));
  Response res;
  if (!ec) co_await http::async_read(stream, buffer, res, asio::redirect_error(asio::use_awaitable, ec));
  co_return !ec && res.result_int() == 200;
}

inline asio::awaitable<void> OneFresh(const SlowAttackSettings& s, SlowAttackResult& r) {
  auto ex = co_await asio::this_coro::executor;
  const auto t0 = Clock::now();
  beast::tcp_stream stream(ex);
  stream.expires_after(s.deadline);
  boost::system::error_code ec;
  co_await stream.async_connect(tcp::endpoint{asio::ip::make_address("127.0.0.1"), s.port},
                                asio::redirect_error(asio::use_awaitable, ec));
  beast::flat_buffer buffer;
  const bool ok = !ec && co_await OneRequest(s, stream, buffer);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  ++r.fresh;
  r.freshMs.push_back(ms);
  if (ok && ms <= static_cast<double>(s.deadline.count())) ++r.freshOk;
}

inline asio::awaitable<void> Run(const SlowAttackSettings& s, SlowAttackResult& r) {
  auto ex = co_await asio::this_coro::executor;
  // The players first, each served once, before the attack begins.
  std::vector<std::shared_ptr<beast::tcp_stream>> players;
  for (int p = 0; p < s.players; ++p) {
    auto stream = std::make_shared<beast::tcp_stream>(ex);
    boost::system::error_code ec;
    stream->expires_after(std::chrono::seconds(5));
    co_await stream->async_connect(tcp::endpoint{asio::ip::make_address("127.0.0.1"), s.port},
                                   asio::redirect_error(asio::use_awaitable, ec));
    beast::flat_buffer buffer;
    if (ec || !co_await OneRequest(s, *stream, buffer)) {
      ++r.playersClosed;
      continue;
    }
    players.push_back(stream);
  }
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.seconds));
  for (auto& p : players) asio::co_spawn(ex, OnePlayer(s, p, end, r), asio::detached);
  for (int k = 0; k < s.slow; ++k) asio::co_spawn(ex, OneSlow(s, k, end, r), asio::detached);
  // New clients from a second on, once the slow ones have come in.
  asio::steady_timer tick(ex, std::chrono::seconds(1));
  boost::system::error_code ec;
  co_await tick.async_wait(asio::redirect_error(asio::use_awaitable, ec));
  while (Clock::now() + s.deadline < end) {
    asio::co_spawn(ex, OneFresh(s, r), asio::detached);
    tick.expires_after(s.freshEvery);
    co_await tick.async_wait(asio::redirect_error(asio::use_awaitable, ec));
  }
}
}  // namespace detail

// Runs the attack and answers what it saw.
inline SlowAttackResult RunSlowAttack(const SlowAttackSettings& s) {
  SlowAttackResult r;
  asio::io_context ioc(1);
  asio::co_spawn(ioc, detail::Run(s, r), asio::detached);
  ioc.run();
  std::sort(r.freshMs.begin(), r.freshMs.end());
  return r;
}

}  // namespace puntos::server::load
