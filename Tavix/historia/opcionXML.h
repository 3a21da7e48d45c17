#pragma once
// opcionXML: one choice at the end of a story node. `nodo` is the id of the
// node it leads to, `accion` the name of the message sent to the game (empty
// or "nada" for none), `textoOpcion` the translation id of the button label.

#include <string>

namespace puntos {

struct opcionXML {
  std::string nodo;
  std::string accion;
  std::string textoOpcion;
  friend bool operator==(const opcionXML&, const opcionXML&) = default;
};

}  // namespace puntos
