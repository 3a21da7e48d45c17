#pragma once
// menuV2: the simple panel. It is open exactly while its own scene object is
// active: showMenu activates it, hideMenu deactivates it, and neither sends
// "show" or "hide".
//
// When it starts it zeroes its rectangle's corner offsets (unless
// noMoverAlInicio), deactivates its object unless isOpen, and refreshes its
// translated labels. isOpen is read only then.
//
// Careful: a closed simple panel has an inactive object, and by-name messages
// reach only active objects, so "showMenu" sent to it by name is not
// delivered. Open it by calling showMenu or by activating its object.

#include "Tavix/ui/IMenuControlador.h"
#include "Tavix/ui/IMenuRespuesta.h"
#include "platform/engine/Component.h"

namespace puntos {

class menuV2 : public ComponentOf<menuV2>, public IMenuControlador, public IMenuRespuesta {
 public:
  menuV2();

  // Leave the panel's rectangle where it was authored.
  bool noMoverAlInicio = false;
  // Open when the scene starts.
  bool isOpen = false;

  void showMenu() override;
  void hideMenu() override;
  void actualizarTexto() override;
  // No behaviour.
  void show() override {}
  void hide() override {}

  void Start() override;
};

}  // namespace puntos
