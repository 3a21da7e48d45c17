#pragma once
// cambiarImagenEnClick: each press on its collider shows the next sprite of
// `sprite` on the object's sprite renderer, back to the first after the last;
// the first press shows the second. An empty list or an object without a
// sprite renderer leaves the press without effect (one log line at start).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace puntos {

class cambiarImagenEnClick final : public ComponentOf<cambiarImagenEnClick> {
 public:
  std::vector<std::string> sprite;  // sprite ids, authored with the scene
  Ref<Sprite> spriteRender;
  std::int32_t index_ = 0;

  void Start() override;
  void OnPointerDown(const PointerEvent& e) override;
};

}  // namespace puntos
