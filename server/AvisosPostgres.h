#pragma once
// AvisosPostgres: accepted moves between instances on one PostgreSQL database. Notificar
// sends NOTIFY on the channel "puntos_jugadas" with the payload "board:version"; a
// thread of its own LISTENs on that channel and hands every notification (this
// instance's own included) to the Difusor, whose subscribers then read the state from
// the store. Its two connections are its own, apart from the store's pool; a lost one
// is opened again (the listener after a second, and any move in between is found by
// the clients' next read of the state).

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "server/Difusor.h"

struct pg_conn;

namespace puntos::server {

class AvisosPostgres {
 public:
  AvisosPostgres(std::string uri, Difusor& difusor, std::function<void(const std::string&)> log = nullptr);
  ~AvisosPostgres();
  AvisosPostgres(const AvisosPostgres&) = delete;
  AvisosPostgres& operator=(const AvisosPostgres&) = delete;

  // Tells every instance; failures are logged, never thrown.
  void Notificar(std::int64_t tableroId, int version);
  // Whether the listener is connected and listening.
  bool Escuchando() const { return escuchando_.load(); }

 private:
  void Escuchar();

  std::string uri_;
  Difusor& difusor_;
  std::function<void(const std::string&)> log_;
  std::mutex emisorMutex_;
  pg_conn* emisor_ = nullptr;
  std::atomic<bool> parar_{false};
  std::atomic<bool> escuchando_{false};
  std::thread hilo_;
};

}  // namespace puntos::server
