#pragma once
// controladorImagenPersonaje: the speaker's portrait. cargarPersonaje puts
// the picture of an expression of every entry of `personajes` whose name is
// exactly `nombre` into the image on its object, so the last matching entry
// wins; with no match the image keeps its picture. The image is found when
// the component starts (or at the first call before that).

#include <string>
#include <vector>

#include "Tavix/historia/personajeIcono.h"
#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class controladorImagenPersonaje final : public ComponentOf<controladorImagenPersonaje> {
 public:
  std::vector<Ref<personajeIcono>> personajes;
  Ref<Image> imagen;

  void cargarPersonaje(const std::string& nombre, const std::string& expresion);

  void Start() override;
};

}  // namespace puntos
