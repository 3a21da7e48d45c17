#pragma once

#include "game/JuegoPuntosYRayas.h"
#include "platform/engine/Component.h"

namespace puntos {

// Keeps the band of the coach's hint in the in-match display while the match
// is played against the computer, the only matches with hints: the band is
// the hint's own place, between the scores and the board, so its sentence
// covers neither. The band stays while the sentence is hidden, so the board
// does not move when a hint comes and goes; local and online matches give its
// height back to the board. Goes on the display's root (the band itself may be
// switched off).
class FranjaPista final : public ComponentOf<FranjaPista> {
 public:
  Ref<JuegoPuntosYRayas> controlador;
  Ref<SceneObject> franja;

  void Update() override {
    const JuegoPuntosYRayas* c = controlador.Get();
    SceneObject* f = franja.Get();
    if (!c || !f) return;
    const bool reservar = c->ContraComputadora();
    if (f->activeSelf() != reservar) f->SetActive(reservar);
  }
};

}  // namespace puntos
