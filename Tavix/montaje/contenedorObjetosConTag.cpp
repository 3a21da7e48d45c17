/*
 * Walks the active objects and the containers on each; with duplicate tags, the order of
 * AllObjects decides which one is returned.
 */
#include "Tavix/montaje/contenedorObjetosConTag.h"

#include "platform/engine/Scene.h"

namespace puntos {

contenedorObjetosConTag* contenedorObjetosConTag::Buscar(const Scene& scene, tagTavix tag) {
  for (SceneObject* o : scene.AllObjects(false))
    for (auto* c : o->GetComponents<contenedorObjetosConTag>())
      if (c->tag == tag) return c;
  return nullptr;
}

}  // namespace puntos
