/*
 * Keeps subscriptions by id, with a second index from board to ids that Publicar walks to find
 * whom to tell. Suscribir and Baja change both maps under one lock, so they always agree. The
 * per-account counts share that lock but are separate: Suscribir does not call Tomar, nor Baja
 * Soltar.
 */
#include "server/Difusor.h"

#include <vector>

namespace puntos::server {

std::uint64_t Difusor::Suscribir(std::int64_t tableroId, Aviso aviso) {
  std::lock_guard lock(mutex_);
  const std::uint64_t id = siguiente_++;
  suscripciones_.emplace(id, Suscripcion{tableroId, std::move(aviso)});
  porTablero_.emplace(tableroId, id);
  return id;
}

void Difusor::Baja(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  const auto it = suscripciones_.find(id);
  if (it == suscripciones_.end()) return;
  auto [desde, hasta] = porTablero_.equal_range(it->second.tablero);
  for (auto k = desde; k != hasta; ++k) {
    // Other subscribers share this key, so only the pair with this id may go.
    if (k->second == id) {
      porTablero_.erase(k);
      break;
    }
  }
  suscripciones_.erase(it);
}

void Difusor::Publicar(std::int64_t tableroId, int version) {
  // The callbacks are copied out so none runs under the lock.
  std::vector<Aviso> avisos;
  {
    std::lock_guard lock(mutex_);
    auto [desde, hasta] = porTablero_.equal_range(tableroId);
    for (auto k = desde; k != hasta; ++k) avisos.push_back(suscripciones_.at(k->second).aviso);
  }
  // A callback may call Suscribir or Baja here without deadlock, but one copied before its Baja
  // can still run afterwards.
  for (const Aviso& a : avisos) a(version);
}

bool Difusor::Tomar(const std::string& uid, int maximo) {
  std::lock_guard lock(mutex_);
  int& n = porCuenta_[uid];
  if (n >= maximo) return false;
  ++n;
  return true;
}

void Difusor::Soltar(const std::string& uid) {
  std::lock_guard lock(mutex_);
  const auto it = porCuenta_.find(uid);
  if (it == porCuenta_.end()) return;
  if (--it->second <= 0) porCuenta_.erase(it);
}

std::size_t Difusor::Suscritos() const {
  std::lock_guard lock(mutex_);
  return suscripciones_.size();
}

}  // namespace puntos::server
