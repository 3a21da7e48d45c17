/*
 * Carries "board:version" messages between server instances over PostgreSQL notifications.
 * Notificar sends on one connection, opened on first use and guarded by a mutex; the listener
 * thread owns a second connection and passes each well-formed payload to the Difusor. The two
 * sides share no connection, so waiting for messages never delays a send. The log callback can be
 * called from either side, so it must tolerate concurrent calls.
 */
#include "server/AvisosPostgres.h"

#include <libpq-fe.h>
#include <poll.h>

#include <charconv>
#include <chrono>
#include <string_view>

namespace puntos::server {

namespace {

// Must match the channel name spelled out in the LISTEN command.
constexpr const char* kCanal = "puntos_jugadas";

// "board:version" read back; false for anything else.
bool Leer(std::string_view texto, std::int64_t& tablero, int& version) {
  // Both numbers must fill their side of the colon: "42:7" gives 42 and 7, while "42:" and "42:7x"
  // are refused. The outputs may be partly written on failure, so use them only after true.
  const std::size_t dos = texto.find(':');
  if (dos == std::string_view::npos) return false;
  const auto a = std::from_chars(texto.data(), texto.data() + dos, tablero);
  const auto b = std::from_chars(texto.data() + dos + 1, texto.data() + texto.size(), version);
  return a.ec == std::errc() && a.ptr == texto.data() + dos && b.ec == std::errc() &&
         b.ptr == texto.data() + texto.size();
}

// The caller owns the returned connection and must call PQfinish on it. The empty notice processor
// keeps server notices off stderr.
pg_conn* Conectar(const std::string& uri) {
  pg_conn* c = PQconnectdb(uri.c_str());
  if (c && PQstatus(c) == CONNECTION_OK) {
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    return c;
  }
  PQfinish(c);
  return nullptr;
}

}  // namespace

AvisosPostgres::AvisosPostgres(std::string uri, Difusor& difusor, std::function<void(const std::string&)> log)
    : uri_(std::move(uri)), difusor_(difusor), log_(log ? std::move(log) : [](const std::string&) {}) {
  hilo_ = std::thread([this] { Escuchar(); });
}

// The listener notices parar_ between waits, so the join can take a poll interval or a connection
// attempt in progress. No Notificar call may still be running, since emisor_ is closed without the
// lock.
AvisosPostgres::~AvisosPostgres() {
  parar_ = true;
  if (hilo_.joinable()) hilo_.join();
  PQfinish(emisor_);
}

void AvisosPostgres::Notificar(std::int64_t tableroId, int version) {
  const std::string payload = std::to_string(tableroId) + ":" + std::to_string(version);
  const char* valores[] = {kCanal, payload.c_str()};
  // Held through the log call too, so a log callback that calls Notificar would deadlock.
  std::lock_guard lock(emisorMutex_);
  for (int intento = 0; intento < 2; ++intento) {
    if (!emisor_) emisor_ = Conectar(uri_);
    if (!emisor_) break;
    PGresult* r = PQexecParams(emisor_, "SELECT pg_notify($1, $2)", 2, nullptr, valores, nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_TUPLES_OK;
    PQclear(r);
    if (ok) return;
    // A broken connection is opened again once; anything else is logged.
    if (PQstatus(emisor_) == CONNECTION_OK) break;
    // Clearing the pointer makes the second pass reconnect and send again.
    PQfinish(emisor_);
    emisor_ = nullptr;
  }
  log_("puntos-server: cannot notify the other instances of a move on board " + std::to_string(tableroId));
}

void AvisosPostgres::Escuchar() {
  pg_conn* c = nullptr;
  while (!parar_) {
    if (!c) {
      c = Conectar(uri_);
      PGresult* r = c ? PQexec(c, "LISTEN puntos_jugadas") : nullptr;
      const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
      PQclear(r);
      if (!ok) {
        PQfinish(c);
        c = nullptr;
        escuchando_ = false;
        log_("puntos-server: cannot listen for the other instances' moves; trying again");
        // Slept in tenths of a second so that shutdown need not wait the full second.
        for (int k = 0; k < 10 && !parar_; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        continue;
      }
      escuchando_ = true;
    }
    pollfd p{PQsocket(c), POLLIN, 0};
    // The 200 ms limit bounds how long an idle listener takes to see parar_. A timeout still goes
    // on to PQnotifies, which returns messages libpq has already buffered.
    const int n = poll(&p, 1, 200);
    if (n < 0) continue;
    if (n > 0 && PQconsumeInput(c) == 0) {
      PQfinish(c);
      c = nullptr;
      escuchando_ = false;
      continue;
    }
    while (PGnotify* aviso = PQnotifies(c)) {
      std::int64_t tablero = 0;
      int version = 0;
      if (Leer(aviso->extra ? aviso->extra : "", tablero, version)) difusor_.Publicar(tablero, version);
      PQfreemem(aviso);
    }
  }
  PQfinish(c);
  escuchando_ = false;
}

}  // namespace puntos::server
