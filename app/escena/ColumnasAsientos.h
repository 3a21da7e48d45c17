#pragma once

#include <algorithm>
#include <vector>

#include "app/PiezasEscena.h"
#include "board/Tablero.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// Centres the seat columns of the in-match display on the seats in play.
class ColumnasAsientos final : public ComponentOf<ColumnasAsientos> {
 public:
  Ref<Tablero> tablero;
  std::vector<Ref<RectTransform>> columnas;
  float ancho = 240;

  void Update() override {
    if (!tablero) return;
    const auto n = static_cast<std::size_t>(std::clamp(tablero->LimiteJugadores, 2, 4));
    const float x0 = (estilo::kAncho - static_cast<float>(n) * ancho) / 2;
    for (std::size_t k = 0; k < columnas.size(); ++k) {
      RectTransform* rt = columnas[k].Get();
      if (!rt) continue;
      const float x = k < n ? x0 + static_cast<float>(k) * ancho : estilo::kAncho;  // seats out of play leave the screen
      rt->offsetMin.x = x;
      rt->offsetMax.x = x + ancho;
    }
  }
};

}  // namespace puntos
