#include "Tavix/audio/contenedorDeAudio.h"

#include "platform/engine/Engine.h"

namespace puntos {

namespace {
// The last one found, per engine: every sound component of every cell copy
// asks when it wakes, and walking the whole scene each time made building a
// large board take seconds.
struct DatosAudioEncontrados {
  const Scene* escena = nullptr;
  Ref<contenedorDeAudio> datos;
};
}  // namespace

contenedorDeAudio* contenedorDeAudio::Buscar(const Scene& scene) {
  auto& cache = scene.engine().Service<DatosAudioEncontrados>();
  if (contenedorDeAudio* datos = cache.datos.Get(); datos && cache.escena == &scene && !datos->destroyed()) {
    // Still on an active "datosAudio" (it or an ancestor named so).
    for (const SceneObject* o = &datos->owner(); o; o = o->parent()) {
      if (o->name() == kObjeto && o->activeInHierarchy() && !o->destroying()) return datos;
    }
  }
  SceneObject* objeto = scene.Find(kObjeto);
  contenedorDeAudio* datos = objeto ? objeto->GetComponentInChildren<contenedorDeAudio>() : nullptr;
  cache.escena = &scene;
  cache.datos.Reset(datos);
  return datos;
}

}  // namespace puntos
