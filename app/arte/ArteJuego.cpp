#include "app/arte/ArteJuego.h"

#include <algorithm>
#include <cmath>

#include "app/arte/Dibujos.h"

namespace puntos {

namespace {

using arte::Dibujo;
using arte::Forma;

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

// Lays texture cells over a grid: source columns `su` and rows `sv` in
// texels, their places `dx` and `dy` in pixels from the rectangle's corner,
// the whole turned `angle` degrees clockwise about the rectangle's centre.
// Unturned, the places are rounded to whole pixels so that cells meet
// without seams; turned, the grid is one mesh of shared corners.
void DibujaRejilla(SDL_Renderer& r, SDL_Texture& t, const std::vector<int>& su, const std::vector<int>& sv,
                   const std::vector<float>& dx, const std::vector<float>& dy, const Rect& rect, float angle,
                   Color tint) {
  if (angle == 0) {
    ApplyTint(t, tint);
    for (std::size_t j = 0; j + 1 < sv.size(); ++j) {
      for (std::size_t i = 0; i + 1 < su.size(); ++i) {
        const SDL_Rect src{su[i], sv[j], su[i + 1] - su[i], sv[j + 1] - sv[j]};
        const int x0 = static_cast<int>(std::lround(rect.x + dx[i])),
                  x1 = static_cast<int>(std::lround(rect.x + dx[i + 1]));
        const int y0 = static_cast<int>(std::lround(rect.y + dy[j])),
                  y1 = static_cast<int>(std::lround(rect.y + dy[j + 1]));
        if (src.w <= 0 || src.h <= 0 || x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopy(&r, &t, &src, &dst);
      }
    }
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(&t, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(&t, 255, 255, 255);  // the vertices carry the tint
  SDL_SetTextureAlphaMod(&t, 255);
  const float rad = angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 c = rect.center();
  const SDL_Color col = ToSdlColor(tint);
  std::vector<SDL_Vertex> v;
  for (std::size_t j = 0; j < sv.size(); ++j)
    for (std::size_t i = 0; i < su.size(); ++i) {
      const float lx = rect.x + dx[i] - c.x, ly = rect.y + dy[j] - c.y;
      v.push_back({{c.x + lx * cs - ly * sn, c.y + lx * sn + ly * cs},
                   col,
                   {static_cast<float>(su[i]) / tw, static_cast<float>(sv[j]) / th}});
    }
  std::vector<int> idx;
  const int nu = static_cast<int>(su.size());
  for (int j = 0; j + 1 < static_cast<int>(sv.size()); ++j)
    for (int i = 0; i + 1 < nu; ++i) {
      const int a = j * nu + i;
      idx.insert(idx.end(), {a, a + 1, a + nu + 1, a, a + nu + 1, a + nu});
    }
  SDL_RenderGeometry(&r, &t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// A rectangle with the same centre and its sides swapped.
Rect Girado(const Rect& r) {
  const Vec2 c = r.center();
  return {c.x - r.height / 2, c.y - r.width / 2, r.height, r.width};
}

}  // namespace

ArteJuego::~ArteJuego() {
  aMedida_.Vaciar();
  for (auto& [id, t] : texturas_) SDL_DestroyTexture(t);
}

SDL_Texture* ArteJuego::Nivel(SDL_Renderer& renderer, std::string_view id, int nivel, bool transpuesta) {
  if (&renderer != renderer_) {
    // Textures belong to one renderer: start again for another.
    aMedida_.Vaciar();
    for (auto& [k, t] : texturas_) SDL_DestroyTexture(t);
    texturas_.clear();
    renderer_ = &renderer;
  }
  std::string clave(id);
  clave += '#' + std::to_string(nivel) + (transpuesta ? "t" : "");
  if (const auto it = texturas_.find(clave); it != texturas_.end()) return it->second;
  const Dibujo* d = id == "tablero:sombra" ? &arte::DibujoSombra() : arte::BuscaDibujo(id);
  if (!d) return nullptr;
  int ancho = AnchoDeNivel(*d, nivel), alto = AltoDeNivel(*d, nivel);
  if (transpuesta) std::swap(ancho, alto);
  const std::vector<std::uint32_t> pixels = arte::Rasteriza(ancho, alto, d->unidades, d->pintor, transpuesta);
  SDL_Texture* t = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, ancho, alto);
  if (t) {
    SDL_UpdateTexture(t, nullptr, pixels.data(), ancho * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++creadas_;
  }
  texturas_.emplace(std::move(clave), t);
  return t;
}

SDL_Texture* ArteJuego::Texture(SDL_Renderer& renderer, std::string_view id) {
  const Dibujo* d = arte::BuscaDibujo(id);
  if (!d || d->forma != Forma::Estirada) return nullptr;
  return Nivel(renderer, id, d->niveles - 1, false);
}

bool ArteJuego::Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) {
  const Dibujo* d = arte::BuscaDibujo(id);
  if (!d) return false;
  if (rect.width <= 0 || rect.height <= 0) return true;
  if (d->propio && Parecido(tint, *d->propio)) tint = {1, 1, 1, tint.a};
  const float corto = std::min(rect.width, rect.height);

  switch (d->forma) {
    case Forma::Estirada: {
      SDL_Texture* t = Nivel(renderer, id, NivelPara(*d, std::max(rect.height, rect.width / d->aspecto)), false);
      if (!t) return false;
      ApplyTint(*t, tint);
      const SDL_FRect dst{rect.x, rect.y, rect.width, rect.height};
      SDL_RenderCopyExF(&renderer, t, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
      return true;
    }
    case Forma::Barra: {
      // The bar runs along the rectangle's longer side. Quarter turns are
      // taken out by swapping the footprint, so that board lines are drawn
      // unturned from a horizontal or a vertical texture.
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
      if (vertical && a != 0) {  // turned freely: lay it horizontal and turn a quarter more
        r = Girado(r);
        a += 90;
        vertical = false;
      }
      const float grueso = vertical ? r.width : r.height, largo = vertical ? r.height : r.width;
      const int nivel = NivelPara(*d, grueso);
      SDL_Texture* t = Nivel(renderer, id, nivel, vertical);
      if (!t) return false;
      const int tg = AltoDeNivel(*d, nivel), tl = AnchoDeNivel(*d, nivel);
      const float tapa = std::min(grueso, largo) / 2;  // the round ends
      const std::vector<int> a0{0, tg};
      const std::vector<int> along{0, tg / 2, tl - tg / 2, tl};
      const std::vector<float> d0{0, grueso};
      const std::vector<float> dl{0, tapa, largo - tapa, largo};
      if (vertical) DibujaRejilla(renderer, *t, a0, along, d0, dl, r, a, tint);
      else DibujaRejilla(renderer, *t, along, a0, dl, d0, r, a, tint);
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
        if (SDL_Texture* t = Nivel(renderer, "tablero:sombra", nivel, false)) {
          const int S = AltoDeNivel(s, nivel), K = static_cast<int>(std::lround(S / s.unidades));
          DibujaNueve(renderer, "tablero:sombra#" + std::to_string(nivel), *t, S, K, 2 * e, sr, angle,
                      {1, 1, 1, tint.a});
        }
      }
      const int nivel = NivelPara(*d, esquina * d->unidades);
      SDL_Texture* t = Nivel(renderer, id, nivel, false);
      if (!t) return false;
      const int S = AltoDeNivel(*d, nivel), K = static_cast<int>(std::lround(S / d->unidades));
      DibujaNueve(renderer, std::string(id) + '#' + std::to_string(nivel), *t, S, K, esquina, rect, angle, tint);
      return true;
    }
  }
  return false;
}

bool ArteJuego::ClipsExactly(std::string_view id, const Rect& /*rect*/, float angle) {
  const Dibujo* d = arte::BuscaDibujo(id);
  return d && d->forma == Forma::Nueve && angle == 0 && aMedidaPosible_;
}

void ArteJuego::DibujaNueve(SDL_Renderer& renderer, const std::string& clave, SDL_Texture& t, int S, int K,
                            float esquina, const Rect& rect, float angle, Color tint) {
  const std::vector<int> corte{0, K, S - K, S};
  const auto lugares = [esquina](float lado) { return std::vector<float>{0, esquina, lado - esquina, lado}; };
  if (angle == 0) {
    // Stretched once to its whole pixels, then copied pixel for pixel.
    const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    const int ancho = static_cast<int>(std::lround(rect.x + rect.width)) - x0;
    const int alto = static_cast<int>(std::lround(rect.y + rect.height)) - y0;
    SDL_Texture* hecha =
        aMedida_.Obtener(renderer, clave + '/' + std::to_string(std::lround(esquina * 8)), ancho, alto, [&] {
          SDL_SetTextureBlendMode(&t, SDL_BLENDMODE_NONE);
          DibujaRejilla(renderer, t, corte, corte, lugares(float(ancho)), lugares(float(alto)),
                        Rect{0, 0, float(ancho), float(alto)}, 0, {1, 1, 1, 1});
          SDL_SetTextureBlendMode(&t, SDL_BLENDMODE_BLEND);
        });
    if (!hecha && ancho > 0 && alto > 0) aMedidaPosible_ = false;
    if (hecha) {
      ApplyTint(*hecha, tint);
      const SDL_Rect dst{x0, y0, ancho, alto};
      SDL_RenderCopy(&renderer, hecha, nullptr, &dst);
      return;
    }
  }
  DibujaRejilla(renderer, t, corte, corte, lugares(rect.width), lugares(rect.height), rect, angle, tint);
}

const std::vector<std::string>& IdsArteJuego() { return arte::IdsDeDibujos(); }
const std::vector<std::string>& SkinsArteJuego() { return arte::SkinsDeDibujos(); }
Color ColorDeSkinArteJuego(std::string_view skin) { return arte::ColorDeSkinArte(skin); }

}  // namespace puntos
