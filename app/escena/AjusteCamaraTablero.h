#pragma once

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

namespace puntos {

// World: the board spans -7..7; the card a little more; the camera shows
// kMedioAnchoVisible on each side of the centre.
inline constexpr float kLadoTarjeta = 15.2f;
inline constexpr float kMedioAnchoVisible = 7.8f;

// Fits the orthographic camera to the screen every frame: the board card
// fills the width (or the height of a wide window, which then letterboxes),
// and the board sits a little below the middle, between the scores at the
// top and the buttons at the bottom.
class AjusteCamaraTablero final : public ComponentOf<AjusteCamaraTablero> {
 public:
  void Start() override { Ajustar(); }
  void Update() override { Ajustar(); }

  void Ajustar() {
    Camera* camara = owner().GetComponent<Camera>();
    const Vec2 pantalla = engine().screenSize();
    if (!camara || pantalla.x <= 0 || pantalla.y <= 0) return;
    const float porAncho = kMedioAnchoVisible * pantalla.y / pantalla.x;
    camara->orthographicSize = std::max(porAncho, 11.f);
    Vec3& p = transform().localPosition;
    p.x = 0;
    p.y = 0.04f * camara->orthographicSize;
  }
};

}  // namespace puntos
