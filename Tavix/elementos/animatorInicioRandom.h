#pragma once
// animatorInicioRandom: when it starts, plays the state "default" of the
// animator on its own object, on layer 0, from a random point of the state's
// length, so that copies of one object do not move in step. Without an
// animator it logs one line and does nothing.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"

namespace puntos {

class animatorInicioRandom final : public ComponentOf<animatorInicioRandom> {
 public:
  static constexpr const char* kEstado = "default";

  Ref<Animator> animator;  // found when it starts
  // Draws the starting point in [0, 1]; empty: the device's random source,
  // drawn anew by every copy.
  std::function<double()> azar;

  void Start() override;
};

}  // namespace puntos
