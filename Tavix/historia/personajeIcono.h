#pragma once
// personajeIcono: the portraits of one story character, one picture (a
// sprite name) per expression. getIcono compares exactly: "normal", "feliz",
// "triste", "molesto"; anything else gives the normal picture.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace puntos {

class personajeIcono final : public ComponentOf<personajeIcono> {
 public:
  // The character's name as written in the story.
  std::string nombre;
  std::string expresionNormal;
  std::string expresionFeliz;
  std::string expresionTriste;
  std::string expresionMolesto;

  const std::string& getIcono(std::string_view expresion) const;
};

}  // namespace puntos
