/*
 * Uses the scene object's active flag as the panel's open state. showMenu and hideMenu leave
 * isOpen alone, so that field does not tell whether the panel is open now.
 */
#include "Tavix/ui/menuV2.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

menuV2::menuV2() {
  receive(mensajes::kShowMenu, &menuV2::showMenu);
  receive(mensajes::kHideMenu, &menuV2::hideMenu);
  receive(mensajes::kShow, &menuV2::show);
  receive(mensajes::kHide, &menuV2::hide);
}

void menuV2::Start() {
  if (!noMoverAlInicio) {
    // Zero offsets put the corners exactly on the anchors; an object without a RectTransform skips
    // this.
    if (RectTransform* rect = owner().GetComponent<RectTransform>()) {
      rect->offsetMin = {0, 0};
      rect->offsetMax = {0, 0};
    }
  }
  if (!isOpen) owner().SetActive(false);
  actualizarTexto();
}

// Does not refresh the labels; after a language change, call actualizarTexto as well.
void menuV2::showMenu() { owner().SetActive(true); }

void menuV2::hideMenu() { owner().SetActive(false); }

void menuV2::actualizarTexto() {
  for (textoIdiomaV2* etiqueta : owner().GetComponentsInChildren<textoIdiomaV2>()) etiqueta->actualizarTexto();
}

}  // namespace puntos
