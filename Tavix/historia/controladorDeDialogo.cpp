/*
 * Runs a branching dialogue by pairing a node id with a line index. cargarDialogo copies the node
 * and rewinds the index, proximoTexto advances it and sets up the buttons, and actualizarDialogo
 * draws the line and portrait. A button press comes back through ejecutarAccion and nuevoNodo,
 * which either steps within the same node or loads another. The "next" button is an ordinary
 * choice whose target is the current node, so both kinds of press share that path.
 */
#include "Tavix/historia/controladorDeDialogo.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/CambioMayusculas.h"
#include "Tavix/idioma/idiomaV2.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RichText.h"

namespace puntos {

controladorDeDialogo::controladorDeDialogo() {
  receive(mensajes::kMostrarDialogo, &controladorDeDialogo::mostrarDialogo);
  receive(mensajes::kOcultarDialogo, &controladorDeDialogo::ocultarDialogo);
  receive(mensajes::kTextoAnterior, &controladorDeDialogo::textoAnterior);
}

// The buttons are collected before cargarDialogo, because that call switches them off and the
// search picks up active ones. Hiding comes last, so the first line is already prepared behind the
// hidden panel.
void controladorDeDialogo::Start() {
  TextoActual = 0;
  if (!personaje) personaje = owner().GetComponentInChildren<controladorImagenPersonaje>(true);
  opcion.clear();
  for (botonOpcionDialogo* b : owner().GetComponentsInChildren<botonOpcionDialogo>()) opcion.emplace_back(b);
  cargarDialogo();
  buscarJuego();
  ocultarDialogo();
}

void controladorDeDialogo::mostrarDialogo() {
  dialogoVisible = true;
  owner().BroadcastMessage(mensajes::kShowMenu, SendOptions::DontRequireReceiver);
  cargarDialogo();
}

void controladorDeDialogo::ocultarDialogo() {
  dialogoVisible = false;
  owner().BroadcastMessage(mensajes::kHideMenu, SendOptions::DontRequireReceiver);
}

void controladorDeDialogo::cargarDialogo() {
  const historiaXML* h = historia.Get();
  if (!h || h->listaDeNodos.empty()) log().Warning("No hay nodos");
  // One before the first line, so that the increment in proximoTexto lands on 0.
  TextoActual = -1;
  if (h) {
    // A copy rather than the pointer, since loading the story again replaces listaDeNodos and
    // would leave the pointer dangling.
    if (const nodoXML* n = h->Buscar(nodoAcutal)) nodoXMLAcual = *n;
  }
  for (const Ref<botonOpcionDialogo>& b : opcion) {
    if (botonOpcionDialogo* boton = b.Get()) boton->desActivar();
  }
  proximoTexto();
}

void controladorDeDialogo::proximoTexto() {
  if (!nodoXMLAcual) {
    log().Warning("Nodo Actual nulo");
    return;
  }
  // Signed on purpose: with no lines, lineas - 1 is -1, so the index stays at -1 and the choices
  // are offered at once. With three lines the index goes 0, 1, 2, and the choices appear at 2
  // because 2 + 1 >= 3.
  const int lineas = static_cast<int>(nodoXMLAcual->textos.size());
  // The last line stays the last: a choice that stays in its node offers the
  // choices again rather than stepping past the end.
  if (TextoActual < lineas - 1) ++TextoActual;
  if (TextoActual + 1 >= lineas) {
    OfrecerOpciones();
  } else if (botonOpcionDialogo* siguiente = Boton(0)) {
    siguiente->activar();
    siguiente->cierra = false;
    // Pointing at the current node makes nuevoNodo call proximoTexto instead of loading a node.
    siguiente->nodo = nodoAcutal;
    siguiente->accion.clear();
    siguiente->setText("siguiente");
    if (botonOpcionDialogo* segundo = Boton(1)) segundo->desActivar();
  }
  actualizarDialogo();
}

// Fills two buttons at most; further choices of a node are not shown. With one choice the second
// button is switched off, and the closing button appears when the list is empty.
void controladorDeDialogo::OfrecerOpciones() {
  const std::vector<opcionXML>& opciones = nodoXMLAcual->opciones;
  for (std::size_t i = 0; i < 2; ++i) {
    botonOpcionDialogo* b = Boton(i);
    if (!b) continue;
    if (i < opciones.size()) {
      b->activar();
      b->cierra = false;
      b->nodo = opciones[i].nodo;
      b->accion = opciones[i].accion;
      b->setText(opciones[i].textoOpcion);
    } else if (i == 0) {
      // The end of the story: one button that closes the dialogue.
      b->activar();
      b->cierra = true;
      b->nodo = nodoAcutal;
      b->accion.clear();
      b->setText("cerrar");
    } else {
      b->desActivar();
    }
  }
}

void controladorDeDialogo::textoAnterior() {
  if (TextoActual > 0) --TextoActual;
  actualizarDialogo();
}

std::string controladorDeDialogo::TextoDeLinea(const TextoXML& linea) const {
  std::string prefijo;
  // The player's name is typed text, so it is escaped and not translated; other speakers' names
  // are translation ids and are capitalised by the current language.
  if (linea.personaje == "nombrejugador") {
    prefijo = "<color=" + colorJugador + ">" + EscapeRichText(NombreJugador) + ":</color> ";
  } else {
    Engine& e = engine();
    prefijo = "<color=" + colorPersonaje + ">" +
              Mayusculas(idiomaV2::textoTraducido(e, linea.personaje), idiomaV2::idiomaActual(e)) + ":</color> ";
  }
  return prefijo + idiomaV2::textoTraducido(engine(), linea.dialogo);
}

void controladorDeDialogo::actualizarDialogo() {
  if (!nodoXMLAcual) return;
  const std::vector<TextoXML>& textos = nodoXMLAcual->textos;
  if (textos.empty()) {
    if (Text* label = dialogo.Get()) label->text.clear();
    return;
  }
  // Keeps a negative index away from the cast below, which would turn it into a huge position.
  if (TextoActual < 0 || TextoActual >= static_cast<int>(textos.size())) return;
  const TextoXML& linea = textos[static_cast<std::size_t>(TextoActual)];
  if (Text* label = dialogo.Get()) label->text = TextoDeLinea(linea);
  // The portrait is looked up by the name as written in the story, not by the translated one on
  // the label.
  if (controladorImagenPersonaje* p = personaje.Get()) p->cargarPersonaje(linea.personaje, linea.expresion);
}

void controladorDeDialogo::nuevoNodo(const std::string& nuevo) {
  if (nuevo == nodoAcutal) {
    proximoTexto();
    return;
  }
  // Stored before the message goes out, so a receiver that calls getNodoActual reads the new id.
  nodoAcutal = nuevo;
  log().Info("nuevo nodo es valido: " + nuevo);
  if (SceneObject* j = juego.Get())
    j->SendMessage(mensajes::kActualizarNodoDeHistoria, SendOptions::DontRequireReceiver);
  if (dialogoVisible) cargarDialogo();
}

// The action text is itself the name of the message sent to `juego`, so a story can trigger
// whatever the game object receives under that name.
void controladorDeDialogo::ejecutarAccion(const std::string& accion) {
  if (accion.empty() || accion == "nada") return;
  SceneObject* j = juego.Get();
  if (!j) {
    log().Warning("Sin objeto juego para la accion " + accion);
    return;
  }
  j->SendMessage(accion);
}

void controladorDeDialogo::buscarJuego() {
  // With the flag off, the reference set from outside stays; with it on, the search result
  // replaces that reference.
  if (buscarJuegoAutomatico) juego = scene().FindWithTag("Juego");
}

}  // namespace puntos
