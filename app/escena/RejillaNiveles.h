#pragma once

#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// Shows the level cards below its object in the cells of `rejilla`, in child
// order: the controller makes the challenge cards as copies of
// one template straight under the list panel, so they cannot be the grid's
// own children; the grid (an empty piece of the panel's column) gives the
// room, the cell size and the direction. Runs in the layout pass.
class RejillaNiveles final : public ComponentOf<RejillaNiveles>, public CustomLayout {
 public:
  Ref<GridLayout> rejilla;

  void ArrangeOwn() override {
    const GridLayout* grid = rejilla.Get();
    const RectTransform* zona = grid ? grid->owner().GetComponent<RectTransform>() : nullptr;
    if (!zona) return;
    std::vector<RectTransform*> tarjetas;
    for (std::size_t i = 0; i < owner().childCount(); ++i) {
      SceneObject& hijo = owner().child(i);
      if (hijo.destroying() || !hijo.activeSelf() || !hijo.GetComponent<BotonNivelBloqueadoConEstrellas>()) continue;
      if (auto* rt = hijo.GetComponent<RectTransform>()) tarjetas.push_back(rt);
    }
    grid->ArrangeIn(tarjetas, zona->rect());
  }
};

}  // namespace puntos
