#pragma once

#include <string>

#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/Tablero.h"
#include "game/JuegoPuntosYRayas.h"

namespace puntos {

// Keeps the turn indicator on the skin of the seat in turn during a match.
// The controller moves it only in matches against the computer; in local
// matches it would stay on the first seat.
class IndicadorTurno final : public ComponentOf<IndicadorTurno> {
 public:
  Ref<Tablero> tablero;
  Ref<JuegoPuntosYRayas> controlador;

  void Update() override {
    const Tablero* t = tablero.Get();
    Punto* p = controlador ? controlador->JugadorActual.Get() : nullptr;
    if (!t || !p || t->Puntos.empty() || t->VisualJugadorSeleccionada.empty()) return;
    const std::string& id = t->VisualJugadorActual();
    for (const Ref<SceneObject>& look : p->VisualCompleto) {
      if (!look || !look->activeSelf()) continue;
      const auto* spawn = look->GetComponent<ItemSpawnV2>();
      if (spawn && spawn->Id == id) return;
    }
    p->PuntoCompleto(id);
  }
};

}  // namespace puntos
