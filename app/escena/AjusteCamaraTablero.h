#pragma once

#include <algorithm>

#include "Tavix/escena/deslizarCamaraConTouch.h"
#include "board/Tablero.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

// World: the board spans -7..7; the card a little more; the camera shows
// kMedioAnchoVisible on each side of the centre.
inline constexpr float kLadoTarjeta = 15.2f;
inline constexpr float kMedioAnchoVisible = 7.8f;
// Boards with this many dots a side and more can be zoomed and panned; so
// can any board whose lines' touch zones would show thinner than
// kToqueMinimo screen pixels in the fitted view.
inline constexpr int kLadoConZoom = 11;
inline constexpr float kToqueMinimo = 44;

// Fits the orthographic camera to the screen every frame: the board card
// (with a thin margin) as large as the in-match display's board zone allows,
// centred in it. Without a zone (or before its layout), the card fills the
// width, or the height of a wide window, a little below the middle.
// That fitted view is the unzoomed one of the camera's deslizarCamaraConTouch
// (when it has one), which is on, with the gesture area's collider, while a
// board of kLadoConZoom dots or more, or one whose touch zones would be
// thinner than kToqueMinimo, shows in the zone; the view resets when the
// board's size changes or the zone goes away.
class AjusteCamaraTablero final : public ComponentOf<AjusteCamaraTablero> {
 public:
  Ref<RectTransform> zona;
  Ref<Tablero> tablero;
  Ref<Collider2D> areaGestos;

  void Start() override { Ajustar(); }
  void Update() override { Ajustar(); }

  void Ajustar() {
    AjustarBase();
    auto* gestos = owner().GetComponent<deslizarCamaraConTouch>();
    if (!gestos) return;
    const RectTransform* z = zona.Get();
    const Tablero* t = tablero.Get();
    const bool enJuego = z && z->owner().activeInHierarchy() && t;
    const int lado = enJuego ? t->x : 0;
    if (lado != ladoVisto_) gestos->Reiniciar();
    ladoVisto_ = lado;
    const bool on = lado >= kLadoConZoom || (lado > 1 && GrosorZona(*t, z->rect()) < kToqueMinimo);
    gestos->SetActivo(on);
    if (Collider2D* area = areaGestos.Get()) area->SetEnabled(on);
    // The limits hold for what shows in the zone, clear of the scores and buttons.
    if (Camera* camara = owner().GetComponent<Camera>())
      gestos->FijarBase(camara->orthographicSize, transform().localPosition.xy(), enJuego ? z->rect() : Rect{});
  }

  // How thick, in screen pixels, a line's touch zone (half the spacing)
  // shows in the fitted view of `zona` (the board zone's rectangle).
  static float GrosorZona(const Tablero& t, const Rect& zona) {
    if (t.x < 2 || zona.width <= 1 || zona.height <= 1) return 0;
    const float pixelesPorUnidad = std::min(zona.width, zona.height) / (kLadoTarjeta + 0.3f);
    return t.TamanioX / static_cast<float>(t.x - 1) / 2 * pixelesPorUnidad;
  }

 private:
  int ladoVisto_ = 0;

  void AjustarBase() {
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
