#pragma once
// CanalEventos: the push channel, Server-Sent Events on the game server's own port.
//
//   GET /Eventos/{board}[?desde=V][&una=1]
//
// The same token check as every request (401 without a valid one, 503 when the
// identity service cannot be asked) and the same CORS headers. 404 for an unknown
// board; 403 when the account has no seat in the board's game and none is free for it
// to take; 429 when the account already holds its share of open channels.
//
// Accepted, the answer is "text/event-stream": one event "juego" for every version of
// the game after V (the Last-Event-ID header stands for desde), its id the version and
// its data the state as VerJuego answers it, so a client that missed one reads the
// state again from the next; without desde the first event is the state at once. A
// comment line (": ping") goes out when nothing else did for a while, so proxies keep
// the connection. The stream ends only when the client goes; anything the client sends
// on it is refused (the channel is closed) and logged, at most a line a second.
//
// With una=1 the answer is the first event (or, after the ping interval, the ping
// alone) as a whole response, and the connection stays for the next request: the
// game's own clients read the channel this way, since their HTTP client hands over
// whole answers.
//
// Events come from the Difusor: an accepted move on this instance, or on another one
// through the database's notifications. The receivers read the state themselves.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "server/Asio.h"
#include "server/Difusor.h"
#include "server/LogLimiter.h"
#include "server/Router.h"
#include "server/Storage.h"
#include "server/TokenVerifier.h"

namespace puntos::server {

struct CanalLimites {
  int porCuenta = 8;                      // open channels one account may hold
  std::chrono::milliseconds ping{15000};  // longest silence on a channel
};

class CanalEventos {
 public:
  CanalEventos(Storage& storage, Difusor& difusor, const Router& router, CanalLimites limites = {},
               std::function<void(const std::string&)> log = nullptr);

  // Whether the request is for this channel.
  static bool EsSuyo(const Request& req);

  // Serves one channel request on the session's stream, the token already checked
  // (`who`). Answers whether the connection may take another request.
  asio::awaitable<bool> Servir(beast::tcp_stream& stream, const Request& req, const Verification& who);

  Difusor& difusor() { return difusor_; }

 private:
  // The answer before streaming, when the request is refused.
  std::optional<Response> Rechazo(const Request& req, const Verification& who, std::int64_t& tablero, int& desde,
                                  bool& una) const;

  // The board's version and its state as VerJuego answers it; empty for no board.
  std::optional<std::pair<int, std::string>> Estado(std::int64_t tablero) const;

  Storage& storage_;
  Difusor& difusor_;
  const Router& router_;
  CanalLimites limites_;
  LogLimiter log_;
};

}  // namespace puntos::server
