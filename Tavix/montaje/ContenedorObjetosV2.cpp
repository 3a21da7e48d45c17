/*
 * Scans the authored list in order until an Id matches exactly; unset entries are skipped, so a
 * gap does not end the search.
 */
#include "Tavix/montaje/ContenedorObjetosV2.h"

#include "platform/engine/Logger.h"

namespace puntos {

SceneObject* ContenedorObjetosV2::BuscarID(const std::string& id) {
  log().Info("Busco: (" + id + ")");
  for (const Ref<ItemSpawnV2>& item : Objetos) {
    if (!item) continue;
    log().Info("Id: " + item->Id);
    if (item->Id == id) return &item->owner();
  }
  return nullptr;
}

}  // namespace puntos
