#pragma once

#include <algorithm>

#include "board/Punto.h"
#include "platform/engine/Collider2D.h"

namespace puntos {

// Sizes a cell copy to its board when it starts (the board has set EscalaX,
// EscalaY and bloqueaSensor by then): the touch zones become as thick as half
// the spacing, the bars a little thicker on small boards, and the guides and
// zones of lines the cell does not have are switched off.
class AjusteCelda final : public ComponentOf<AjusteCelda> {
 public:
  Ref<BoxCollider2D> zonaLado;
  Ref<BoxCollider2D> zonaArriba;
  Ref<SceneObject> guiaLado;
  Ref<SceneObject> guiaArriba;

  void Start() override {
    Punto* punto = owner().GetComponent<Punto>();
    if (!punto) return;
    const float sx = punto->EscalaX, sy = punto->EscalaY;
    // Dots a quarter of the spacing on large boards (at most the template's
    // size), so that the lines between them stay readable on 13 x 13 and up;
    // bars and face then run from dot edge to dot edge. The touch zones keep
    // the length they have with the template's dots.
    const float base = punto->desplazamientoBase;
    const float lado = std::min(base, std::max(0.26f * std::min(sx, sy), 0.22f));
    float largoZonaX = 1, largoZonaY = 1;
    if (lado < base) {
      if (SceneObject* dot = owner().FindChild("Punto")) dot->transform().localScale = {lado, lado, 1};
      if (SceneObject* o = punto->Lado.Get()) {
        o->transform().localScale.x = sx - lado;
        o->transform().localPosition.x = sx / 2;
      }
      if (SceneObject* o = punto->Arriba.Get()) {
        o->transform().localScale.y = sy - lado;
        o->transform().localPosition.y = sy / 2;
      }
      if (SceneObject* o = punto->Completo.Get()) {
        o->transform().localScale.x = sx - lado;
        o->transform().localScale.y = sy - lado;
        o->transform().localPosition.x = sx / 2;
        o->transform().localPosition.y = sy / 2;
      }
      largoZonaX = (sx - base) / (sx - lado);
      largoZonaY = (sy - base) / (sy - lado);
    }
    // The Lado holder is scaled along x only, the Arriba holder along y only,
    // so sizes across a bar are world units here.
    if (zonaLado) zonaLado->size = {largoZonaX, sy / 2};
    if (zonaArriba) zonaArriba->size = {sx / 2, largoZonaY};
    const float grosor = std::clamp(0.09f * std::min(sx, sy), 0.16f, 0.4f);
    for (const Ref<SceneObject>& look : punto->VisualLado)
      if (look) look->transform().localScale = {1, grosor, 1};
    for (const Ref<SceneObject>& look : punto->VisualArriba)
      if (look) look->transform().localScale = {grosor, 1, 1};
    for (SceneObject* guia : {guiaLado.Get(), guiaArriba.Get()}) {
      if (!guia) continue;
      if (guia == guiaLado.Get()) guia->transform().localScale = {1, grosor * 0.6f, 1};
      if (guia == guiaArriba.Get()) guia->transform().localScale = {grosor * 0.6f, 1, 1};
    }

    using B = Punto::SensorBloqueado;
    const bool sinLado = punto->bloqueaSensor == B::Lado || punto->bloqueaSensor == B::Ambos;
    const bool sinArriba = punto->bloqueaSensor == B::Arriba || punto->bloqueaSensor == B::Ambos;
    if (sinLado) {
      if (guiaLado) guiaLado->SetActive(false);
      if (zonaLado) zonaLado->SetEnabled(false);
    }
    if (sinArriba) {
      if (guiaArriba) guiaArriba->SetActive(false);
      if (zonaArriba) zonaArriba->SetEnabled(false);
    }
  }
};

}  // namespace puntos
