#pragma once

#include <vector>

#include "game/BotonNivelBloqueadoConEstrellas.h"
#include "platform/ui/Image.h"

namespace puntos {

// The three empty star outlines of a level card, behind the stars the card
// switches on: an open level without stars reads as not yet won. A locked
// card shows its lock alone, so the outlines hide while it is locked.
class HuecosEstrellas final : public ComponentOf<HuecosEstrellas> {
 public:
  Ref<BotonNivelBloqueadoConEstrellas> tarjeta;
  std::vector<Ref<Image>> huecos;
  float alfa = 0.45f;

  void Update() override {
    const BotonNivelBloqueadoConEstrellas* t = tarjeta.Get();
    const bool abierto = t && !t->estaBloqueado();
    for (const Ref<Image>& h : huecos)
      if (Image* img = h.Get()) img->color.a = abierto ? alfa : 0.f;
  }
};

}  // namespace puntos
