#pragma once
// contenedorObjetosConTag: a labelled group of objects (coins, checkpoints,
// enemies, chests, challenge map), found by its tag.

#include "platform/engine/Component.h"

namespace puntos {

class contenedorObjetosConTag final : public ComponentOf<contenedorObjetosConTag> {
 public:
  enum class tagTavix : int {
    monedas = 0,
    checkpoint = 1,
    enemigosTipo1 = 2,
    enemigosTipo2 = 3,
    cofre = 4,
    desafiosMapa = 5
  };

  tagTavix tag = tagTavix::monedas;
  Ref<SceneObject> contenedor;

  // The first container of that tag on an active object of the scene, or null.
  static contenedorObjetosConTag* Buscar(const Scene& scene, tagTavix tag);
};

}  // namespace puntos
