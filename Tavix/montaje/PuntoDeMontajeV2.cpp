/*
 * Replaces the shown copy by destroying the old one first, then looking up and cloning the
 * template under this object. Because removal precedes every check, a missing container also
 * leaves the point empty.
 */
#include "Tavix/montaje/PuntoDeMontajeV2.h"

#include "platform/engine/Logger.h"
#include "platform/engine/Scene.h"

namespace puntos {

void PuntoDeMontajeV2::montar(const std::string& id) {
  contenedorObjetosCompatible = contenedor.Get();
  desmontar();
  if (!contenedorObjetosCompatible) {
    log().Warning("PuntoDeMontajeV2: sin contenedor");
    return;
  }
  SceneObject* plantilla = contenedorObjetosCompatible->BuscarID(id);
  if (!plantilla) return;
  SceneObject& copia = scene().Instantiate(*plantilla, &owner());
  copia.transform().localScale = plantilla->transform().localScale;
  copia.SetActive(true);  // templates may be kept switched off in the scene
  objeto = copia;
}

void PuntoDeMontajeV2::montar(std::int32_t id) { montar(std::to_string(id)); }

void PuntoDeMontajeV2::desmontar() {
  if (SceneObject* o = objeto.Get()) scene().Destroy(*o);
  // Clearing the reference makes a second desmontar do nothing.
  objeto = nullptr;
}

}  // namespace puntos
