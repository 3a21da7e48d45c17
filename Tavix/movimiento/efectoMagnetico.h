#pragma once
// efectoMagnetico: a pick-up that flies into the player. Once a collider
// tagged "Player" enters its trigger, every physics step turns `objetoBase`
// to face the player (0.5 above the player's origin, when
// bloquearMovimientoEnY), moves it kPaso forward along its own axis and
// shrinks it to kEncogimiento of its scale.

#include "platform/engine/Component.h"

namespace puntos {

class efectoMagnetico final : public ComponentOf<efectoMagnetico> {
 public:
  static constexpr float kPaso = 0.1f;
  static constexpr float kEncogimiento = 0.94f;
  static constexpr float kAlturaMirada = 0.5f;

  Ref<SceneObject> objetoBase;  // whose transform moves
  bool bloquearMovimientoEnY = true;
  bool activo = false;
  Ref<SceneObject> duenno;
  Vec3 escala;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void FixedUpdate() override;
};

}  // namespace puntos
