#pragma once

#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// Lays the level cards below its object out in a grid, in child order, every
// frame: the controller makes the challenge cards as copies of one template,
// all at the template's place.
class RejillaNiveles final : public ComponentOf<RejillaNiveles> {
 public:
  int columnas = 3;
  Vec2 origen{110, 420};
  Vec2 celda{260, 220};
  Vec2 separacion{40, 40};

  void Start() override { Ordenar(); }
  void Update() override { Ordenar(); }

  void Ordenar() {
    int k = 0;
    for (std::size_t i = 0; i < owner().childCount(); ++i) {
      SceneObject& hijo = owner().child(i);
      if (hijo.destroying() || !hijo.activeSelf() || !hijo.GetComponent<BotonNivelBloqueadoConEstrellas>()) continue;
      auto* rt = hijo.GetComponent<RectTransform>();
      if (!rt) continue;
      const float x = origen.x + static_cast<float>(k % columnas) * (celda.x + separacion.x);
      const float y = origen.y + static_cast<float>(k / columnas) * (celda.y + separacion.y);
      rt->anchorMin = rt->anchorMax = {0, 0};
      rt->offsetMin = {x, y};
      rt->offsetMax = {x + celda.x, y + celda.y};
      ++k;
    }
  }
};

}  // namespace puntos
