/*
 * Asks a yes/no question through a view and routes the answer back. The three mostrarDialogo
 * overloads end in the five-argument one, which records the owner, writes the texts and only then
 * opens the panel. Both answers meet in Responder, which sends the result and then closes the
 * panel.
 */
#include "Tavix/ui/Dialogo.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

Dialogo::Dialogo() {
  // The cast picks the overload without arguments, since the name alone is ambiguous.
  receive(mensajes::kMostrarDialogo, static_cast<void (Dialogo::*)()>(&Dialogo::mostrarDialogo));
  receive(mensajes::kRespuestaDialogoSi, &Dialogo::respuestaDialogoSi);
  receive(mensajes::kRespuestaDialogoNo, &Dialogo::respuestaDialogoNo);
}

void Dialogo::Start() {
  // The view has to be set before this runs, as its buttons are connected only here.
  UiDialogo* vista = dialogoMenu.Get();
  if (!vista) return;
  Ref<Dialogo> self(this);
  vista->onClickNoButton([self] {
    if (self) self->respuestaDialogoNo();
  });
  vista->onClickSiButton([self] {
    if (self) self->respuestaDialogoSi();
  });
}

void Dialogo::mostrarDialogo(SceneObject* _duenio, const std::string& _titulo, const std::string& _descripcion,
                             const std::string& _textoSi, const std::string& _textoNo) {
  UiDialogo* vista = dialogoMenu.Get();
  if (!vista) {
    log().Warning("dialogoMenu No encontrado -Arrastre UiDialogo en el editor");
    return;
  }
  duenio = _duenio;
  vista->setTitulo(_titulo);
  vista->setDescripcion(_descripcion);
  vista->setTextoSiButton(_textoSi);
  vista->setTextoNoButton(_textoNo);
  vista->owner().SendMessage(mensajes::kShowMenu);
}

void Dialogo::mostrarDialogo(const std::string& _titulo, const std::string& _descripcion) {
  mostrarDialogo(nullptr, _titulo, _descripcion, "Si", "No");
}

void Dialogo::mostrarDialogo() { mostrarDialogo("Prueba dialogo", "Esta seguro"); }

void Dialogo::respuestaDialogoSi() { Responder(true); }

void Dialogo::respuestaDialogoNo() { Responder(false); }

void Dialogo::Responder(bool respuesta) {
  // A null or destroyed owner makes the reference false, and the answer goes to the dialog's own
  // object.
  SceneObject* destino = duenio ? duenio.Get() : &owner();
  destino->SendMessage(mensajes::kRespuestaDialogo, respuesta);
  if (UiDialogo* vista = dialogoMenu.Get()) vista->owner().SendMessage(mensajes::kHideMenu);
}

}  // namespace puntos
