#pragma once
// botonNivelTorneoSprite: the lock state of a level button on a tournament
// map, shown by the alpha of two world sprites (the completed look and the
// lock). Unlocking with the effect also broadcasts "activarEfecto" with 25 to
// the button and everything below it, which plays its sound and particles.

#include <string>

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace puntos {

class botonNivelTorneoSprite final : public ComponentOf<botonNivelTorneoSprite> {
 public:
  botonNivelTorneoSprite();

  std::string v_id;
  bool v_bloqueado = false;
  Ref<Sprite> v_SpriteRendererCompletado;
  Ref<Sprite> v_SpriteRendererBloqueado;

  void bloquear() { Alfas(0, 1); }
  void desBloqueado() { Alfas(0, 0); }
  void desBloqueadoSinEfecto() { Alfas(1, 0); }
  void desBloquearConEfecto();
  void desBloquearConEfectoConDemora(float _demora) { Invoke(mensajes::kDesBloquearConEfecto, _demora); }

 private:
  void Alfas(float completado, float candado);
};

}  // namespace puntos
