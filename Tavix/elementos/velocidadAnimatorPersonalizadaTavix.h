#pragma once
// velocidadAnimatorPersonalizadaTavix: holds an animator at a chosen speed.
// When it starts it takes the animator of its own object or, if there is
// none, the first one below it (an animator set when authored stays when
// neither exists). Every frame, when the animator's speed differs from
// v_velocidadAnimator, it sets it back, so a speed changed by someone else
// lasts at most until this component's next Update.

#include "platform/engine/Component.h"
#include "platform/ui/Animator.h"

namespace puntos {

class velocidadAnimatorPersonalizadaTavix final : public ComponentOf<velocidadAnimatorPersonalizadaTavix> {
 public:
  velocidadAnimatorPersonalizadaTavix();

  float v_velocidadAnimator = 1;
  Ref<Animator> v_animator;

  // Also the receiver "setNuevaVelocidadAnimator".
  void setNuevaVelocidadAnimator(float nuevaVelocidad);

  void Start() override;
  void Update() override;
};

}  // namespace puntos
