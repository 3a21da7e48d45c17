#pragma once

#include <algorithm>
#include <vector>

#include "board/Tablero.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

// Shows the seat columns of the in-match display for the seats in play
// only; their row centres them.
class ColumnasAsientos final : public ComponentOf<ColumnasAsientos> {
 public:
  Ref<Tablero> tablero;
  std::vector<Ref<SceneObject>> columnas;

  void Update() override {
    if (!tablero) return;
    const auto n = static_cast<std::size_t>(std::clamp(tablero->LimiteJugadores(), 2, 4));
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      SceneObject* c = columnas[k].Get();
      if (c && c->activeSelf() != (k < n)) c->SetActive(k < n);
    }
  }
};

}  // namespace puntos
