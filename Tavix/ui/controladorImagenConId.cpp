/*
 * Shows, hides or fills one image, by direct call or by message. Hiding only changes the colour
 * and leaves the object active, so the segmented bar still finds the segment and can show it
 * again.
 */
#include "Tavix/ui/controladorImagenConId.h"
#include "Tavix/Mensajes.h"

namespace puntos {

controladorImagenConId::controladorImagenConId() {
  receive(mensajes::kActualizarPorsionVisibleDeLaImagen, &controladorImagenConId::actualizarPorsionVisibleDeLaImagen);
  receive(mensajes::kMostrarImagen, &controladorImagenConId::mostrarImagen);
  receive(mensajes::kOcultarImagen, &controladorImagenConId::ocultarImagen);
}

void controladorImagenConId::Awake() {
  // An image already assigned is kept; only an empty reference falls back to the one on this
  // object.
  if (!imagen) imagen = owner().GetComponent<Image>();
}

void controladorImagenConId::mostrarImagen() {
  if (Image* i = imagen.Get()) i->color = v_colorVisible;
}

void controladorImagenConId::ocultarImagen() {
  if (Image* i = imagen.Get()) i->color = v_colorOculta;
}

void controladorImagenConId::actualizarPorsionVisibleDeLaImagen(float proporcion) {
  if (Image* i = imagen.Get()) i->SetFillAmount(proporcion);
}

}  // namespace puntos
