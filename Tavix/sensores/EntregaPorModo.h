#pragma once
// How the sensors deliver their by-name messages: to every component of
// their own object, upward (the object, then each ancestor) or downward (the
// object and everything below it).

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace puntos {

enum class Entrega { MismoObjeto, Arriba, Abajo };

// Sends `mensaje` from `origen` in the given direction, with `id` as its text
// argument when `id` is not null.
inline void EntregarMensaje(SceneObject& origen, Entrega entrega, std::string_view mensaje,
                            const std::string* id = nullptr) {
  switch (entrega) {
    case Entrega::MismoObjeto:
      if (id) {
        origen.SendMessage(mensaje, *id);
      } else {
        origen.SendMessage(mensaje);
      }
      break;
    case Entrega::Arriba:
      if (id) {
        origen.SendMessageUpwards(mensaje, *id);
      } else {
        origen.SendMessageUpwards(mensaje);
      }
      break;
    case Entrega::Abajo:
      if (id) {
        origen.BroadcastMessage(mensaje, *id);
      } else {
        origen.BroadcastMessage(mensaje);
      }
      break;
  }
}

}  // namespace puntos
