#include "app/arte/web/ArteWeb.h"

#include <algorithm>
#include <cmath>

#include "app/arte/Dibujos.h"

namespace puntos {

namespace {

using arte::Dibujo;
using arte::Forma;

// Tinted textures kept before they are all freed and made again.
constexpr std::size_t kMaxTexturas = 600;

int AltoDeNivel(const Dibujo& d, int nivel) { return d.base << nivel; }
int AnchoDeNivel(const Dibujo& d, int nivel) {
  return static_cast<int>(std::lround(d.aspecto * AltoDeNivel(d, nivel)));
}

// The smallest level whose height covers `pixeles` on screen, or the largest.
int NivelPara(const Dibujo& d, float pixeles) {
  for (int i = 0; i < d.niveles; ++i)
    if (AltoDeNivel(d, i) >= pixeles * 0.98f) return i;
  return d.niveles - 1;
}

bool Parecido(Color a, Color b) {
  constexpr float k = 1.5f / 255;
  return std::abs(a.r - b.r) <= k && std::abs(a.g - b.g) <= k && std::abs(a.b - b.b) <= k;
}

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

Rect Girado(const Rect& r) {
  const Vec2 c = r.center();
  return {c.x - r.height / 2, c.y - r.width / 2, r.height, r.width};
}

}  // namespace

ArteWeb::~ArteWeb() {
  for (auto& [clave, t] : texturas_) canvas::FreeTexture(t);
}

int ArteWeb::Nivel(std::string_view id, int nivel, bool transpuesta, Color tint, int& ancho, int& alto) {
  const Dibujo* d = id == "tablero:sombra" ? &arte::DibujoSombra() : arte::BuscaDibujo(id);
  if (!d) return 0;
  std::string clave(id);
  clave += '#' + std::to_string(nivel) + (transpuesta ? "t" : "");
  auto raster = rasters_.find(clave);
  if (raster == rasters_.end()) {
    Raster r;
    r.width = AnchoDeNivel(*d, nivel);
    r.height = AltoDeNivel(*d, nivel);
    if (transpuesta) std::swap(r.width, r.height);
    r.argb = arte::Rasteriza(r.width, r.height, d->unidades, d->pintor, transpuesta);
    raster = rasters_.emplace(clave, std::move(r)).first;
  }
  ancho = raster->second.width;
  alto = raster->second.height;
  const int tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b);
  const std::string claveTinte = clave + '@' + std::to_string((tr << 16) | (tg << 8) | tb);
  if (const auto it = texturas_.find(claveTinte); it != texturas_.end()) return it->second;
  if (texturas_.size() >= kMaxTexturas) {
    for (auto& [k, t] : texturas_) canvas::FreeTexture(t);
    texturas_.clear();
  }
  std::vector<std::uint8_t> rgba(raster->second.argb.size() * 4);
  for (std::size_t i = 0; i < raster->second.argb.size(); ++i) {
    const std::uint32_t p = raster->second.argb[i];
    rgba[4 * i + 0] = static_cast<std::uint8_t>(((p >> 16) & 0xff) * tr / 255);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(((p >> 8) & 0xff) * tg / 255);
    rgba[4 * i + 2] = static_cast<std::uint8_t>((p & 0xff) * tb / 255);
    rgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  const int t = canvas::MakeTexture(ancho, alto, rgba);
  texturas_.emplace(claveTinte, t);
  return t;
}

bool ArteWeb::Draw(std::string_view id, const Rect& rect, float angle, Color tint) {
  const Dibujo* d = arte::BuscaDibujo(id);
  if (!d) return false;
  if (rect.width <= 0 || rect.height <= 0) return true;
  if (d->propio && Parecido(tint, *d->propio)) tint = {1, 1, 1, tint.a};
  const float corto = std::min(rect.width, rect.height);
  int tw = 0, th = 0;

  switch (d->forma) {
    case Forma::Estirada: {
      const int t = Nivel(id, NivelPara(*d, std::max(rect.height, rect.width / d->aspecto)), false, tint, tw, th);
      if (!t) return false;
      canvas::DrawGrid(t, {0, tw}, {0, th}, {0, rect.width}, {0, rect.height}, rect, angle, tint.a);
      return true;
    }
    case Forma::Barra: {
      // Along the longer side; quarter turns are taken out by swapping the
      // footprint, so board lines are drawn unturned.
      Rect r = rect;
      float a = std::fmod(angle, 360.f);
      if (a < 0) a += 360;
      const auto cerca = [&](float v) { return std::abs(a - v) < 0.01f; };
      if (cerca(90) || cerca(270)) {
        r = Girado(r);
        a = 0;
      } else if (cerca(0) || cerca(180) || cerca(360)) {
        a = 0;
      }
      bool vertical = r.height > r.width;
      if (vertical && a != 0) {
        r = Girado(r);
        a += 90;
        vertical = false;
      }
      const float grueso = vertical ? r.width : r.height, largo = vertical ? r.height : r.width;
      const int nivel = NivelPara(*d, grueso);
      const int t = Nivel(id, nivel, vertical, tint, tw, th);
      if (!t) return false;
      const int tg = AltoDeNivel(*d, nivel), tl = AnchoDeNivel(*d, nivel);
      const float tapa = std::min(grueso, largo) / 2;
      const std::vector<int> a0{0, tg};
      const std::vector<int> along{0, tg / 2, tl - tg / 2, tl};
      const std::vector<float> d0{0, grueso};
      const std::vector<float> dl{0, tapa, largo - tapa, largo};
      if (vertical) canvas::DrawGrid(t, a0, along, d0, dl, r, a, tint.a);
      else canvas::DrawGrid(t, along, a0, dl, d0, r, a, tint.a);
      return true;
    }
    case Forma::Nueve: {
      const float esquina = d->esquina(corto);
      if (d->sombra) {
        // The shadow reaches one corner beyond the card and sits a little low.
        const Dibujo& s = arte::DibujoSombra();
        const float e = esquina;
        const Rect sr{rect.x - e, rect.y - e + 0.35f * e, rect.width + 2 * e, rect.height + 2 * e};
        const int nivel = NivelPara(s, 2 * e * s.unidades);
        if (const int t = Nivel("tablero:sombra", nivel, false, {1, 1, 1, 1}, tw, th)) {
          const int S = AltoDeNivel(s, nivel), K = static_cast<int>(std::lround(S / s.unidades));
          canvas::DrawGrid(t, {0, K, S - K, S}, {0, K, S - K, S}, {0, 2 * e, sr.width - 2 * e, sr.width},
                           {0, 2 * e, sr.height - 2 * e, sr.height}, sr, angle, tint.a);
        }
      }
      const int nivel = NivelPara(*d, esquina * d->unidades);
      const int t = Nivel(id, nivel, false, tint, tw, th);
      if (!t) return false;
      const int S = AltoDeNivel(*d, nivel), K = static_cast<int>(std::lround(S / d->unidades));
      canvas::DrawGrid(t, {0, K, S - K, S}, {0, K, S - K, S}, {0, esquina, rect.width - esquina, rect.width},
                       {0, esquina, rect.height - esquina, rect.height}, rect, angle, tint.a);
      return true;
    }
  }
  return false;
}

}  // namespace puntos
