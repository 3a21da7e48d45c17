/*
 * Wires one choice button to the dialogue panel. The click listener lands in click, which either
 * closes the panel or hands the stored action and node to controladorDeDialogo.
 */
#include "Tavix/historia/botonOpcionDialogo.h"

#include "Tavix/historia/controladorDeDialogo.h"
#include "platform/engine/Engine.h"

namespace puntos {

void botonOpcionDialogo::Buscar() {
  if (!controladorPadre) controladorPadre = owner().GetComponentInParent<controladorDeDialogo>();
  if (!boton) boton = owner().GetComponent<Button>();
  if (!texto) texto = owner().GetComponentInChildren<textoIdiomaV2>(true);
  // Comparing with escuchado_ keeps repeated Buscar calls from adding a second listener, which
  // would run click twice for one press.
  if (Button* b = boton.Get(); b && b != escuchado_) {
    b->onClick.AddListener([this] { click(); });
    escuchado_ = b;
  }
}

void botonOpcionDialogo::Start() { Buscar(); }

void botonOpcionDialogo::setText(const std::string& idTexto) {
  Buscar();
  if (textoIdiomaV2* t = texto.Get()) t->setTextoLiteral(idTexto);
}

void botonOpcionDialogo::click() {
  Buscar();
  controladorDeDialogo* padre = controladorPadre.Get();
  if (!padre) {
    log().Warning("botonOpcionDialogo sin controladorDeDialogo");
    return;
  }
  if (cierra) {
    padre->ocultarDialogo();
    return;
  }
  // Copies: the controller rewrites this button's fields while it follows.
  const std::string a = accion, n = nodo;
  // The action goes first, so the game is sent the choice's action before the message about the
  // node change.
  padre->ejecutarAccion(a);
  padre->nuevoNodo(n);
}

void botonOpcionDialogo::activar() { owner().SetActive(true); }
void botonOpcionDialogo::desActivar() { owner().SetActive(false); }

}  // namespace puntos
