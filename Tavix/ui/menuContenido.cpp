/*
 * Sends both opening and closing through Mostrar, which sets the marker object and the content's
 * canvas group from the same flag.
 */
#include "Tavix/ui/menuContenido.h"

#include "Tavix/Mensajes.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "platform/ui/CanvasGroup.h"

namespace puntos {

menuContenido::menuContenido() {
  receive(mensajes::kShowMenu, &menuContenido::showMenu);
  receive(mensajes::kHideMenu, &menuContenido::hideMenu);
}

void menuContenido::Mostrar(bool visible) {
  if (SceneObject* m = marcaAbierto.Get()) m->SetActive(visible);
  SceneObject* c = contenido.Get();
  if (!c) return;
  CanvasGroup* grupo = c->GetComponent<CanvasGroup>();
  if (!grupo) grupo = &c->AddComponent<CanvasGroup>();
  // The three settings change together: with alpha 0 alone, invisible buttons would still take
  // touches.
  grupo->alpha = visible ? 1.f : 0.f;
  grupo->interactable = visible;
  grupo->blocksRaycasts = visible;
  abierto_ = visible;
}

void menuContenido::showMenu() {
  Mostrar(true);
  // Done at every opening, so that labels catch up with a language changed while the panel was
  // hidden.
  actualizarTexto();
}

void menuContenido::hideMenu() { Mostrar(false); }

void menuContenido::actualizarTexto() {
  // Searches from the content, so labels elsewhere on the panel are not refreshed.
  if (SceneObject* c = contenido.Get()) {
    for (textoIdiomaV2* t : c->GetComponentsInChildren<textoIdiomaV2>()) t->actualizarTexto();
  }
}

}  // namespace puntos
