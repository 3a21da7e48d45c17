#pragma once
// TextoXML: one line of a story node, spoken by a character with an
// expression. `dialogo` is the translation id of the line; `personaje` is the
// speaker's name as written in the story ("nombrejugador" stands for the
// player). `id` is not filled from the story resource.

#include <string>

namespace puntos {

struct TextoXML {
  std::string id;
  std::string personaje;
  std::string expresion;
  std::string dialogo;
  friend bool operator==(const TextoXML&, const TextoXML&) = default;
};

}  // namespace puntos
