#pragma once

#include <map>
#include <string>

#include "Tavix/idioma/idiomaV2.h"
#include "app/PiezasEscena.h"
#include "platform/ui/Image.h"

namespace puntos {

// Marks the settings' button of the language in use, every frame, so the
// mark follows a change made anywhere (the main menu's language button too).
class ResaltarIdioma final : public ComponentOf<ResaltarIdioma> {
 public:
  std::map<std::string, Ref<Image>> fondos;  // by language code

  void Update() override {
    const std::string& actual = idiomaV2::idiomaActual(engine());
    for (const auto& [codigo, fondo] : fondos)
      if (Image* img = fondo.Get()) img->color = codigo == actual ? estilo::kAcento : estilo::kPapel;
  }
};

}  // namespace puntos
