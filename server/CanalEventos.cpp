#include "server/CanalEventos.h"

#include <atomic>
#include <charconv>
#include <memory>

#include "server/Reglas.h"
#include "server/VistaJuego.h"

namespace puntos::server {

namespace {

using boost::system::error_code;
constexpr std::string_view kRuta = "/Eventos/";

// A decimal number of 1 to 18 digits, or empty.
std::optional<std::int64_t> Numero(std::string_view t) {
  if (t.empty() || t.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || p != t.data() + t.size() || v < 0) return std::nullopt;
  return v;
}

std::string Evento(int version, const std::string& datos) {
  return "id: " + std::to_string(version) + "\nevent: juego\ndata: " + datos + "\n\n";
}

}  // namespace

// Types the channel's coroutine frame holds need linkage (GCC's -Wsubobject-linkage).
namespace canal {

// The waiting channel's state, shared with the Difusor's callback, which may run on
// any thread: how many moves were told, and the timer that wakes the channel. The
// count is raised before the wake-up is posted to the channel's own thread, so a
// move told while the channel was busy is seen before it waits again.
struct Espera {
  explicit Espera(const asio::any_io_executor& ex) : timer(ex) {}
  asio::steady_timer timer;
  std::atomic<unsigned> avisos{0};
  bool cerrado = false;  // the channel's thread only
};

// Gives back the account's channel, and ends the subscription, when the channel ends.
struct Soltar {
  Difusor& d;
  const std::string& uid;
  ~Soltar() { d.Soltar(uid); }
};
struct Baja {
  Difusor& d;
  std::uint64_t id;
  ~Baja() { d.Baja(id); }
};

void Cabecera(const Request& req, const Router& router, Response& res) {
  res.set(http::field::content_type, "text/event-stream");
  res.set(http::field::cache_control, "no-store");
  res.set("X-Accel-Buffering", "no");
  router.AddCors(req, res);
}

}  // namespace canal

std::optional<std::pair<int, std::string>> CanalEventos::Estado(std::int64_t tablero) const {
  const std::optional<TableroEstado> e = storage_.Tablero(tablero);
  if (!e) return std::nullopt;
  const int version = e->juego ? Reglas::Version(*e->juego) : 0;
  return std::pair{version, VistaJuego::Json(*e, router_.Ahora())};
}

CanalEventos::CanalEventos(Storage& storage, Difusor& difusor, const Router& router, CanalLimites limites,
                           std::function<void(const std::string&)> log)
    : storage_(storage),
      difusor_(difusor),
      router_(router),
      limites_(limites),
      log_(log ? std::move(log) : [](const std::string&) {}) {}

bool CanalEventos::EsSuyo(const Request& req) {
  const std::string_view t(req.target().data(), req.target().size());
  return req.method() == http::verb::get && t.substr(0, kRuta.size()) == kRuta;
}

std::optional<Response> CanalEventos::Rechazo(const Request& req, const Verification& who, std::int64_t& tablero,
                                              int& desde, bool& una) const {
  const unsigned v = req.version();
  const bool ka = req.keep_alive();
  if (who.outcome == Verification::Outcome::kUnavailable)
    return Router::Error(http::status::service_unavailable, "the identity service cannot be reached", v, ka);
  if (who.outcome != Verification::Outcome::kValid || who.uid.empty())
    return Router::Error(http::status::unauthorized, "the ID token is not valid", v, ka);

  std::string_view t(req.target().data(), req.target().size());
  t.remove_prefix(kRuta.size());
  const std::size_t q = t.find('?');
  const std::string_view id = t.substr(0, q);
  const std::string_view query = q == std::string_view::npos ? std::string_view() : t.substr(q + 1);
  const std::optional<std::int64_t> n = Numero(id);
  if (!n) return Router::Error(http::status::bad_request, "the id must be 1 to 18 decimal digits", v, ka);
  tablero = *n;
  desde = -1;
  una = false;
  const auto last = req.find("Last-Event-ID");
  if (last != req.end()) {
    const std::optional<std::int64_t> d = Numero({last->value().data(), last->value().size()});
    if (d && *d < 1'000'000'000) desde = static_cast<int>(*d);
  }
  for (std::string_view resto = query; !resto.empty();) {
    const std::size_t amp = resto.find('&');
    const std::string_view par = resto.substr(0, amp);
    resto = amp == std::string_view::npos ? std::string_view() : resto.substr(amp + 1);
    if (par == "una=1") {
      una = true;
    } else if (par.substr(0, 6) == "desde=") {
      const std::optional<std::int64_t> d = Numero(par.substr(6));
      if (!d || *d >= 1'000'000'000) return Router::Error(http::status::bad_request, "desde must be a version", v, ka);
      desde = static_cast<int>(*d);
    } else {
      return Router::Error(http::status::bad_request, "unknown parameter", v, ka);
    }
  }

  const std::optional<TableroEstado> e = storage_.Tablero(tablero);
  if (!e) return Router::Error(http::status::not_found, "no board with that id", v, ka);
  // A player who has not moved yet holds no seat: a free one is theirs to take.
  const Juego j = VistaJuego::Vigente(*e, router_.Ahora());
  const bool libre = !e->juego || e->juego->estado != kJugando || j.idJugador1.empty() || j.idJugador2.empty();
  if (!libre && Reglas::Asiento(j, who.uid) == 0)
    return Router::Error(http::status::forbidden, "the account has no seat in this game", v, ka);
  return std::nullopt;
}

asio::awaitable<bool> CanalEventos::Servir(beast::tcp_stream& stream, const Request& req, const Verification& who) {
  error_code ec;
  std::int64_t tablero = 0;
  int desde = -1;
  bool una = false;
  std::optional<Response> no;
  try {
    no = Rechazo(req, who, tablero, desde, una);
  } catch (const std::exception& e) {
    log_(std::string("puntos-server: event channel failed: ") + e.what());
    no = Router::Error(http::status::internal_server_error, "internal error", req.version(), false);
  }
  if (!no && !difusor_.Tomar(who.uid, limites_.porCuenta)) {
    no = Router::Error(http::status::too_many_requests, "the account holds too many event channels", req.version(),
                       req.keep_alive());
  }
  if (no) {
    router_.AddCors(req, *no);
    stream.expires_after(std::chrono::seconds(30));
    co_await http::async_write(stream, *no, asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec && no->keep_alive();
  }
  canal::Soltar soltar{difusor_, who.uid};

  const auto executor = co_await asio::this_coro::executor;
  auto espera = std::make_shared<canal::Espera>(executor);
  const std::uint64_t suscripcion = difusor_.Suscribir(tablero, [espera, executor](int) {
    ++espera->avisos;
    asio::post(executor, [espera] { espera->timer.cancel(); });
  });
  canal::Baja baja{difusor_, suscripcion};

  // The state is read after subscribing, so no move falls between the two.
  if (una) {
    // One event, or the ping after the interval, as a whole answer.
    std::string cuerpo;
    const auto hasta = std::chrono::steady_clock::now() + limites_.ping;
    for (;;) {
      const unsigned vistos = espera->avisos.load();
      std::optional<std::pair<int, std::string>> s = Estado(tablero);
      if (!s) break;
      // A new game on the board starts again at 0: any other version is news.
      if (s->first != desde) {
        cuerpo = Evento(s->first, s->second);
        break;
      }
      if (espera->avisos.load() != vistos) continue;
      espera->timer.expires_at(hasta);
      stream.expires_never();
      co_await espera->timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
      if (!ec) {
        cuerpo = ": ping\n\n";
        break;
      }
    }
    Response res{http::status::ok, req.version()};
    canal::Cabecera(req, router_, res);
    res.keep_alive(req.keep_alive());
    res.body() = cuerpo.empty() ? std::string(": ping\n\n") : std::move(cuerpo);
    res.prepare_payload();
    stream.expires_after(std::chrono::seconds(30));
    co_await http::async_write(stream, res, asio::redirect_error(asio::use_awaitable, ec));
    co_return !ec && res.keep_alive();
  }

  // A stream: the header, then events and pings until the client goes. The length is
  // unknown, so the connection ends with the stream.
  {
    http::response<http::empty_body> res{http::status::ok, req.version()};
    res.set(http::field::content_type, "text/event-stream");
    res.set(http::field::cache_control, "no-store");
    res.set("X-Accel-Buffering", "no");
    res.set(http::field::connection, "close");
    Response cors{http::status::ok, req.version()};
    router_.AddCors(req, cors);
    for (const auto& f : cors) res.set(f.name_string(), f.value());
    http::response_serializer<http::empty_body> sr{res};
    stream.expires_after(std::chrono::seconds(30));
    co_await http::async_write_header(stream, sr, asio::redirect_error(asio::use_awaitable, ec));
    if (ec) co_return false;
  }
  // Whatever the client sends, or its going, ends the channel.
  asio::co_spawn(
      executor,
      [&stream, espera, this]() -> asio::awaitable<void> {
        char byte[64];
        error_code rec;
        const std::size_t n = co_await stream.socket().async_read_some(asio::buffer(byte),
                                                                       asio::redirect_error(asio::use_awaitable, rec));
        if (!rec && n > 0) log_("puntos-server: refused a message sent on an event channel");
        espera->cerrado = true;
        espera->timer.cancel();
      },
      asio::detached);

  int enviada = desde;
  for (;;) {
    const unsigned vistos = espera->avisos.load();
    std::string salida;
    if (std::optional<std::pair<int, std::string>> s = Estado(tablero); s && s->first != enviada) {
      enviada = s->first;
      salida = Evento(s->first, s->second);
    }
    if (!salida.empty()) {
      stream.expires_after(std::chrono::seconds(30));
      co_await asio::async_write(stream, asio::buffer(salida), asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
    }
    if (espera->cerrado) break;
    if (espera->avisos.load() != vistos) continue;
    espera->timer.expires_after(limites_.ping);
    stream.expires_never();
    co_await espera->timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
    if (espera->cerrado) break;
    if (!ec) {
      // Silence for a whole interval: a ping.
      static constexpr std::string_view kPing = ": ping\n\n";
      stream.expires_after(std::chrono::seconds(30));
      co_await asio::async_write(stream, asio::buffer(kPing), asio::redirect_error(asio::use_awaitable, ec));
      if (ec) break;
    }
  }
  // The reader holds the stream: it must end before the session frees it.
  stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ec);
  stream.socket().cancel(ec);
  while (!espera->cerrado) {
    espera->timer.expires_after(std::chrono::milliseconds(1));
    co_await espera->timer.async_wait(asio::redirect_error(asio::use_awaitable, ec));
  }
  co_return false;
}

}  // namespace puntos::server
