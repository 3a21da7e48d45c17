#pragma once
// IMenuControlador: what every panel offers to the components that open and
// close it. The panels also answer the by-name messages "showMenu" and
// "hideMenu" with the first two operations.

namespace puntos {

class IMenuControlador {
 public:
  virtual ~IMenuControlador() = default;
  // Opens the panel.
  virtual void showMenu() = 0;
  // Closes the panel.
  virtual void hideMenu() = 0;
  // Refreshes the translated labels on the panel.
  virtual void actualizarTexto() = 0;
};

}  // namespace puntos
