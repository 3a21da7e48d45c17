/*
 * Looks templates up by number and lets text ids in through one strict parser, LeerEntero. Icon
 * look-ups build on buscarPorID: they find the object first, then read the icon component on it.
 */
#include "Tavix/montaje/contenedorDeObjetos.h"

#include <charconv>

#include "Tavix/montaje/iconoSpamTavix.h"
#include "platform/engine/Logger.h"

namespace puntos {

std::optional<std::int32_t> contenedorDeObjetos::LeerEntero(const std::string& texto) {
  std::int32_t valor = 0;
  const char* fin = texto.data() + texto.size();
  auto [ptr, ec] = std::from_chars(texto.data(), fin, valor);
  // from_chars stops at the first character it cannot use, so the end check refuses "12a", which
  // would otherwise read as 12. "3000000000" fails as out of range, while "007" is accepted as 7.
  if (ec != std::errc{} || ptr != fin || texto.empty()) return std::nullopt;
  return valor;
}

SceneObject* contenedorDeObjetos::buscarPorID(std::int32_t id) const {
  for (const Ref<itemSpawn>& item : objetos)
    if (item && item->v_id == id) return &item->owner();
  return nullptr;
}

std::optional<std::string> contenedorDeObjetos::buscarIconoPorID(std::int32_t id) const {
  SceneObject* objeto = buscarPorID(id);
  // An unknown id answers none without a log line; only an object that lacks the icon component is
  // reported.
  if (!objeto) return std::nullopt;
  if (const iconoSpamTavix* icono = objeto->GetComponent<iconoSpamTavix>()) return icono->getIcono();
  log().Warning("contenedorDeObjetos: sin icono para " + std::to_string(id));
  return std::nullopt;
}

std::optional<std::string> contenedorDeObjetos::buscarIconoPorID(const std::string& id) const {
  if (auto numero = LeerEntero(id)) return buscarIconoPorID(*numero);
  log().Warning("contenedorDeObjetos: id de icono no numerico (" + id + ")");
  return std::nullopt;
}

SceneObject* contenedorDeObjetos::BuscarID(const std::string& id) {
  if (auto numero = LeerEntero(id)) return buscarPorID(*numero);
  return nullptr;
}

}  // namespace puntos
