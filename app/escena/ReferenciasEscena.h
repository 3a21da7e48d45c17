#pragma once

#include "app/EscenaJuego.h"
#include "platform/engine/Component.h"

namespace puntos {

// Holds the references of the built scene for ReferenciasEscenaJuego.
class ReferenciasEscena final : public ComponentOf<ReferenciasEscena> {
 public:
  EscenaJuego escena;
};

}  // namespace puntos
