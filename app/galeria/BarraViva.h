#pragma once
// A bar whose filled part is recomputed every frame from a function (0 to 1,
// held in that range): the gallery shows progress with it.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class BarraViva final : public ComponentOf<BarraViva> {
 public:
  Ref<Image> relleno;
  std::function<float()> fuente;

  void Start() override { Update(); }
  void Update() override {
    if (!relleno || !fuente) return;
    const float v = fuente();
    relleno->SetFillAmount(v > 0 ? (v < 1 ? v : 1) : 0);
  }
};

}  // namespace puntos
