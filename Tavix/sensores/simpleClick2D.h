#pragma once
// simpleClick2D: a press on its collider delivers the message `metedo` (with
// `id` as its text argument when `usarID`) to its own object, upward or
// downward by `modo`, then locks itself for `CooldDownBloqueo` seconds: a
// press while locked does nothing. The lock is lifted by a delayed call of
// ActivarBotonDespuesCoolDown. ninguno() is the empty receiver of the default
// message.

#include <string>

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"

namespace puntos {

class simpleClick2D final : public ComponentOf<simpleClick2D> {
 public:
  enum class modoMensaje { hermano = 0, padre = 1, hijos = 2 };

  simpleClick2D();

  std::string metedo{mensajes::kNinguno};
  bool usarID = false;
  std::string id;
  modoMensaje modo = modoMensaje::hermano;
  float CooldDownBloqueo = 0;
  bool activo = true;

  void OnPointerDown(const PointerEvent& e) override;
  void ActivarBotonDespuesCoolDown() { activo = true; }
  void ninguno() {}
};

}  // namespace puntos
