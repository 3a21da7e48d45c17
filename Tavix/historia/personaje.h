#pragma once
// personaje: the kit's serializable character record, a name and the
// pictures of its expressions. Its XML form is
//   <personaje nombre="Tavo" imagen_expresion="tavo-normal tavo-feliz" />
// with the pictures as one space-separated attribute, as list attributes are
// written; a picture name therefore holds no white space. The dialogue panel
// does not use it (it takes its portraits from personajeIcono).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

struct personaje {
  std::string nombre;
  std::vector<std::string> imagen_normal;
  friend bool operator==(const personaje&, const personaje&) = default;

  std::string Escribir() const;
  // None when the text is not well-formed or its root is not "personaje".
  static std::optional<personaje> Leer(std::string_view xml);
};

}  // namespace puntos
