#pragma once
// direccionLecturaIdioma: on a root Canvas, keeps its reading direction
// (Canvas::rightToLeft) to the language in use, every frame, so that a
// change of language anywhere turns every panel under it at once: in
// Arabic the rows and grids of the layout read from the right and texts
// aligned to one side take the other.

#include <string_view>

#include "Tavix/idioma/idiomaV2.h"
#include "platform/ui/Canvas.h"

namespace puntos {

class direccionLecturaIdioma final : public ComponentOf<direccionLecturaIdioma> {
 public:
  // Whether a language code of the game is written right to left.
  static bool derechaAIzquierda(std::string_view codigo) { return codigo == "AR"; }

  void Awake() override { Aplicar(); }
  void Update() override { Aplicar(); }

 private:
  void Aplicar() {
    if (Canvas* c = owner().GetComponent<Canvas>())
      c->rightToLeft = derechaAIzquierda(idiomaV2::idiomaActual(engine()));
  }
};

}  // namespace puntos
