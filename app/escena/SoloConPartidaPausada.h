#pragma once

#include "board/Tablero.h"
#include "game/PartidaGuardada.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

// Shows an object (the main menu's continue button) only while there is a
// match to go back to: one paused under the menus (paused, and neither
// finished nor never started), or, with no match on the board, the
// unfinished match kept in the store from an earlier run.
class SoloConPartidaPausada final : public ComponentOf<SoloConPartidaPausada> {
 public:
  Ref<Tablero> tablero;
  Ref<SceneObject> objeto;

  // Whether the board holds a match paused under the menus.
  static bool Pausada(const Tablero& t) { return t.GamePlayPause && !t.TurnoBloqueado; }

  void Update() override {
    SceneObject* o = objeto.Get();
    if (!o) return;
    const Tablero* t = tablero.Get();
    const bool mostrar =
        t && (Pausada(*t) || (t->GamePlayPause && t->TurnoBloqueado && PartidaGuardada::Hay(engine().preferences())));
    if (o->activeSelf() != mostrar) o->SetActive(mostrar);
  }
};

}  // namespace puntos
