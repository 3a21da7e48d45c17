#pragma once
// Dialogo: the modal yes/no dialog. mostrarDialogo writes the question into
// the view (a UiDialogo on a panel) and opens that panel with "showMenu";
// the answer goes back as the by-name message "RespuestaDialogo" with a bool
// (true = yes) to the owner of the question, or to the dialog's own object
// when the question has no owner, and the panel closes with "hideMenu".
//
// The owner is kept after the answer and replaced by the next question (an
// empty owner too). An owner destroyed meanwhile counts as none. Without a
// view nothing is shown, one line is logged and no answer ever comes.
//
// When it starts the dialog listens to the view's two buttons; the listeners
// hold the dialog through a Ref, so a button that outlives the dialog does
// nothing.

#include <string>

#include "Tavix/ui/UiDialogo.h"
#include "platform/engine/Component.h"

namespace puntos {

class Dialogo final : public ComponentOf<Dialogo> {
 public:
  Dialogo();

  // The dialog's view.
  Ref<UiDialogo> dialogoMenu;
  // The owner of the question being asked; receives the answer.
  Ref<SceneObject> duenio;

  // Asks a question on behalf of `_duenio` (may be null) with these texts.
  void mostrarDialogo(SceneObject* _duenio, const std::string& _titulo, const std::string& _descripcion,
                      const std::string& _textoSi, const std::string& _textoNo);
  // Without an owner, with the buttons "Si" and "No".
  void mostrarDialogo(const std::string& _titulo, const std::string& _descripcion);
  // A test question: "Prueba dialogo", "Esta seguro", "Si", "No".
  void mostrarDialogo();

  // Click handlers of the yes and the no button.
  void respuestaDialogoSi();
  void respuestaDialogoNo();

  void Start() override;

 private:
  void Responder(bool respuesta);
};

}  // namespace puntos
