#include "Tavix/audio/contenedorDeAudio.h"

#include "platform/engine/Scene.h"

namespace puntos {

contenedorDeAudio* contenedorDeAudio::Buscar(const Scene& scene) {
  SceneObject* datos = scene.Find(kObjeto);
  return datos ? datos->GetComponentInChildren<contenedorDeAudio>() : nullptr;
}

}  // namespace puntos
