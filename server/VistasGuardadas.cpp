/*
 * Keeps one answer per board in parts with a lock each, so boards in different parts do not wait
 * for each other; Buscar returns a copy, which stays good after the lock goes.
 */
#include "server/VistasGuardadas.h"

#include <utility>

namespace puntos::server {

std::optional<std::string> VistasGuardadas::Buscar(std::int64_t tablero, std::uint64_t generacion,
                                                   std::string_view ahora) const {
  Parte& p = ParteDe(tablero);
  std::lock_guard lock(p.mutex);
  const auto it = p.vistas.find(tablero);
  if (it == p.vistas.end() || it->second.generacion != generacion || it->second.ahora != ahora) return std::nullopt;
  return it->second.cuerpo;
}

void VistasGuardadas::Guardar(std::int64_t tablero, std::uint64_t generacion, std::string_view ahora,
                              std::string cuerpo) {
  Parte& p = ParteDe(tablero);
  std::lock_guard lock(p.mutex);
  // Only a new board can empty a full part; one already kept is overwritten in place.
  if (p.vistas.size() >= kMaxPorParte && !p.vistas.contains(tablero)) p.vistas.clear();
  Vista& v = p.vistas[tablero];
  v.generacion = generacion;
  v.ahora.assign(ahora);
  v.cuerpo = std::move(cuerpo);
}

}  // namespace puntos::server
