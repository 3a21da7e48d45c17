#pragma once
// AjustarCamaraPorProporcionDePantalla: moves its object (the camera) farther
// away on tall, narrow screens. From 1 s after its start and then every
// second, so a resize or rotation is followed within a second: at
// DistanciaDeCamara when height > width * 1.8, else at DistanciaDeCamaraBase
// (world positions).

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class AjustarCamaraPorProporcionDePantalla final : public ComponentOf<AjustarCamaraPorProporcionDePantalla> {
 public:
  static constexpr float kProporcion = 1.8f;

  AjustarCamaraPorProporcionDePantalla();

  Vec3 DistanciaDeCamara{0, 0, -35};
  Vec3 DistanciaDeCamaraBase{0, 0, -25};

  void AjustarCamaraPorProporcionDePantallaEnTiempoReal();

  void Start() override;
};

}  // namespace puntos
