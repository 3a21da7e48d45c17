#pragma once
// The end screen's stars fill one after another: each star switched on grows
// from nothing past its size and settles, kRetraso seconds after the one
// before it. The show starts again whenever the end screen opens, the set of
// stars switched on changes, or the star animation state is played again
// from another state. With `sinAnimacion` (reduced motion) every star shows
// settled at once.

#include <vector>

#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

class EstrellasEnSecuencia final : public ComponentOf<EstrellasEnSecuencia> {
 public:
  static constexpr double kPrimera = 0.3;  // before the first star
  static constexpr double kRetraso = 0.4;  // between stars
  static constexpr double kCrecida = 0.3;  // one star's growth

  std::vector<Ref<SceneObject>> estrellas;  // in order; each a filled image over its outline
  Ref<Animator> animador;
  std::string estado;  // the animator state that plays the stars
  bool sinAnimacion = false;

  // How big star k shows `t` seconds into the show (0 before its turn, 1 once settled).
  static float Tamano(int k, double t);

  void OnEnable() override { inicio_ = -1; }
  void Update() override;

 private:
  double inicio_ = -1;
  std::vector<bool> encendidas_;
  bool enEstado_ = false;
};

}  // namespace puntos
