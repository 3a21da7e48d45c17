#pragma once

#include <vector>

#include "app/PiezasEscena.h"
#include "board/Tablero.h"
#include "platform/ui/Image.h"

namespace puntos {

// Marks the multiplayer seat button that matches the board's seat count.
class ResaltarAsientos final : public ComponentOf<ResaltarAsientos> {
 public:
  Ref<Tablero> tablero;
  std::vector<Ref<Image>> fondos;  // the buttons for 2, 3 and 4 seats

  void Update() override {
    if (!tablero) return;
    for (std::size_t i = 0; i < fondos.size(); ++i) {
      if (Image* img = fondos[i].Get())
        img->color = tablero->LimiteJugadores() == static_cast<int>(i) + 2 ? estilo::kAcento : estilo::kPapel;
    }
  }
};

}  // namespace puntos
