/*
 * Couples a button, a panel and a selector: a click flips activo, reloads the selector and tells
 * the panel to show or hide. While the panel is open, a repeating check compares the engine clock
 * with ultimaIteracion, which opening and each value message move forward, so use postpones the
 * close. Start finds the selector before loading its entries.
 */
#include "Tavix/selector/botonConRollin.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

botonConRollin::botonConRollin() {
  receive(mensajes::kNuevoValorRotador, &botonConRollin::nuevoValorRotador);
  receive(mensajes::kOcultarAutomarico, &botonConRollin::ocultarAutomarico);
  receive(mensajes::kOnClickBotonRollin, &botonConRollin::onClickBotonRollin);
  receive(mensajes::kOcultarManual, &botonConRollin::ocultarManual);
}

void botonConRollin::AlPanel(const char* mensaje) {
  if (SceneObject* panel = rollinObj.Get()) panel->SendMessage(mensaje);
}

void botonConRollin::Start() {
  activo = false;
  AlPanel("hideMenu");
  if (SceneObject* panel = rollinObj.Get()) rollin = panel->GetComponentInChildren<SelectRotatorio>();
  if (SelectRotatorio* r = rollin.Get()) r->seleccion = SelectRotatorio::modoSeleccion::lista;
  // escuchado_ remembers the button already bound, so another Start with it adds no second
  // listener; two would flip activo twice per click.
  if (Button* b = boton.Get(); b && b != escuchado_) {
    b->onClick.AddListener([this] { onClickBotonRollin(); });
    escuchado_ = b;
  }
  actualizarRollin();
}

void botonConRollin::actualizarRollin() {
  SelectRotatorio* r = rollin.Get();
  if (!r) return;
  r->duenio = &owner();
  // The entries are copied, so a later change to listaOpcionesRoller reaches the selector at the
  // next call.
  r->opciones = listaOpcionesRoller;
  r->reiniciar();
  r->actualizarLista();
}

void botonConRollin::onClickBotonRollin() {
  activo = !activo;
  actualizarRollin();
  if (!activo) {
    AlPanel("hideMenu");
    return;
  }
  AlPanel("showMenu");
  if (tiempoOcultarAutomatico > 0) {
    ultimaIteracion = engine().time();
    // One check at a time, also when the button is opened again quickly.
    CancelInvoke(mensajes::kOcultarAutomarico);
    InvokeRepeating(mensajes::kOcultarAutomarico, 0, kPeriodoOcultar);
  }
  if (Text* e = etiquetaText.Get()) e->text = textoEtiqueta;
  if (SelectRotatorio* r = rollin.Get()) r->duenio = &owner();
}

void botonConRollin::nuevoValorRotador() {
  if (Text* t = texto.Get()) t->text = Value();
  ultimaIteracion = engine().time();
}

void botonConRollin::ocultarAutomarico() {
  // With the last change at 10 s and a wait of 3 s, a check at exactly 13 s keeps the panel open
  // and the next one closes it.
  if (engine().time() > ultimaIteracion + tiempoOcultarAutomatico) {
    CancelInvoke(mensajes::kOcultarAutomarico);
    AlPanel("hideMenu");
    activo = false;
  }
}

void botonConRollin::ocultarManual() {
  AlPanel("hideMenu");
  activo = false;
}

std::string botonConRollin::Value() const {
  const SelectRotatorio* r = rollin.Get();
  return r ? r->Value() : std::string();
}

void botonConRollin::setValue(const std::string& valor) {
  SelectRotatorio* r = rollin.Get();
  if (!r) return;
  r->setValue(valor);
  // Delivery starts at this object, so nuevoValorRotador here refreshes the label and restarts the
  // wait.
  owner().SendMessageUpwards(mensajes::kNuevoValorRotador, SendOptions::DontRequireReceiver);
}

void botonConRollin::reiniciar() {
  if (SelectRotatorio* r = rollin.Get()) r->reiniciar();
  if (Text* t = texto.Get()) t->text = Value();
}

}  // namespace puntos
