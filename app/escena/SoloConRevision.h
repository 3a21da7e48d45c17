#pragma once

#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

// Shows an object (the end screen's "Revisar" button) only when the match just
// played can be reviewed: two seats, not online, with lines recorded.
class SoloConRevision final : public ComponentOf<SoloConRevision> {
 public:
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;
  Ref<SceneObject> objeto;

  static bool Revisable(const Tablero* t, const JuegoPuntosYRayas* c) {
    return t && c && c->ModoJuegoActual != JuegoPuntosYRayas::ModoJuego::Online && t->LimiteJugadores() == 2 &&
           !t->Registro.Vacio();
  }

  // Right as the end screen opens, and on every frame after.
  void OnEnable() override { Update(); }
  void Update() override {
    SceneObject* o = objeto.Get();
    if (!o) return;
    const bool mostrar = Revisable(tablero.Get(), controlador.Get());
    if (o->activeSelf() != mostrar) o->SetActive(mostrar);
  }
};

}  // namespace puntos
