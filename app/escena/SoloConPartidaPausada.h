#pragma once

#include "board/Tablero.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

// Shows an object (the main menu's resume button) only while a match is
// paused under the menus: paused, and neither finished nor never started.
class SoloConPartidaPausada final : public ComponentOf<SoloConPartidaPausada> {
 public:
  Ref<Tablero> tablero;
  Ref<SceneObject> objeto;

  void Update() override {
    SceneObject* o = objeto.Get();
    if (!o) return;
    const Tablero* t = tablero.Get();
    const bool pausada = t && t->GamePlayPause && !t->TurnoBloqueado;
    if (o->activeSelf() != pausada) o->SetActive(pausada);
  }
};

}  // namespace puntos
