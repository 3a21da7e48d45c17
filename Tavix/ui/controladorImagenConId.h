#pragma once
// controladorImagenConId: one segment of a segmented bar, or any filled
// image: shown in one colour, hidden in another, and filled to a fraction on
// the broadcast "actualizarPorsionVisibleDeLaImagen" (the active powers row
// sends it with the power's progress).

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class controladorImagenConId final : public ComponentOf<controladorImagenConId> {
 public:
  controladorImagenConId();

  Ref<Image> imagen;  // of its own object, found when created
  int id = 0;         // the progress from which the segment shows
  Color v_colorVisible{1, 1, 1, 1};
  Color v_colorOculta{1, 1, 1, 0};

  void mostrarImagen();
  void ocultarImagen();
  void actualizarPorsionVisibleDeLaImagen(float proporcion);

  void Awake() override;
};

}  // namespace puntos
