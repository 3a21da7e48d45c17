#pragma once
// botonOpcionDialogo: one choice button of the dialogue panel. Pressing it
// fires the choice's action and follows it to its node (click). The dialogue
// panel, the button on the same object and the translated label below it are
// found when the component starts, or at the first call that needs them.
//
// `cierra` marks the button offered at the end of a node that has no choice:
// pressing it closes the dialogue instead of following a node.

#include <string>

#include "Tavix/idioma/textoIdiomaV2.h"
#include "platform/engine/Component.h"
#include "platform/ui/Button.h"

namespace puntos {

class controladorDeDialogo;

class botonOpcionDialogo final : public ComponentOf<botonOpcionDialogo> {
 public:
  Ref<controladorDeDialogo> controladorPadre;
  Ref<Button> boton;
  Ref<textoIdiomaV2> texto;
  std::string nodo;
  std::string accion;
  int id = 0;
  bool cierra = false;

  // Shows the text of `idTexto` on the label.
  void setText(const std::string& idTexto);
  void click();
  void activar();
  void desActivar();

  void Start() override;

 private:
  void Buscar();
  // The button whose clicks this component listens to (a template copy
  // listens to its own button).
  const Button* escuchado_ = nullptr;
};

}  // namespace puntos
