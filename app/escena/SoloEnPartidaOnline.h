#pragma once

#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

// Shows an object (the scoreboard's refresh button) only while an online match
// is open: mode Online, a board built, and the match neither ended nor never
// started. The other player's lines reach the board only when the player asks
// for the game's state, so the control is there for the whole match.
class SoloEnPartidaOnline final : public ComponentOf<SoloEnPartidaOnline> {
 public:
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;
  Ref<SceneObject> objeto;

  void Update() override {
    SceneObject* o = objeto.Get();
    if (!o) return;
    const Tablero* t = tablero.Get();
    const JuegoPuntosYRayas* c = controlador.Get();
    const bool online = c && c->ModoJuegoActual == JuegoPuntosYRayas::ModoJuego::Online;
    const bool abierta = t && !t->Puntos.empty() && !(t->GamePlayPause && t->TurnoBloqueado);
    const bool mostrar = online && abierta;
    if (o->activeSelf() != mostrar) o->SetActive(mostrar);
  }
};

}  // namespace puntos
