#pragma once
// NoDestruirEnCarga: when it starts, its object (through the root above it)
// is kept across scene loads.

#include "platform/engine/Component.h"

namespace puntos {

class NoDestruirEnCarga final : public ComponentOf<NoDestruirEnCarga> {
 public:
  void Start() override;
};

}  // namespace puntos
