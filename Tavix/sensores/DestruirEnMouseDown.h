#pragma once
// DestruirEnMouseDown: a press on its collider destroys its own object after
// `tiempoDestruir` seconds (at the end of the frame for 0).

#include "platform/engine/Component.h"

namespace puntos {

class DestruirEnMouseDown final : public ComponentOf<DestruirEnMouseDown> {
 public:
  float tiempoDestruir = 0;
  void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace puntos
