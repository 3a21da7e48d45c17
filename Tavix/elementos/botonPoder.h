#pragma once
// botonPoder: a power button's slot for the game that uses it. It finds the
// button and the image of its own object when it starts and does nothing
// more.

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace puntos {

class botonPoder final : public ComponentOf<botonPoder> {
 public:
  Ref<Button> boton;
  Ref<Image> imagen;

  void Start() override {
    boton = owner().GetComponent<Button>();
    imagen = owner().GetComponent<Image>();
  }
};

}  // namespace puntos
