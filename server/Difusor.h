#pragma once
// Difusor: the in-process fan-out of accepted moves. Subscribers of a board are told
// its new version (the game's move count) by Publicar; they then read the state
// themselves. Callbacks run on the publishing thread and must only hand the news on
// (post to their own thread). Thread-safe.
//
// It also keeps the per-account count of open subscriptions, so one account cannot
// hold more than its share of the server's channels.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>

namespace puntos::server {

class Difusor {
 public:
  using Aviso = std::function<void(int version)>;

  // A subscription; Baja(id) ends it.
  std::uint64_t Suscribir(std::int64_t tableroId, Aviso aviso);
  void Baja(std::uint64_t id);
  // Tells every subscriber of the board.
  void Publicar(std::int64_t tableroId, int version);

  // Takes one of `maximo` subscriptions of the account; false when it holds them all.
  bool Tomar(const std::string& uid, int maximo);
  void Soltar(const std::string& uid);

  // Subscriptions open now.
  std::size_t Suscritos() const;

 private:
  struct Suscripcion {
    std::int64_t tablero;
    Aviso aviso;
  };
  mutable std::mutex mutex_;
  std::uint64_t siguiente_ = 1;
  std::unordered_multimap<std::int64_t, std::uint64_t> porTablero_;
  std::unordered_map<std::uint64_t, Suscripcion> suscripciones_;
  std::map<std::string, int> porCuenta_;
};

}  // namespace puntos::server
