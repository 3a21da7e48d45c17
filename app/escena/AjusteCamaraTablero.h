#pragma once

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// World: the board spans -7..7; the card a little more; the camera shows
// kMedioAnchoVisible on each side of the centre.
inline constexpr float kLadoTarjeta = 15.2f;
inline constexpr float kMedioAnchoVisible = 7.8f;

// Fits the orthographic camera to the screen every frame: the board card
// (with a thin margin) as large as the in-match display's board zone allows,
// centred in it. Without a zone (or before its layout), the card fills the
// width, or the height of a wide window, a little below the middle.
class AjusteCamaraTablero final : public ComponentOf<AjusteCamaraTablero> {
 public:
  Ref<RectTransform> zona;

  void Start() override { Ajustar(); }
  void Update() override { Ajustar(); }

  void Ajustar() {
    Camera* camara = owner().GetComponent<Camera>();
    const Vec2 pantalla = engine().screenSize();
    if (!camara || pantalla.x <= 0 || pantalla.y <= 0) return;
    Vec3& p = transform().localPosition;
    const RectTransform* z = zona.Get();
    const Rect r = z && z->owner().activeInHierarchy() ? z->rect() : Rect{};
    constexpr float kLadoConMargen = kLadoTarjeta + 0.3f;
    if (r.width > 1 && r.height > 1) {
      const float pixelesPorUnidad = std::min(r.width, r.height) / kLadoConMargen;
      camara->orthographicSize = pantalla.y / 2 / pixelesPorUnidad;
      p.x = -(r.center().x - pantalla.x / 2) / pixelesPorUnidad;
      p.y = (r.center().y - pantalla.y / 2) / pixelesPorUnidad;
      return;
    }
    const float porAncho = kMedioAnchoVisible * pantalla.y / pantalla.x;
    camara->orthographicSize = std::max(porAncho, 11.f);
    p.x = 0;
    p.y = 0.04f * camara->orthographicSize;
  }
};

}  // namespace puntos
