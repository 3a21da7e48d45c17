#pragma once
// JuegoFuncionesBasicas: button handlers to quit the game, or to open the
// game's store page (to rate it) and quit half a second later.

#include "platform/engine/Component.h"

namespace puntos {

class JuegoFuncionesBasicas final : public ComponentOf<JuegoFuncionesBasicas> {
 public:
  // Seconds between opening the store page and quitting.
  static constexpr double kEsperaCalificar = 0.5;

  JuegoFuncionesBasicas();

  // Quits the application.
  void OnClickCerrarJuegoQuit();
  // Opens the game's store page, then quits after kEsperaCalificar.
  void OnClickCerrarJuegoYCalificar();
};

}  // namespace puntos
