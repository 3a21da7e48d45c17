#pragma once
// menuContenido: a panel that shows or hides its child `contenido` on
// "showMenu" / "hideMenu" through the child's CanvasGroup (added when
// missing): hidden, the content is transparent and lets touches through.
// Nothing is deactivated, so by-name messages keep reaching the panel and the
// content, and components that write the content's labels while it is
// hidden (a selector refreshing its cells, a dialogue starting its node)
// find them. Without `contenido` it does nothing.

#include "Tavix/ui/IMenuControlador.h"
#include "platform/engine/Component.h"

namespace puntos {

class menuContenido final : public ComponentOf<menuContenido>, public IMenuControlador {
 public:
  menuContenido();

  Ref<SceneObject> contenido;
  // Optional: an object active exactly while the panel is open, for code
  // that tells open panels by their active objects (a back key).
  Ref<SceneObject> marcaAbierto;

  bool abierto() const { return abierto_; }
  void showMenu() override;
  void hideMenu() override;
  // Refreshes the translated labels of the content.
  void actualizarTexto() override;

 private:
  void Mostrar(bool visible);
  bool abierto_ = true;
};

}  // namespace puntos
