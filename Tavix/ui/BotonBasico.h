#pragma once
// BotonBasico: button handlers to load a scene by name (the engine swaps it
// in at the end of the frame; an unknown name is logged and changes nothing)
// and to quit the game.

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class BotonBasico final : public ComponentOf<BotonBasico> {
 public:
  BotonBasico();

  // Loads the scene named `scena`.
  void cargarScena(const std::string& scena);
  // Quits the application.
  void cerrarJuego();
};

}  // namespace puntos
