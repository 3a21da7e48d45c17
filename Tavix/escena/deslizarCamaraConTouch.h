#pragma once
// deslizarCamaraConTouch: zoom and pan of an orthographic camera by touch and
// by the mouse wheel, on the camera's own scene object.
//
// The camera's unzoomed view (its half height and centre) is someone else's
// business: a fitting component hands it over every frame with FijarBase, and
// this component places the camera from it. It listens to a SensorDraw (mode
// delta, Owner = this object) on the area that takes the gestures:
//  - "StartPosition": a finger went down on the area;
//  - "OnDrawUpdateDelta": one finger moved; past `umbralArrastre` of the screen's short side from
//    its press it drags the view so the content follows the finger
//    (`aceleracion` 1: exactly);
//  - "OnClickZoom": two fingers pinch; the view zooms about their middle by
//    the ratio of their distances, between 1 and `zoomMaximo`.
// The wheel over the area zooms by `pasoRueda` per turn about the mouse.
// What shows through the window (a screen rectangle handed over with the
// base; the whole screen when empty) is held inside the world rectangle
// `centroLimite` ± `libertad` where it is smaller than that rectangle, and
// keeps the rectangle whole in sight (and inside the unzoomed window) where
// it is larger. While zoomed the camera shows the world through the window
// only (its clip rectangle), and presses and wheel turns outside it are
// ignored.
//
// A press that ends without dragging and without a second finger is a tap:
// "ToqueSinArrastre" (screen position of the press) goes to this object. Two
// taps within `esperaDobleToque` seconds and `distanciaDobleToque` pixels
// while zoomed reset the view and are not passed on; so while zoomed a tap is
// passed on only once that wait is over (or at once when the view is about to
// change). Unzoomed, taps pass at once. Every change of the view by a
// gesture or a reset sends "CamaraMovida" to this object (following the
// fitted view does not).

#include "Tavix/sensores/SensorDraw.h"
#include "platform/engine/Component.h"
#include "platform/render/Camera.h"
#include "platform/ui/Rect.h"

namespace puntos {

class deslizarCamaraConTouch final : public ComponentOf<deslizarCamaraConTouch> {
 public:
  deslizarCamaraConTouch();

  Vec2 libertad{0, 0};  // half size of the world area to keep in view; 0: the unzoomed view
  float aceleracion = 1;
  bool toqueActivo = false;  // a finger is down on the area
  Vec3 posicionInicial;      // where it went down, screen pixels

  Ref<SensorDraw> sensor;  // the gesture area's sensor
  bool activo = true;      // off: the unzoomed view, gestures ignored
  Vec2 centroLimite{0, 0};
  float zoomMaximo = 3;
  float umbralArrastre = 0.025f;  // share of the screen's short side a press may slip and stay a tap
  float pasoRueda = 1.2f;
  double esperaDobleToque = 0.3;
  float distanciaDobleToque = 60;

  float zoom() const { return zoom_; }
  Vec2 centro() const { return centro_; }
  bool arrastrando() const { return arrastre_; }

  // The unzoomed view: half height of the camera and its centre, and the
  // screen window the limits apply to (empty: the whole screen).
  void FijarBase(float tamano, Vec2 centro, Rect ventana = {});
  // Back to the unzoomed view.
  void Reiniciar();
  void SetActivo(bool on);
  // Zooms by `factor` keeping the world point under `pantalla` in place.
  void Acercar(float factor, Vec2 pantalla);

  void Update() override;

  // Receivers of the sensor's messages.
  void StartPosition();
  void OnDrawUpdateDelta(Vec2 delta);
  void OnClickZoom(float cantidad);

 private:
  Camera* Camara() const;
  Vec2 PantallaAMundo(Vec2 pantalla) const;
  float UnidadesPorPixel() const;
  // Places the camera; `anunciar`: a change is the player's, told as "CamaraMovida".
  void Colocar(bool anunciar = true);
  void Soltar();
  void EnviarToquePendiente();
  Vec2 Limitar(Vec2 c) const;

  float tamanoBase_ = 5;
  Vec2 centroBase_{0, 0};
  Rect ventana_{};
  float zoom_ = 1;
  Vec2 centro_{0, 0};
  bool arrastre_ = false;
  bool pellizco_ = false;
  // Anchor of the current drag: the pointer offset and the view centre then.
  Vec2 anclaDelta_{0, 0};
  Vec2 anclaCentro_{0, 0};
  bool anclado_ = false;
  Vec2 ultimoDelta_{0, 0};
  bool pendiente_ = false;
  Vec2 toquePendiente_{0, 0};
  double tiempoPendiente_ = 0;
  // The view last placed, so that only changes are announced.
  float tamanoPuesto_ = 0;
  Vec2 centroPuesto_{0, 0};
};

}  // namespace puntos
