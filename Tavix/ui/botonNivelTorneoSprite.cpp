/*
 * Expresses each lock state as a pair of sprite alphas written by one helper; the handler
 * registered in the constructor is what the delayed unlock calls by name.
 */
#include "Tavix/ui/botonNivelTorneoSprite.h"
#include "Tavix/Mensajes.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

botonNivelTorneoSprite::botonNivelTorneoSprite() {
  receive(mensajes::kDesBloquearConEfecto, &botonNivelTorneoSprite::desBloquearConEfecto);
}

void botonNivelTorneoSprite::Alfas(float completado, float candado) {
  // Replaces the whole colour, so a tint set on the sprite turns white.
  if (Sprite* s = v_SpriteRendererCompletado.Get()) s->color = Color{1, 1, 1, completado};
  if (Sprite* s = v_SpriteRendererBloqueado.Get()) s->color = Color{1, 1, 1, candado};
}

void botonNivelTorneoSprite::desBloquearConEfecto() {
  Alfas(1, 0);
  // Buttons without an effect are allowed, hence no receiver is required.
  owner().BroadcastMessage(mensajes::kActivarEfecto, 25, SendOptions::DontRequireReceiver);
}

}  // namespace puntos
