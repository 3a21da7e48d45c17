#include "Tavix/escena/deslizarCamaraConTouch.h"

#include <algorithm>
#include <cmath>

#include "Tavix/Mensajes.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

namespace {
constexpr float kSinZoom = 1.0001f;  // below this the view counts as unzoomed
}

deslizarCamaraConTouch::deslizarCamaraConTouch() {
  receive(mensajes::kStartPosition, &deslizarCamaraConTouch::StartPosition);
  receive(mensajes::kOnDrawUpdateDelta, &deslizarCamaraConTouch::OnDrawUpdateDelta);
  receive(mensajes::kOnClickZoom, &deslizarCamaraConTouch::OnClickZoom);
}

Camera* deslizarCamaraConTouch::Camara() const { return owner().GetComponent<Camera>(); }

Vec2 deslizarCamaraConTouch::PantallaAMundo(Vec2 pantalla) const {
  const Camera* c = Camara();
  return c ? c->ScreenToWorld(pantalla, engine().screenSize()) : pantalla;
}

float deslizarCamaraConTouch::UnidadesPorPixel() const {
  const float alto = engine().screenSize().y;
  return alto > 0 ? 2 * tamanoBase_ / zoom_ / alto : 0;
}

void deslizarCamaraConTouch::FijarBase(float tamano, Vec2 centro, Rect ventana) {
  tamanoBase_ = tamano;
  centroBase_ = centro;
  ventana_ = ventana;
  // Following the fitted view (a resize, a new layout) is no activity.
  Colocar(false);
}

void deslizarCamaraConTouch::Reiniciar() {
  pendiente_ = false;
  anclado_ = false;
  zoom_ = 1;
  Colocar();
}

void deslizarCamaraConTouch::SetActivo(bool on) {
  if (on == activo) return;
  activo = on;
  toqueActivo = false;
  arrastre_ = pellizco_ = false;
  Reiniciar();
}

Vec2 deslizarCamaraConTouch::Limitar(Vec2 c) const {
  const Vec2 pantalla = engine().screenSize();
  if (pantalla.x <= 0 || pantalla.y <= 0) return c;
  const Rect v = ventana_.width > 0 && ventana_.height > 0 ? ventana_ : Rect{0, 0, pantalla.x, pantalla.y};
  // World units per pixel unzoomed and now; the window's half size and its
  // centre's offset from the camera's, in pixels (y up, as the world).
  const float upp1 = 2 * tamanoBase_ / pantalla.y;
  const float upp = upp1 / zoom_;
  const Vec2 medio{v.width / 2, v.height / 2};
  const Vec2 desvio{v.center().x - pantalla.x / 2, pantalla.y / 2 - v.center().y};
  // One axis: w is the window's centre in the world.
  auto eje = [](float w, float h, float hb, float cb, float l, float cl) {
    // Inside the unzoomed window.
    float lo = cb - (hb - h);
    float hi = cb + (hb - h);
    if (l > 0) {
      // Smaller than the area: stay inside it; larger: keep it whole in sight.
      const float holgura = std::fabs(l - h);
      const float a = cl - holgura;
      const float b = cl + holgura;
      if (h <= l) {
        lo = a;
        hi = b;
      } else if (std::max(lo, a) <= std::min(hi, b)) {
        lo = std::max(lo, a);
        hi = std::min(hi, b);
      }
    }
    return std::clamp(w, lo, std::max(lo, hi));
  };
  const float x = eje(c.x + desvio.x * upp, medio.x * upp, medio.x * upp1, centroBase_.x + desvio.x * upp1, libertad.x,
                      centroLimite.x);
  const float y = eje(c.y + desvio.y * upp, medio.y * upp, medio.y * upp1, centroBase_.y + desvio.y * upp1, libertad.y,
                      centroLimite.y);
  return {x - desvio.x * upp, y - desvio.y * upp};
}

void deslizarCamaraConTouch::Colocar(bool anunciar) {
  if (!activo || zoom_ <= kSinZoom) {
    zoom_ = 1;
    centro_ = centroBase_;
  } else {
    centro_ = Limitar(centro_);
  }
  Camera* camara = Camara();
  if (!camara) return;
  const float tamano = tamanoBase_ / zoom_;
  Vec3& p = transform().localPosition;
  camara->orthographicSize = tamano;
  p.x = centro_.x;
  p.y = centro_.y;
  // Zoomed, the world shows through the window only, clear of what is around it.
  camara->clipRect = zoom_ > kSinZoom ? ventana_ : Rect{};
  if (tamano == tamanoPuesto_ && centro_ == centroPuesto_) return;
  tamanoPuesto_ = tamano;
  centroPuesto_ = centro_;
  if (anunciar) SendMessage(mensajes::kCamaraMovida, SendOptions::DontRequireReceiver);
}

void deslizarCamaraConTouch::Acercar(float factor, Vec2 pantalla) {
  if (!activo || !(factor > 0)) return;
  EnviarToquePendiente();
  const Vec2 mundo = PantallaAMundo(pantalla);
  const float nuevo = std::clamp(zoom_ * factor, 1.f, std::max(1.f, zoomMaximo));
  const float f = nuevo / zoom_;
  // The world point under `pantalla` stays there.
  centro_ = {mundo.x - (mundo.x - centro_.x) / f, mundo.y - (mundo.y - centro_.y) / f};
  zoom_ = nuevo;
  anclado_ = false;
  Colocar();
}

void deslizarCamaraConTouch::EnviarToquePendiente() {
  if (!pendiente_) return;
  pendiente_ = false;
  SendMessage(mensajes::kToqueSinArrastre, toquePendiente_, SendOptions::DontRequireReceiver);
}

void deslizarCamaraConTouch::Update() {
  if (!activo) return;
  if (toqueActivo && (!sensor || !sensor->valid)) Soltar();
  if (pendiente_ && engine().time() - tiempoPendiente_ > esperaDobleToque) EnviarToquePendiente();
  const PointerInput& input = engine().input();
  if (const float pasos = input.wheelSteps(); pasos != 0 && sensor) {
    const Vec2 en = input.wheelPosition();
    const bool enVentana = ventana_.width <= 0 || ventana_.height <= 0 || ventana_.Contains(en);
    if (enVentana && !UiRaycaster::HitAt(engine(), en) && WorldRaycaster::HitAt(engine(), en) == &sensor->owner())
      Acercar(std::pow(pasoRueda, pasos), en);
  }
}

void deslizarCamaraConTouch::StartPosition() {
  if (!activo || !sensor) return;
  // A second finger on the area: the press goes on as a pinch.
  if (toqueActivo && engine().input().touches().size() >= 2) {
    pellizco_ = true;
    return;
  }
  // Outside the window the board is out of sight: nothing to touch there.
  const Vec2 en = sensor->StartPosition.xy();
  if (ventana_.width > 0 && ventana_.height > 0 && !ventana_.Contains(en)) return;
  toqueActivo = true;
  posicionInicial = sensor->StartPosition;
  arrastre_ = pellizco_ = anclado_ = false;
  const Vec2 p = posicionInicial.xy();
  // A press away from a waiting tap: that tap was a single one.
  if (pendiente_ && (p - toquePendiente_).Length() > distanciaDobleToque) EnviarToquePendiente();
}

void deslizarCamaraConTouch::OnDrawUpdateDelta(Vec2 delta) {
  if (!activo || !toqueActivo) return;
  if (!arrastre_) {
    const Vec2 pantalla = engine().screenSize();
    const float umbral = umbralArrastre * std::min(pantalla.x, pantalla.y);
    if (!pellizco_ && delta.Length() <= umbral) return;
    arrastre_ = true;
  }
  EnviarToquePendiente();
  if (!anclado_) {
    anclaDelta_ = delta;
    anclaCentro_ = centro_;
    anclado_ = true;
  }
  const float upp = UnidadesPorPixel() * aceleracion;
  const Vec2 deseado{anclaCentro_.x + (delta.x - anclaDelta_.x) * upp,
                     anclaCentro_.y - (delta.y - anclaDelta_.y) * upp};
  centro_ = deseado;
  Colocar();
  // Held at a limit: the finger's way back moves the view at once.
  if (centro_.x != deseado.x || centro_.y != deseado.y) {
    anclaDelta_ = delta;
    anclaCentro_ = centro_;
  }
}

void deslizarCamaraConTouch::OnClickZoom(float cantidad) {
  if (!activo || !toqueActivo) return;
  pellizco_ = true;
  anclado_ = false;
  const auto touches = engine().input().touches();
  if (touches.size() != 2) return;
  const float ahora = (touches[0].position - touches[1].position).Length();
  const float antes = ahora + cantidad;
  if (ahora < 1 || antes < 1) return;
  const Vec2 medio = (touches[0].position + touches[1].position) * 0.5f;
  const Vec2 medioAntes = (touches[0].previous() + touches[1].previous()) * 0.5f;
  Acercar(ahora / antes, medioAntes);
  // The fingers' middle carries the view along.
  const float upp = UnidadesPorPixel();
  centro_ = {centro_.x - (medio.x - medioAntes.x) * upp, centro_.y + (medio.y - medioAntes.y) * upp};
  Colocar();
}

void deslizarCamaraConTouch::Soltar() {
  toqueActivo = false;
  const bool toque = !arrastre_ && !pellizco_;
  arrastre_ = pellizco_ = anclado_ = false;
  if (!toque) return;
  const Vec2 p = posicionInicial.xy();
  const double ahora = engine().time();
  if (pendiente_ && (p - toquePendiente_).Length() <= distanciaDobleToque &&
      ahora - tiempoPendiente_ <= esperaDobleToque) {
    Reiniciar();  // a double tap: the view resets, neither tap passes on
    return;
  }
  EnviarToquePendiente();
  if (zoom_ > kSinZoom) {
    pendiente_ = true;
    toquePendiente_ = p;
    tiempoPendiente_ = ahora;
    return;
  }
  SendMessage(mensajes::kToqueSinArrastre, p, SendOptions::DontRequireReceiver);
}

}  // namespace puntos
