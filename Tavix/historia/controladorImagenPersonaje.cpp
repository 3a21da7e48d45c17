/*
 * Turns a speaker and an expression into the sprite name of the portrait image.
 */
#include "Tavix/historia/controladorImagenPersonaje.h"

namespace puntos {

void controladorImagenPersonaje::Start() {
  if (!imagen) imagen = owner().GetComponent<Image>();
}

void controladorImagenPersonaje::cargarPersonaje(const std::string& nombre, const std::string& expresion) {
  if (!imagen) imagen = owner().GetComponent<Image>();
  Image* img = imagen.Get();
  if (!img) return;
  for (const Ref<personajeIcono>& entrada : personajes) {
    const personajeIcono* p = entrada.Get();
    // A matching entry changes the sprite even for an unknown expression, as getIcono then gives
    // the normal picture.
    if (p && p->nombre == nombre) img->sprite = p->getIcono(expresion);
  }
}

}  // namespace puntos
