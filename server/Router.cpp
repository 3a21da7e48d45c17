/*
 * Answers the game's HTTP requests: it screens them, checks who is asking, picks the endpoint by
 * path and turns the outcome into JSON. HandleRequest runs Precheck, the token check and Answer in
 * that order; Answer limits writes and calls Route, which passes the rematch and rival-search
 * paths to Rival. Endpoint code throws Refused for a bad request, and Answer turns that and other
 * exceptions into error responses. Writes hand the store two callbacks, one that decides the next
 * game through Reglas and one that builds the reply. Push notices go out only after the store call
 * has returned.
 */
#include "server/Router.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <stdexcept>
#include <string_view>

#include "server/JsonTexto.h"
#include "server/Reglas.h"
#include "server/VistaJuego.h"

namespace puntos::server {

namespace {

using nlohmann::json;

// Raised while reading a request; becomes its 4xx answer.
struct Refused {
  http::status status;
  // Sent to the client word for word as the "error" member.
  std::string message;
};

// The replace handler writes U+FFFD for invalid UTF-8 in names or other text, where the default
// would throw and fail the whole answer.
std::string Dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

std::string Str(long long v) { return std::to_string(v); }

// A path id: 1 to 18 decimal digits, nothing else.
std::int64_t PathId(std::string_view text) {
  // 18 digits stay below the int64 maximum of about 9.2e18, so the loop below cannot overflow.
  if (text.empty() || text.size() > 18)
    throw Refused{http::status::bad_request, "the id must be 1 to 18 decimal digits"};
  std::int64_t v = 0;
  for (char c : text) {
    // Signs and query strings are refused as well: "12?x=1" stops at the question mark.
    if (c < '0' || c > '9') throw Refused{http::status::bad_request, "the id must be 1 to 18 decimal digits"};
    v = v * 10 + (c - '0');
  }
  return v;
}

json Body(const Request& req) {
  // With exceptions turned off, a syntax error gives a discarded value, which the next line turns
  // into a 400.
  json j = json::parse(req.body(), nullptr, false);
  if (j.is_discarded()) throw Refused{http::status::bad_request, "the body is not valid JSON"};
  if (!j.is_object()) throw Refused{http::status::bad_request, "the body must be a JSON object"};
  return j;
}

// An integer member in [lo, hi].
std::int64_t Integer(const json& o, const char* name, std::int64_t lo, std::int64_t hi) {
  auto it = o.find(name);
  if (it == o.end()) throw Refused{http::status::bad_request, std::string("missing member ") + name};
  // A number written as 3.0 is a floating-point value to the parser and is refused too.
  if (!it->is_number_integer()) throw Refused{http::status::bad_request, std::string(name) + " must be an integer"};
  // The parser keeps non-negative integers as unsigned. Comparing them unsigned stops a value such
  // as 2^64 - 1 from turning into -1 and passing. This branch tests only `hi`, so `lo` must not be
  // above 0.
  if (it->is_number_unsigned() ? it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi)
                               : (it->get<std::int64_t>() < lo || it->get<std::int64_t>() > hi)) {
    throw Refused{http::status::bad_request, std::string(name) + " is out of range"};
  }
  return it->get<std::int64_t>();
}

std::string Text(const json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) throw Refused{http::status::bad_request, std::string("missing member ") + name};
  if (!it->is_string()) throw Refused{http::status::bad_request, std::string(name) + " must be a string"};
  return it->get<std::string>();
}

constexpr std::int64_t kMaxId = 999'999'999'999'999'999;  // 18 digits, as in paths
// A coarse limit that keeps coordinates well inside int. The board's real limits are tested later,
// by AplicarJugada or against the room's rule.
constexpr std::int64_t kMaxCoord = 1'000'000;

std::string Tamanio(const TableroOnline& t) { return Str(t.x) + "x" + Str(t.y); }

// Numbers are sent as JSON strings, here and in the other answers built in this code; changing one
// to a number changes what clients parse.
json SalaJson(const Sala& s) {
  return {{"id", Str(s.id)},
          {"nombre_codigo", s.nombre_codigo},
          {"regla_max_tablero", Str(s.regla_max_tablero)},
          {"regla_max_tiempo_jugada", Str(s.regla_max_tiempo_jugada)},
          {"regla_min_puntos", Str(s.regla_min_puntos)},
          {"regla_min_tiempo_activo", Str(s.regla_min_tiempo_activo)}};
}

// A board that has never had a game shows 0 moves and the state "libre".
json TableroSalaJson(const TableroEstado& e) {
  return {{"id", Str(e.tablero.id)},
          {"Tamanio", Tamanio(e.tablero)},
          {"totalJugadas", Str(e.juego ? e.juego->totalJugadas : 0)},
          {"estado", e.juego ? e.juego->estado : std::string("libre")},
          {"idJugador", e.tablero.idJugador}};
}

Response Json(http::status status, std::string body, unsigned version, bool keepAlive) {
  Response res{status, version};
  res.set(http::field::content_type, "application/json");
  res.keep_alive(keepAlive);
  res.body() = std::move(body);
  // Sets Content-Length from the body, so it must come after the body is assigned.
  res.prepare_payload();
  return res;
}

Response Json(http::status status, const json& body, unsigned version, bool keepAlive) {
  return Json(status, Dump(body), version, keepAlive);
}

http::status StatusOf(int code) { return static_cast<http::status>(code); }

// A Respuesta is only a status and a body, the form the store's callbacks return. Json later adds
// the version and keep-alive of the connection at hand.
Respuesta RespuestaError(int status, const std::string& mensaje) { return {status, Dump(json{{"error", mensaje}})}; }

// FNV-1a of the text, in hex: a request's fingerprint.
std::string Huella(std::string_view a, std::string_view b) {
  std::uint64_t h = 14695981039346656037ull;
  auto mezclar = [&](std::string_view t) {
    for (char c : t) {
      // Without the cast, a byte of 0x80 or above could be sign-extended and change the upper bits
      // of the hash.
      h ^= static_cast<unsigned char>(c);
      h *= 1099511628211ull;
    }
  };
  mezclar(a);
  // The separator keeps the two parts apart: "ab" with "c" and "a" with "bc" hash different texts.
  mezclar("\n");
  mezclar(b);
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// A request id of the server's own, for a write sent without a key.
std::string IdPropio() {
  // The engine is not safe to share between threads, so each thread seeds its own.
  thread_local std::mt19937_64 azar{std::random_device{}()};
  char buf[40];
  // Two 64-bit draws give "s:" and 32 hex digits. The prefix keeps these ids apart from the "k:"
  // ids made from a client's key.
  std::snprintf(buf, sizeof buf, "s:%016llx%016llx", static_cast<unsigned long long>(azar()),
                static_cast<unsigned long long>(azar()));
  return buf;
}

// The write's request id: the client's Idempotency-Key, scoped to the user and the
// endpoint and kept a day, or one of the server's own, kept long enough to settle a
// write whose commit was cut off.
Registro RegistroDe(const Request& req, const std::string& uid, std::string_view endpoint) {
  Registro r;
  const auto header = req["Idempotency-Key"];
  const std::string_view key(header.data(), header.size());
  // The fingerprint covers path and body, so the same key sent with another request gives a
  // different one.
  r.huella = Huella(std::string_view(req.target().data(), req.target().size()), req.body());
  // The count tells a missing header from an empty one: the first gets an id of the server's own,
  // the second is refused below.
  if (req.count("Idempotency-Key") == 0) {
    r.id = IdPropio();
    r.plazo = std::chrono::minutes(10);
    return r;
  }
  if (key.empty() || key.size() > 255 ||
      std::any_of(key.begin(), key.end(), [](char c) { return c <= 0x20 || c >= 0x7f; })) {
    throw Refused{http::status::bad_request, "Idempotency-Key must be 1 to 255 printable characters without spaces"};
  }
  // The uid's length keeps ids from running together. User "a:b" with key "c" gives "3:a:b:c",
  // user "a" with key "b:c" gives "1:a:b:c"; without the length both would end in "a:b:c".
  r.id = "k:" + std::string(endpoint) + ":" + std::to_string(uid.size()) + ":" + uid + ":" + std::string(key);
  return r;
}

// A token worth asking about: printable ASCII without spaces, of a sane length.
bool PlausibleToken(std::string_view t) {
  // A cheap test made before the verifier is asked, so empty or oversized values cost no lookup.
  if (t.empty() || t.size() > 4096) return false;
  for (char c : t) {
    if (c <= 0x20 || c >= 0x7f) return false;
  }
  return true;
}

// Seconds since the epoch of a time as the router writes it ("YYYY-MM-DDTHH:MM:SSZ").
std::int64_t SegundosDe(const std::string& utc) {
  std::tm tm{};
  const char* end = strptime(utc.c_str(), "%Y-%m-%dT%H:%M:%SZ", &tm);
  // The text comes from the server's own clock, so a bad one is an internal error and not a
  // refusal to the client.
  if (!end || *end != '\0') throw std::runtime_error("the clock gave " + utc);
  return static_cast<std::int64_t>(timegm(&tm));
}

// The answer to a request of the rival search.
Respuesta RespuestaEspera(const Emparejamiento& e, std::int64_t ahora, bool alUnirse) {
  using Estado = Emparejamiento::Estado;
  switch (e.estado) {
    case Estado::Esperando: {
      json out{{"resultado", "esperando"}};
      // Only a wait with an invite code shows the code and its remaining seconds, never below 0.
      if (!e.codigo.empty()) {
        out["codigo"] = e.codigo;
        out["caduca"] = Str(std::max<std::int64_t>(0, e.caduca - ahora));
      }
      return {200, Dump(out)};
    }
    case Estado::Emparejado: return {200, Dump(json{{"resultado", "emparejado"}, {"idTablero", Str(e.tableroId)}})};
    case Estado::Cancelado: return {200, Dump(json{{"resultado", "cancelado"}})};
    case Estado::Ninguna:
      // One state, two meanings: when joining, the code was unknown; otherwise the account has no
      // wait to poll or cancel.
      return RespuestaError(404, alUnirse ? "no invite has that code" : "the account is not waiting for a rival");
    case Estado::Caducada: return RespuestaError(410, "the invite has expired");
    case Estado::Usada: return RespuestaError(409, "the invite was already taken");
    case Estado::Propia: return RespuestaError(409, "that is the account's own invite");
    case Estado::Lleno: return RespuestaError(503, "no board is free for a match now; try again shortly");
  }
  // Reached only if the state is none of those above.
  return RespuestaError(500, "internal error");
}

}  // namespace

Router::Router(Storage& storage, TokenVerifier& verifier, Now ahora, Log log)
    : storage_(storage), verifier_(verifier), ahora_(std::move(ahora)), log_(std::move(log)) {}

std::string Router::AhoraUtc() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  // gmtime_r fills the caller's struct, so threads do not share a buffer as they would with
  // gmtime.
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

Response Router::Error(http::status status, const std::string& message, unsigned version, bool keepAlive) {
  return Json(status, json{{"error", message}}, version, keepAlive);
}

void Router::LimitWrites(double perSecond, double burst) {
  // A null limiter means no limit. Setting a new one starts with fresh buckets, and Answer reads
  // the pointer without a lock, so call this before requests are served.
  writes_ = perSecond > 0 ? std::make_unique<RateLimiter>(perSecond, burst) : nullptr;
}

Response Router::TooManyWrites(std::chrono::steady_clock::duration wait, unsigned version, bool keepAlive) {
  const long seconds = RateLimiter::RetryAfterSeconds(wait);
  Response res = Error(http::status::too_many_requests,
                       "too many writes; try again in " + std::to_string(seconds) + " s", version, keepAlive);
  res.set(http::field::retry_after, std::to_string(seconds));
  return res;
}

// The whole header value is the token. A "Bearer " prefix would bring in a space, which
// PlausibleToken refuses.
std::string_view Router::TokenOf(const Request& req) {
  const auto header = req[http::field::authorization];
  return {header.data(), header.size()};
}

bool Router::Allowed(std::string_view origin) const {
  // Origins are compared as exact text, so scheme and port must match the listed entry.
  return !origin.empty() && std::find(origins_.begin(), origins_.end(), origin) != origins_.end();
}

void Router::AddCors(const Request& req, Response& res) const {
  const auto origin = req[http::field::origin];
  if (!Allowed({origin.data(), origin.size()})) return;
  res.set(http::field::access_control_allow_origin, origin);
  // The allowed origin is echoed, so the answer differs by origin and caches must keep one copy
  // for each.
  res.set(http::field::vary, "Origin");
}

std::optional<Response> Router::Precheck(const Request& req) const {
  const unsigned v = req.version();
  const bool ka = req.keep_alive();
  // Handled before the token test because browsers send preflight requests without Authorization.
  // An OPTIONS request without Origin goes on as an ordinary one.
  if (req.method() == http::verb::options && req.count(http::field::origin) > 0) {
    const auto origin = req[http::field::origin];
    if (!Allowed({origin.data(), origin.size()})) return Error(http::status::forbidden, "origin not allowed", v, ka);
    Response res{http::status::no_content, v};
    res.keep_alive(ka);
    res.set(http::field::access_control_allow_methods, "GET, POST, DELETE, OPTIONS");
    res.set(http::field::access_control_allow_headers, "Authorization, Content-Type, Idempotency-Key");
    res.set(http::field::access_control_max_age, "600");
    AddCors(req, res);
    res.prepare_payload();
    return res;
  }
  // Size and token shape are tested before the verifier is called. An empty result tells the
  // caller to verify the token and go on to Answer.
  if (req.body().size() > kBodyLimit) return Error(http::status::payload_too_large, "the body is over 16 KiB", v, ka);
  if (!PlausibleToken(TokenOf(req)))
    return Error(http::status::unauthorized, "an ID token in Authorization is required", v, ka);
  return std::nullopt;
}

Verification Router::Verify(std::string_view token) const {
  try {
    return verifier_.Verify(token);
  } catch (const std::exception&) {
    // A failed check is not a rejected token: Answer sends 503 for this and 401 for an invalid
    // one.
    return {Verification::Outcome::kUnavailable, {}};
  }
}

Response Router::HandleRequest(const Request& req) const {
  std::optional<Response> early = Precheck(req);
  if (!early) {
    Verification who;
    try {
      who = verifier_.Verify(TokenOf(req));
    } catch (const std::exception&) {
      who.outcome = Verification::Outcome::kUnavailable;
    }
    early = Answer(req, who);
  }
  // Applied to errors too; without these headers a browser page could not read why its request
  // failed.
  AddCors(req, *early);
  return std::move(*early);
}

Response Router::Answer(const Request& req, const Verification& who) const {
  const unsigned v = req.version();
  const bool ka = req.keep_alive();
  if (who.outcome == Verification::Outcome::kUnavailable) {
    return Error(http::status::service_unavailable, "the identity service cannot be reached", v, ka);
  }
  // An empty uid is refused even with a valid outcome, because in a game an empty player id means
  // a free seat.
  if (who.outcome != Verification::Outcome::kValid || who.uid.empty()) {
    return Error(http::status::unauthorized, "the ID token is not valid", v, ka);
  }

  if (writes_ && req.method() == http::verb::post) {
    // Taken before routing, so a POST that is later refused still uses up a token. GET and DELETE
    // use none.
    if (auto wait = writes_->Take(who.uid)) return TooManyWrites(*wait, v, ka);
  }
  try {
    return Route(req, who);
  } catch (const Refused& r) {
    return Error(r.status, r.message, v, ka);
  } catch (const NoDisponible& e) {
    // Tried before the general handler, so an unreachable store gives a 503 with a time to retry
    // and not a 500.
    ++storageErrors_;
    if (log_) log_(std::string("puntos-server: store unavailable: ") + e.what());
    Response res = Error(http::status::service_unavailable, "the database cannot be reached; try again shortly", v, ka);
    res.set(http::field::retry_after, std::to_string(kRetryAfterSeconds));
    return res;
  } catch (const std::exception& e) {
    ++storageErrors_;
    // The exception's text goes to the log only; the client gets a fixed message.
    if (log_) log_(std::string("puntos-server: request failed: ") + e.what());
    return Error(http::status::internal_server_error, "internal error", v, ka);
  }
}

void Router::Escribio(const std::string& uid) const {
  const auto ahora = std::chrono::steady_clock::now();
  std::lock_guard lock(recientesMutex_);
  // The table is swept only past this size. Entries older than kLeerAlDia no longer affect
  // EscribioHaceNada, so dropping them changes no answer.
  if (recientes_.size() > 100'000) {
    std::erase_if(recientes_, [&](const auto& e) { return ahora - e.second > kLeerAlDia; });
  }
  recientes_[uid] = ahora;
}

bool Router::EscribioHaceNada(const std::string& uid) const {
  std::lock_guard lock(recientesMutex_);
  auto it = recientes_.find(uid);
  // The steady clock keeps this window right when the system time is adjusted.
  return it != recientes_.end() && std::chrono::steady_clock::now() - it->second < kLeerAlDia;
}

// The path decides first and the method second, so a known path with the wrong method gets 405 and
// not 404. Exact paths are compared with the whole target, so a query string makes them unknown.
Response Router::Route(const Request& req, const Verification& who) const {
  const std::string& uid = who.uid;
  const unsigned v = req.version();
  const bool ka = req.keep_alive();
  const std::string_view target(req.target().data(), req.target().size());
  const bool get = req.method() == http::verb::get;
  const bool post = req.method() == http::verb::post;
  auto method = [&](bool ok, const char* allow) {
    if (!ok) throw Refused{http::status::method_not_allowed, std::string("use ") + allow};
  };
  auto prefixed = [&](std::string_view prefix) { return target.substr(0, prefix.size()) == prefix; };

  if (target == "/ListaSalas") {
    method(get, "GET");
    json out = json::array();
    for (const Sala& s : storage_.Salas()) out.push_back(SalaJson(s));
    return Json(http::status::ok, out, v, ka);
  }
  if (prefixed("/ListaTablerosPorSala/")) {
    method(get, "GET");
    const std::int64_t id = PathId(target.substr(std::string_view("/ListaTablerosPorSala/").size()));
    // Checked first so that an unknown room gives 404, while a room without boards gives an empty
    // list.
    if (!storage_.SalaPorId(id)) throw Refused{http::status::not_found, "no room with that id"};
    json out = json::array();
    for (const TableroEstado& e : storage_.TablerosDeSala(id)) out.push_back(TableroSalaJson(e));
    return Json(http::status::ok, out, v, ka);
  }
  if (prefixed("/VerJuego/")) {
    method(get, "GET");
    const std::int64_t id = PathId(target.substr(std::string_view("/VerJuego/").size()));
    // Read once and used both as the cache key and for the view, so a kept answer matches the
    // second it is filed under.
    const std::string ahora = ahora_();
    // The board's generation before it is read: the answer made now is good for as
    // long as the generation and the second stay the same.
    const std::optional<std::uint64_t> generacion = storage_.Generacion(id);
    if (generacion) {
      // The view is built from the board and the time, without the uid, so one kept answer serves
      // every reader.
      if (std::optional<std::string> kept = vistas_.Buscar(id, *generacion, ahora))
        return Json(http::status::ok, std::move(*kept), v, ka);
    }
    // A player who has just written reads what the writes left, not a standby that may lag.
    const std::optional<TableroEstado> e = EscribioHaceNada(uid) ? storage_.TableroAlDia(id) : storage_.Tablero(id);
    if (!e) throw Refused{http::status::not_found, "no board with that id"};
    std::string cuerpo = VistaJuego::Json(*e, ahora);
    // Filed under the generation seen before the read. If a write slips in between, later requests
    // ask for the newer generation and do not find this entry.
    if (generacion) vistas_.Guardar(id, *generacion, ahora, cuerpo);
    return Json(http::status::ok, std::move(cuerpo), v, ka);
  }
  // Marks the writer before the outcome is known, so refused POSTs count too. It must stay above
  // the writing endpoints for their next VerJuego to read fresh data.
  if (post) Escribio(uid);
  if (target == "/Jugada") {
    method(post, "POST");
    const json b = Body(req);
    Movimiento m;
    m.idTablero = Integer(b, "idTablero", 0, kMaxId);
    m.x = Integer(b, "x", -kMaxCoord, kMaxCoord);
    m.y = Integer(b, "y", -kMaxCoord, kMaxCoord);
    const std::optional<Raya> raya = RayaDeNombre(Text(b, "raya"));
    if (!raya) throw Refused{http::status::bad_request, "raya must be \"LADO\" or \"ARRIBA\""};
    m.raya = *raya;
    m.skinId = Text(b, "skinId");
    const std::string ahora = ahora_();
    // A game whose seat in turn let its time pass is ended first (its own transaction);
    // the move then goes to the board's next game.
    bool cerrado = false;
    TableroEstado visto;
    auto jugar = [&](const TableroEstado& e) -> Storage::Decision {
      // The decision can run more than once for one request, so it sets its captured flags anew
      // each time.
      cerrado = false;
      // Kept for the reply, which is given only the decision but also needs the board around the
      // game.
      visto = e;
      if (std::optional<Juego> fin = Reglas::Abandonado(e, ahora)) {
        cerrado = true;
        return *fin;
      }
      return Reglas::AplicarJugada(e, uid, m, ahora, who.nombre);
    };
    int version = -1;  // of the game this request wrote, if it wrote one
    // Made once and used for both store calls, so the close and the move count as one request.
    const Registro registro = RegistroDe(req, uid, "Jugada");
    auto responder = [&](const Storage::Decision& d, const Storage::ConteoJuegos&) -> std::optional<Respuesta> {
      if (cerrado) return std::nullopt;  // the abandoned game was closed; the move follows
      if (const Rechazo* r = std::get_if<Rechazo>(&d)) return RespuestaError(r->status, r->mensaje);
      const Juego& j = std::get<Juego>(d);
      // If the turn is still the mover's, the move closed a box ("caja"); "ok" means the turn
      // passed. A finished game is tested first, since its last move also leaves the turn in
      // place.
      const char* resultado = j.estado != kJugando ? "fin" : j.turno == Reglas::Asiento(j, uid) ? "caja" : "ok";
      TableroEstado despues = visto;
      despues.juego = j;
      version = j.totalJugadas;
      return Respuesta{200, VistaJuego::JugadaJson(despues, resultado, ahora)};
    };
    std::optional<Respuesta> r = storage_.ActualizarJuego(m.idTablero, jugar, registro, false, responder);
    // The first call returns nothing when it only closed an overdue game. The second then finds no
    // running game and applies the move to a new one.
    if (!r) r = storage_.ActualizarJuego(m.idTablero, jugar, registro, false, responder);
    if (!r) throw std::runtime_error("the move found its game closed twice");
    // version stays at -1 unless the reply was built from a game, so a refused move notifies
    // nobody.
    if (version >= 0 && avisar_) avisar_(m.idTablero, version);
    return Json(StatusOf(r->status), std::move(r->cuerpo), v, ka);
  }
  if (target == "/CrearTablero") {
    method(post, "POST");
    const json b = Body(req);
    const std::int64_t salaId = Integer(b, "sala_id", 0, kMaxId);
    const std::int64_t x = Integer(b, "x", -kMaxCoord, kMaxCoord);
    const std::int64_t y = Integer(b, "y", -kMaxCoord, kMaxCoord);
    const std::optional<Sala> sala = storage_.SalaPorId(salaId);
    if (!sala) throw Refused{http::status::not_found, "no room with that id"};
    // Compared as 64-bit values before the casts below. Two dots a side is the smallest board with
    // a box.
    if (x < 2 || y < 2 || x > sala->regla_max_tablero || y > sala->regla_max_tablero) {
      throw Refused{http::status::bad_request,
                    "the board must have 2 to " + Str(sala->regla_max_tablero) + " dots along each side in this room"};
    }
    TableroOnline t{0, salaId, static_cast<int>(x), static_cast<int>(y), uid};
    const int maximo = sala->max_tableros;
    // A limit set for this room takes the place of the general one per account.
    const auto propio = tablerosPorSala_.find(salaId);
    const int delJugador = propio != tablerosPorSala_.end() ? propio->second : tablerosPorCuenta_;
    Respuesta r = storage_.CrearTablero(
        t, maximo, delJugador, RegistroDe(req, uid, "CrearTablero"), [&](const Storage::CreacionTablero& c) {
          // The account's own limit is looked at before the room's, so a player over both gets the
          // 429.
          if (c.delJugador) {
            return RespuestaError(429, "you hold " + Str(delJugador) +
                                           " boards of this room, the most one player may; play on one of them or "
                                           "wait until one is freed");
          }
          if (!c.id) return RespuestaError(409, "the room holds no more boards");
          // With a limit of 10 and 4 used, 6 are available; if the limit is lower than the boards
          // in use, the answer is 0 and not negative.
          return Respuesta{200, Dump(json{{"Resultado", "ok"},
                                          {"tablerosDisponibles", Str(std::max(0, maximo - c.usados))},
                                          {"tablerosUsados", Str(c.usados)},
                                          {"id", Str(*c.id)}})};
        });
    Response res = Json(StatusOf(r.status), std::move(r.cuerpo), v, ka);
    // Boards free up more slowly than write tokens, so this 429 has its own waiting time.
    if (r.status == 429) res.set(http::field::retry_after, std::to_string(kBoardRetryAfterSeconds));
    return res;
  }
  // An empty result means the path is none of Rival's, and the search goes on below.
  if (std::optional<Response> r = Rival(req, who)) return std::move(*r);
  if (target == "/CrearJuego") {
    method(post, "POST");
    const json b = Body(req);
    const std::int64_t id = Integer(b, "idTablero", 0, kMaxId);
    const std::string ahora = ahora_();
    bool cerrado = false;
    // As with a move, an overdue game is closed by a first store call and the new one made by a
    // second. A game still in time blocks the request.
    auto crear = [&](const TableroEstado& e) -> Storage::Decision {
      cerrado = false;
      if (std::optional<Juego> fin = Reglas::Abandonado(e, ahora)) {
        cerrado = true;
        return *fin;
      }
      if (e.juego && e.juego->estado == kJugando) return Rechazo{409, "a game is already running on this board"};
      return Reglas::NuevoJuego(e.tablero, ahora);
    };
    int version = -1;
    const Registro registro = RegistroDe(req, uid, "CrearJuego");
    auto responder = [&](const Storage::Decision& d, const Storage::ConteoJuegos& c) -> std::optional<Respuesta> {
      if (cerrado) return std::nullopt;  // the abandoned game was closed; the new one follows
      if (const Rechazo* r = std::get_if<Rechazo>(&d)) return RespuestaError(r->status, r->mensaje);
      // A new game has no moves, so its version is 0; the test before the notice is therefore >= 0
      // and not > 0.
      version = std::get<Juego>(d).totalJugadas;
      return Respuesta{200, Dump(json{{"resultado", "ok"},
                                      {"juegosDisponibles", Str(c.tableros - c.activos)},
                                      {"juegosActivos", Str(c.activos)},
                                      {"id", Str(std::get<Juego>(d).id)}})};
    };
    std::optional<Respuesta> r = storage_.ActualizarJuego(id, crear, registro, true, responder);
    if (!r) r = storage_.ActualizarJuego(id, crear, registro, true, responder);
    if (!r) throw std::runtime_error("the new game found the old one closed twice");
    if (version >= 0 && avisar_) avisar_(id, version);
    return Json(StatusOf(r->status), std::move(r->cuerpo), v, ka);
  }
  throw Refused{http::status::not_found, "no such endpoint"};
}

// Returns empty only for a path it does not serve. Once the path is its own, errors are thrown as
// Refused and handled in Answer.
std::optional<Response> Router::Rival(const Request& req, const Verification& who) const {
  const unsigned v = req.version();
  const bool ka = req.keep_alive();
  const std::string_view target(req.target().data(), req.target().size());
  const bool get = req.method() == http::verb::get;
  const bool post = req.method() == http::verb::post;
  const bool borrar = req.method() == http::verb::delete_;
  auto method = [&](bool ok, const char* allow) {
    if (!ok) throw Refused{http::status::method_not_allowed, std::string("use ") + allow};
  };
  auto responder = [&](const Respuesta& r) {
    Response res = Json(StatusOf(r.status), r.cuerpo, v, ka);
    // The search gives 503 when no board is free, a passing state, so the client is told when to
    // retry.
    if (r.status == 503) res.set(http::field::retry_after, std::to_string(kRetryAfterSeconds));
    return res;
  };

  if (target == "/Revancha") {
    method(post, "POST");
    const json b = Body(req);
    const std::int64_t id = Integer(b, "idTablero", 0, kMaxId);
    // Leaving `acepta` out means yes: the request asks for a rematch or accepts the rival's.
    bool acepta = true;
    if (auto it = b.find("acepta"); it != b.end()) {
      if (!it->is_boolean()) throw Refused{http::status::bad_request, "acepta must be true or false"};
      acepta = it->get<bool>();
    }
    const std::string ahora = ahora_();
    std::string resultado;
    int version = -1;
    auto decidir = [&](const TableroEstado& e) -> Storage::Decision {
      std::variant<Rechazo, Juego> d = Reglas::Revancha(e, who.uid, acepta, ahora);
      if (const Juego* j = std::get_if<Juego>(&d)) {
        // An id of 0 marks the new game made by an accepted rematch. It is read here, in the
        // decision, before the game has gone to the store.
        resultado = j->id == 0 ? "aceptada" : j->revancha == "no" ? "rechazada" : "pedida";
      }
      // Repacks the same refusal or game into the type the store expects.
      return std::visit([](auto&& x) -> Storage::Decision { return x; }, std::move(d));
    };
    auto responderJuego = [&](const Storage::Decision& d, const Storage::ConteoJuegos&) -> std::optional<Respuesta> {
      if (const Rechazo* r = std::get_if<Rechazo>(&d)) return RespuestaError(r->status, r->mensaje);
      const Juego& j = std::get<Juego>(d);
      // Version and not the move count, because asking or declining adds no move and would
      // otherwise look like no change.
      version = Reglas::Version(j);
      return Respuesta{
          200,
          Dump(json{
              {"resultado", resultado}, {"idTablero", Str(id)}, {"idJuego", Str(j.id)}, {"revancha", j.revancha}})};
    };
    // One call is enough here: Reglas::Revancha closes an overdue game and answers the request in
    // the same decision.
    std::optional<Respuesta> r =
        storage_.ActualizarJuego(id, decidir, RegistroDe(req, who.uid, "Revancha"), false, responderJuego);
    if (!r) throw std::runtime_error("the rematch kept no answer");
    if (version >= 0 && avisar_) avisar_(id, version);
    return responder(*r);
  }

  const bool rapida = target == "/PartidaRapida", invitar = target == "/Invitar", unirse = target == "/Unirse",
             espera = target == "/Espera";
  if (!rapida && !invitar && !unirse && !espera) return std::nullopt;
  PeticionEspera p;
  p.yo.uid = who.uid;
  p.yo.nombre = who.nombre;
  p.ahoraUtc = ahora_();
  // Derived from the text just taken, so both forms of the time name the same second.
  p.ahora = SegundosDe(p.ahoraUtc);
  // Where a pairing's board goes (a poll of the queue may pair too).
  if (!(espera && borrar)) p.salas = storage_.Salas();
  // Polling and cancelling carry no body; the other three paths are POSTs with a skin.
  if (espera) {
    if (!get && !borrar) throw Refused{http::status::method_not_allowed, "use GET or DELETE"};
    p.tipo = get ? PeticionEspera::Tipo::Consultar : PeticionEspera::Tipo::Cancelar;
  } else {
    method(post, "POST");
    const json b = Body(req);
    p.yo.skin = Text(b, "skinId");
    if (!Reglas::SkinValida(p.yo.skin))
      throw Refused{http::status::bad_request, "skinId must be 1 to 32 letters, digits, '_' or '-', not \"no\""};
    if (unirse) {
      p.tipo = PeticionEspera::Tipo::Unirse;
      // Normalizar gives an empty text for a code it cannot use, answered with 400; a well-formed
      // but unknown code gets 404 later.
      p.codigo = ColaEspera::Normalizar(Text(b, "codigo"));
      if (p.codigo.empty()) {
        throw Refused{http::status::bad_request, "codigo must be " + Str(ColaEspera::kLargoCodigo) + " letters of " +
                                                     std::string(ColaEspera::kAlfabeto)};
      }
    } else {
      p.tipo = rapida ? PeticionEspera::Tipo::Rapida : PeticionEspera::Tipo::Invitar;
      const std::int64_t tamanio = Integer(b, "tamanio", 0, kMaxCoord);
      int mayor = 0;
      // The largest room sets the upper limit. With no rooms it stays 0, so every size is refused.
      for (const Sala& s : p.salas) mayor = std::max(mayor, s.regla_max_tablero);
      if (tamanio < 3 || tamanio > mayor) {
        throw Refused{http::status::bad_request, "tamanio must be 3 to " + Str(mayor) + " dots a side"};
      }
      p.yo.tamanio = static_cast<int>(tamanio);
      p.nuevoCodigo = [] {
        thread_local std::mt19937_64 azar{std::random_device{}()};
        return ColaEspera::NuevoCodigo(azar);
      };
    }
  }
  const Emparejamiento e = storage_.Esperar(p);
  // Sent for a pairing found by polling as well as by joining. A newly paired game has no moves,
  // hence version 0.
  if (e.estado == Emparejamiento::Estado::Emparejado && avisar_) avisar_(e.tableroId, 0);
  return responder(RespuestaEspera(e, p.ahora, unirse));
}

}  // namespace puntos::server
