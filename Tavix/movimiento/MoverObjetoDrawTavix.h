#pragma once
// MoverObjetoDrawTavix: drag scrolling along x. Each drag event on its
// collider moves `ObjetivoGameObjet` against the finger, one world unit per
// pixel, in the target's own axes. When the limits make a range (maximum x
// above minimum x) the target's local x stays within it.

#include "platform/engine/Component.h"

namespace puntos {

class MoverObjetoDrawTavix final : public ComponentOf<MoverObjetoDrawTavix> {
 public:
  enum class EjeMovimiento { x = 0 };

  EjeMovimiento Eje = EjeMovimiento::x;
  Ref<SceneObject> ObjetivoGameObjet;
  Vec2 LimitesMovimientoPosicionMinima;
  Vec2 LimitesMovimientoPosicionMaxima;
  float Velocidad = 1;  // authored, not used: the content follows the finger
  float Movimiento = 0;
  Vec3 PosicionInicial;
  Vec3 PosicionActual;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
};

}  // namespace puntos
