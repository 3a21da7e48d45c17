/*
 * Turns the panel's state into a single show time on each Update and draws the whole picture from
 * that time. Construir must run first, since it makes the pieces that Update and Mostrar then move
 * and fade. Between frames only inicio_ is remembered: negative while no reward is up, otherwise
 * the engine time at which the reward appeared.
 */
#include "app/escena/CeremoniaCaja.h"

#include <algorithm>
#include <cmath>

#include "Tavix/idioma/idiomaV2.h"
#include "app/EscenaJuego.h"
#include "platform/engine/Engine.h"

namespace puntos {

namespace {

constexpr float kMedio = 210;  // half the box's side, reference pixels
constexpr float kPi = 3.14159265f;

// With both anchors at the parent's centre, the offsets alone set the size: a medio of 70 gives a
// square 140 wide.
RectTransform& Centrado(Scene& s, const std::string& nombre, SceneObject& padre, float medio) {
  SceneObject& o = s.CreateObject(nombre, &padre);
  auto& rt = o.AddComponent<RectTransform>();
  rt.SetAnchor({0.5f, 0.5f});
  rt.offsetMin = {-medio, -medio};
  rt.offsetMax = {medio, medio};
  return rt;
}

}  // namespace

void CeremoniaCaja::Construir(SceneObject& escenario) {
  Scene& s = escenario.scene();
  RectTransform& v = Centrado(s, "CajaSinComprar", escenario, kMedio);
  v.owner().AddComponent<Image>("cofre").color = Color{0.72f, 0.46f, 0.23f, 0.45f};
  RectTransform& candado = Centrado(s, "Candado", v.owner(), 70);
  // Raising both offsets by the same 40 moves the padlock up without stretching it.
  candado.offsetMin.y += 40, candado.offsetMax.y += 40;
  candado.owner().AddComponent<Image>("candado").color = Color{0.96f, 0.95f, 0.92f, 0.9f};
  vista = v.owner();

  RectTransform& c = Centrado(s, "CajaAbriendose", escenario, kMedio);
  cofreImagen = c.owner().AddComponent<Image>("cofre");
  cofreImagen->color = Color::FromRgb(0xB8763A);
  cofre = c;
  for (int k = 0; k < kDestellos; ++k) {
    RectTransform& d = Centrado(s, "Destello" + std::to_string(k), c.owner(), 16);
    Image& img = d.owner().AddComponent<Image>("boton-redondo");
    // Sparks travel as far as 360 units, well outside the box's 210, so they must not catch taps
    // on their way.
    img.raycastTarget = false;
    destellos.emplace_back(img);
  }
  c.owner().SetActive(false);
}

void CeremoniaCaja::Update() {
  const bool hayPremio = caja && caja->CanSeeRewar && premio && premio->activeSelf();
  // The negative check lets this run once per reward; later frames keep the same start time, and
  // losing the reward resets it for the next one.
  if (hayPremio && inicio_ < 0) {
    inicio_ = engine().time();
    const std::string skin = celda ? celda->EstaPuntoCompleto() : "";
    if (nombre) nombre->text = idiomaV2::textoTraducido(engine(), IdNombre(skin));
    const Color color = ColorDeSkin(skin);
    for (std::size_t k = 0; k < destellos.size(); ++k)
      if (destellos[k]) destellos[k]->color = k % 3 == 2 ? Color::FromRgb(0xF2C14E) : color;
  } else if (!hayPremio) {
    inicio_ = -1;
  }
  if (vista) vista->SetActive(!hayPremio && !(cerrada && cerrada->activeSelf()));
  // Reduced motion passes the end time, which leaves the box off and the reward opaque, while -1
  // stands for no show.
  Mostrar(!hayPremio ? -1 : sinAnimacion ? kSacudida + kApertura : engine().time() - inicio_);
}

void CeremoniaCaja::Mostrar(double t) {
  const bool abriendo = t >= 0 && t < kSacudida + kApertura;
  if (cofre) cofre->owner().SetActive(abriendo);
  // Transparent through the shake, then rising: at 0.9 s it is (0.9 - 0.7) / 0.4 = 0.5.
  if (velo) velo->alpha = t < 0 ? 1.f : static_cast<float>(std::clamp((t - kSacudida) / kApertura, 0.0, 1.0));
  if (!abriendo || !cofre || !cofreImagen) return;
  if (t < kSacudida) {
    // Shaking harder as it goes, about eight times a second.
    const float fuerza = static_cast<float>(std::min(1.0, t / 0.3));
    const float dx = 20 * fuerza * std::sin(2 * kPi * 8 * static_cast<float>(t));
    cofre->offsetMin = {-kMedio + dx, -kMedio};
    cofre->offsetMax = {kMedio + dx, kMedio};
    // Sprite and opacity are set back here because an earlier opening left the box open and faded.
    cofreImagen->sprite = "cofre";
    cofreImagen->color.a = 1;
    for (const Ref<Image>& d : destellos)
      if (d) d->owner().SetActive(false);
    return;
  }
  // Open: the box swells and fades while the sparks fly outward.
  const float u = static_cast<float>((t - kSacudida) / kApertura);
  const float medio = kMedio * (1 + 0.25f * u);
  cofre->offsetMin = {-medio, -medio};
  cofre->offsetMax = {medio, medio};
  cofreImagen->sprite = "cofre-abierto";
  cofreImagen->color.a = 1 - u;
  // The square root makes the burst start fast and slow down: at u = 0.25 the reach is already
  // 210, half of the way from 60 to 360.
  const float alcance = 60 + 300 * std::sqrt(u);
  for (std::size_t k = 0; k < destellos.size(); ++k) {
    Image* d = destellos[k].Get();
    if (!d) continue;
    d->owner().SetActive(true);
    const float angulo = 2 * kPi * static_cast<float>(k) / static_cast<float>(destellos.size());
    const float r = alcance * (k % 2 ? 0.8f : 1.f);
    const float lado = 16 * (1 - 0.5f * u);
    auto* rt = d->owner().GetComponent<RectTransform>();
    // Offsets from the box's centre, in reference pixels.
    const Vec2 at{std::cos(angulo) * r, std::sin(angulo) * r};
    rt->offsetMin = {at.x - lado, at.y - lado};
    rt->offsetMax = {at.x + lado, at.y + lado};
    // Sparks outlast the box: at u = 0.5 they keep 0.75 of their opacity and the box 0.5.
    d->color.a = 1 - u * u;
  }
}

}  // namespace puntos
