#pragma once
// rotarIconoUI: spins its object about its own z axis, 5 degrees every 0.05 s
// (100 degrees a second), from the moment it starts.

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"

namespace puntos {

class rotarIconoUI final : public ComponentOf<rotarIconoUI> {
 public:
  rotarIconoUI() { receive(mensajes::kRotar, &rotarIconoUI::rotar); }

  void rotar() { transform().localRotation.z += 5; }
  void Start() override { InvokeRepeating(mensajes::kRotar, 0, 0.05); }
};

}  // namespace puntos
