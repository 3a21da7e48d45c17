/*
 * Translates a keyword into a fixed position in iconos, so the order of that list matters.
 */
#include "Tavix/ui/iconoDinamico.h"

#include "platform/engine/Logger.h"

namespace puntos {

void iconoDinamico::Start() {
  if (!imagen) imagen = owner().GetComponent<Image>();
}

void iconoDinamico::cambiarIcono(const std::string& icono) {
  std::size_t indice = 0;
  if (icono == "monedas") indice = 0;
  else if (icono == "malos") indice = 1;
  else if (icono == "jefes") indice = 2;
  else return;
  // With only two sprites, "jefes" (index 2) stops here and the image keeps its current one.
  if (indice >= iconos.size()) {
    log().Warning("iconoDinamico: sin icono para " + icono);
    return;
  }
  // Covers a call that arrives before Start has run.
  if (!imagen) imagen = owner().GetComponent<Image>();
  if (Image* i = imagen.Get()) i->sprite = iconos[indice];
}

}  // namespace puntos
