#pragma once
// Router: the game server's request handling, a pure function of one HTTP request to
// one HTTP response; it knows no sockets. Every request must carry an ID token in
// "Authorization" (the raw token, no scheme word), checked with the verifier before
// anything else: 401 without a valid one, 503 when the identity service cannot be
// asked. Then the six endpoints:
//   GET  /ListaSalas                 bare JSON array of rooms
//   GET  /ListaTablerosPorSala/{id}  bare JSON array of the room's boards
//   GET  /VerJuego/{id}              the latest game of board {id} (VistaJuego: seats,
//                                    box owners, turn, state, result, time left, version)
//   POST /Jugada        {"idTablero":N,"x":N,"y":N,"raya":"LADO"|"ARRIBA","skinId":"S"}
//   POST /CrearTablero  {"sala_id":N,"x":N,"y":N}
//   POST /CrearJuego    {"idTablero":N}
// A move's answer carries the same state after its own "resultado" ("ok", "caja", "fin").
// Finding a rival (see ColaEspera; every answer's members are strings):
//   POST   /PartidaRapida {"tamanio":N,"skinId":"S"}  joins the quick-match queue for
//          N-dot boards: {"resultado":"esperando"} or {"resultado":"emparejado","idTablero":"B"}
//   POST   /Invitar       {"tamanio":N,"skinId":"S"}  a fresh invite:
//          {"resultado":"esperando","codigo":"K7M2QX","caduca":"600"} (seconds left)
//   POST   /Unirse        {"codigo":"K7M2QX","skinId":"S"}  takes a friend's invite:
//          emparejado, 404 (no such code), 410 (expired), 409 (taken, or one's own)
//   GET    /Espera        the waiting player's poll (every few seconds, or the place is
//          lost): esperando (with the invite's code), emparejado, 404 when not waiting
//   DELETE /Espera        leaves the queue or the invite: {"resultado":"cancelado"}, or
//          emparejado when the match was made already
//   POST   /Revancha      {"idTablero":N[,"acepta":false]}  asks for a rematch at the end
//          of the board's game, accepts the rival's ("aceptada": the board's next game,
//          seats swapped) or declines it: {"resultado":"pedida"|"aceptada"|"rechazada",...}
// A pairing needs a free board in a room: 503 with Retry-After when none is.
// Answers are JSON; every member of a single answer is a string. A refused request
// gets a 4xx with {"error": "..."} and changes nothing; while the database cannot be
// reached (no primary) a 503 with Retry-After; another failure of the store a 500.
// The three POSTs take an optional "Idempotency-Key" header (1 to 255 printable
// characters): the first answer under a key is kept a day, per user and endpoint, and
// a resend with the same key gets it again without changing anything (422 when the key
// comes back with another body). Each write without a key is recorded under an id of
// the server's own, so that one whose commit was cut off is settled before it is
// answered: never answered 500 although it was applied.
// Reads may come from standbys (PostgresStorage's read URI); for a few seconds after a
// user's write, their VerJuego reads the primary, so a player sees their own move.
// Browsers: for the origins given to AllowOrigins (none by default), a CORS preflight
// (OPTIONS) is answered 204 and every answer carries Access-Control-Allow-Origin, so a
// game page served from such an origin can call the server; other origins get no
// CORS headers (their preflight a 403), and the browser keeps their pages out.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "server/Asio.h"
#include "server/RateLimiter.h"
#include "server/Storage.h"
#include "server/TokenVerifier.h"
#include "server/VistasGuardadas.h"

namespace puntos::server {

class Router {
 public:
  // Largest request body accepted, in bytes.
  static constexpr std::size_t kBodyLimit = 16 * 1024;
  // The Retry-After of a 503 while the database cannot be reached.
  static constexpr int kRetryAfterSeconds = 1;
  // The Retry-After of a new board refused because its creator holds their share.
  static constexpr int kBoardRetryAfterSeconds = 60;

  using Now = std::function<std::string()>;
  using Log = std::function<void(const std::string&)>;

  // ahora gives the time written into ultimaActividad (UTC, ISO 8601 by default).
  Router(Storage& storage, TokenVerifier& verifier, Now ahora = Router::AhoraUtc, Log log = nullptr);

  // The answer to one request, with the request's HTTP version and keep-alive. Asks the
  // verifier on the calling thread.
  Response HandleRequest(const Request& req) const;

  // The same in two steps, for callers that look the token up elsewhere: the answer a
  // request gets before its token is looked up (413 for a large body, 401 without a
  // token worth asking about), if any; then the answer once `who` is known.
  std::optional<Response> Precheck(const Request& req) const;
  Response Answer(const Request& req, const Verification& who) const;
  // Asks the verifier about a token (kUnavailable when it throws).
  Verification Verify(std::string_view token) const;
  // The token of a request that passed Precheck.
  static std::string_view TokenOf(const Request& req);
  // Adds the CORS headers to an answer when the request's Origin is allowed.
  void AddCors(const Request& req, Response& res) const;
  // Told of every game a request wrote (its board and version), after the write.
  using Avisar = std::function<void(std::int64_t tableroId, int version)>;
  void SetAvisar(Avisar avisar) { avisar_ = std::move(avisar); }
  // The time this router writes into games.
  std::string Ahora() const { return ahora_(); }
  // Exact origins ("https://juego.example", scheme, host and port as the browser sends).
  void AllowOrigins(std::vector<std::string> origins) { origins_ = std::move(origins); }
  // At most perSecond writes (POSTs) a second per account, `burst` at once; beyond, 429
  // with Retry-After. perSecond 0 (the default): no limit.
  void LimitWrites(double perSecond, double burst);
  // At most porCuenta boards of a room created by one account (0, the default: any
  // number), unless the room is in porSala; beyond, 429.
  void LimitBoards(int porCuenta, std::map<std::int64_t, int> porSala) {
    tablerosPorCuenta_ = porCuenta;
    tablerosPorSala_ = std::move(porSala);
  }
  // The answer to a write over a rate limit.
  static Response TooManyWrites(std::chrono::steady_clock::duration wait, unsigned version, bool keepAlive);

  // Requests the store failed (unreachable, or another failure), since start.
  long StorageErrors() const { return storageErrors_.load(); }
  // The current time as "YYYY-MM-DDTHH:MM:SSZ".
  static std::string AhoraUtc();
  // A JSON error answer.
  static Response Error(http::status status, const std::string& message, unsigned version, bool keepAlive);

 private:
  Response Route(const Request& req, const Verification& who) const;
  // The rival search and the rematch; empty for another endpoint.
  std::optional<Response> Rival(const Request& req, const Verification& who) const;
  // How long after a write the writer's reads go to the primary.
  static constexpr std::chrono::seconds kLeerAlDia{5};
  void Escribio(const std::string& uid) const;
  bool EscribioHaceNada(const std::string& uid) const;
  mutable std::mutex recientesMutex_;
  mutable std::unordered_map<std::string, std::chrono::steady_clock::time_point> recientes_;

  Storage& storage_;
  TokenVerifier& verifier_;
  // VerJuego's answers, kept while their board and second stay the same (stores
  // that count their boards' writes only).
  mutable VistasGuardadas vistas_;
  std::unique_ptr<RateLimiter> writes_;  // per account; none: no limit
  int tablerosPorCuenta_ = 0;
  mutable std::atomic<long> storageErrors_{0};
  std::map<std::int64_t, int> tablerosPorSala_;
  bool Allowed(std::string_view origin) const;

  Now ahora_;
  Log log_;
  std::vector<std::string> origins_;
  Avisar avisar_;
};

}  // namespace puntos::server
