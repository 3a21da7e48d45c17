#pragma once

#include "Tavix/Mensajes.h"
#include "board/SensorRaya.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/montaje/Mensajes.h"

namespace puntos {

// While a board can be zoomed, the gesture area over it takes every press, so
// a line is drawn by the tap the camera's deslizarCamaraConTouch passes on:
// the line zone under the tap, seen through the camera as it is now, gets the
// press it would have had. Every change of the view raises the frame rate,
// as a touch of a line does.
class ToqueLineaConZoom final : public ComponentOf<ToqueLineaConZoom> {
 public:
  Ref<SceneObject> area;   // the gesture area, passed over when picking
  Ref<SceneObject> juego;  // where the frame-rate governor listens

  ToqueLineaConZoom() {
    receive(mensajes::kToqueSinArrastre, &ToqueLineaConZoom::ToqueSinArrastre);
    receive(mensajes::kCamaraMovida, &ToqueLineaConZoom::CamaraMovida);
  }

  void ToqueSinArrastre(Vec2 pantalla) {
    SceneObject* zona = WorldRaycaster::HitAt(engine(), pantalla, area.Get());
    SensorRaya* sensor = zona ? zona->GetComponent<SensorRaya>() : nullptr;
    if (!sensor || !sensor->IsActiveAndEnabled()) return;
    const WorldView* vista = engine().FindService<WorldView>();
    PointerEvent e{1, pantalla, vista ? vista->ScreenToWorld(engine(), pantalla) : pantalla, {}};
    sensor->OnPointerDown(e);
  }

  void CamaraMovida() {
    if (SceneObject* j = juego.Get()) j->SendMessage(mensajes::kMaxFPS, SendOptions::DontRequireReceiver);
  }
};

}  // namespace puntos
