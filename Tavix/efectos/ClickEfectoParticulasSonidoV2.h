#pragma once
// ClickEfectoParticulasSonidoV2: a clickable object that, when pressed and
// Version1 is set, sends "activarEfecto" with the number in `id` to each
// object of Efectos in order. An `id` that is not a decimal integer is an
// authoring mistake: it is logged once per press and nothing is sent.

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace puntos {

class ClickEfectoParticulasSonidoV2 final : public ComponentOf<ClickEfectoParticulasSonidoV2> {
 public:
  std::vector<Ref<SceneObject>> Efectos;
  bool Version1 = false;
  std::string id = "0";

  void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace puntos
