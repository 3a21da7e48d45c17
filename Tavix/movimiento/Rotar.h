#pragma once
// Rotar: turns its object constantly. While switched on (from OnEnable, or
// OnRotar()), a repeating call of rotate() adds (xRotation, yRotation,
// zRotation) degrees to the local Euler angles at once and then every
// kPeriodo seconds; OffRotar() cancels the component's repeating calls.
// Switching on twice does not double the speed.

#include "platform/engine/Component.h"

namespace puntos {

class Rotar final : public ComponentOf<Rotar> {
 public:
  static constexpr double kPeriodo = 0.0167;

  Rotar();

  float xRotation = 0;
  float yRotation = 0;
  float zRotation = 0;

  void OnEnable() override { OnRotar(); }
  void OnRotar();
  void OffRotar() { CancelInvoke(); }
  void rotate() { transform().Rotate({xRotation, yRotation, zRotation}); }
};

}  // namespace puntos
