#pragma once
// OcultarEnGamePlay: deactivates its object when it starts, so the object
// shows only while the scene is being authored (guides, placeholders).

#include "platform/engine/Component.h"

namespace puntos {

class OcultarEnGamePlay final : public ComponentOf<OcultarEnGamePlay> {
 public:
  void Start() override { owner().SetActive(false); }
};

}  // namespace puntos
