#pragma once
// controladorDeDialogo: the dialogue panel. It shows the current node of a
// story line by line: the speaker's name in colour before the translated
// line, the speaker's portrait for the expression, and one "next" button
// until the node's last line, then the node's first one or two choices
// (botonOpcionDialogo). Choosing sends the choice's action to the game object
// `juego` and moves to the choice's node, also sending
// "actualizarNodoDeHistoria" to `juego`.
//
// When it starts it finds the portrait and the active choice buttons among
// its descendants (in scene order: the first is button 0), starts the
// current node, finds the game by the tag "Juego" with
// buscarJuegoAutomatico, and hides the panel. Showing broadcasts "showMenu"
// to the panel and always restarts the current node; hiding broadcasts
// "hideMenu". A node chosen while hidden is remembered and started by the
// next mostrarDialogo.
//
// Beyond the plain path: a node's last line stays the last when a choice
// leads back into the same node, so its choices are offered again; a node
// without lines offers its choices at once with an empty line; a node that
// ends without a choice offers one button ("cerrar") that hides the panel;
// without a game object the action and the node change send nothing. The
// player's name is shown as plain text even when it holds colour tags.

#include <optional>
#include <string>
#include <vector>

#include "Tavix/historia/botonOpcionDialogo.h"
#include "Tavix/historia/controladorImagenPersonaje.h"
#include "Tavix/historia/historiaXML.h"
#include "Tavix/historia/listaTextoXML.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class controladorDeDialogo final : public ComponentOf<controladorDeDialogo> {
 public:
  controladorDeDialogo();

  listaTextoXML listaTexto;
  Ref<historiaXML> historia;
  // A copy of the node on screen; none until a node is found.
  std::optional<nodoXML> nodoXMLAcual;
  std::string nodoAcutal = "1";
  int TextoActual = 0;
  Ref<controladorImagenPersonaje> personaje;
  std::vector<Ref<botonOpcionDialogo>> opcion;
  bool buscarJuegoAutomatico = false;
  Ref<SceneObject> juego;
  bool dialogoVisible = false;
  Ref<Text> dialogo;
  std::string NombreJugador = "Player";
  // Colours of the speaker's name, as colour-tag values: the player's and
  // everybody else's. A scene may set others that read better on its panel.
  std::string colorJugador = "#0010FF";
  std::string colorPersonaje = "#FFFF00";

  void mostrarDialogo();
  void ocultarDialogo();
  // (Re)starts the current node from its first line.
  void cargarDialogo();
  void proximoTexto();
  // One line back, not below the first; the buttons stay as they are.
  void textoAnterior();
  void actualizarDialogo();
  void nuevoNodo(const std::string& nuevoNodo);
  void ejecutarAccion(const std::string& accion);
  const std::string& getNodoActual() const { return nodoAcutal; }
  void buscarJuego();

  // The speaker prefix and the line, as the label shows them.
  std::string TextoDeLinea(const TextoXML& linea) const;

  void Start() override;

 private:
  botonOpcionDialogo* Boton(std::size_t i) const { return i < opcion.size() ? opcion[i].Get() : nullptr; }
  void OfrecerOpciones();
};

}  // namespace puntos
