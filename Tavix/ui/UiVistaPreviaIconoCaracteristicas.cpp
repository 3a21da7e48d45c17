/*
 * Finds a label by a linear search for an exact match on its object's name, passing over empty
 * references.
 */
#include "Tavix/ui/UiVistaPreviaIconoCaracteristicas.h"

namespace puntos {

bool UiVistaPreviaIconoCaracteristicas::ActualizarCampo(const std::string& nombre, const std::string& value) {
  for (const Ref<Text>& campo : CampoGenerico) {
    if (Text* t = campo.Get(); t && t->owner().name() == nombre) {
      t->text = value;
      return true;
    }
  }
  return false;
}

}  // namespace puntos
