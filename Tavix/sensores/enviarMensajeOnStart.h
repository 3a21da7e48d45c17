#pragma once
// enviarMensajeOnStart: when it starts, delivers `mensaje` (with `id` as its
// text argument when `usarID`) to its own object (hermano), upward (padre) or
// downward (hijo).

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class enviarMensajeOnStart final : public ComponentOf<enviarMensajeOnStart> {
 public:
  enum class modoMensaje { hermano = 0, padre = 1, hijo = 2 };

  std::string mensaje;
  bool usarID = false;
  std::string id;
  modoMensaje modo = modoMensaje::padre;

  void Start() override;
};

}  // namespace puntos
