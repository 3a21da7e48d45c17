/*
 * Draws the game's pictures by id, each as one or more pieces laid out by DisponerArte. Draw
 * fetches every piece's texture from Nivel, which paints it on first use and keeps it for the
 * current renderer. A piece is then stretched whole, laid as a grid of cells, or cut in nine so
 * that its corners keep their size. Unturned nine-part pieces go through a second store, aMedida_,
 * of copies already stretched to their pixel size; when such a copy cannot be made they are drawn
 * directly and ClipsExactly starts answering no.
 */
#include "app/arte/ArteJuego.h"

#include <algorithm>
#include <cmath>

#include "app/arte/Dibujos.h"
#include "app/arte/DisposicionArte.h"

namespace puntos {

namespace {

using arte::Dibujo;
using arte::Forma;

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
        // Neighbouring cells round the same sum for their common edge. With rect.x 10.4 and places
        // 0, 5.3 and 9 the edges are 10, 16 and 19, so the cells cover 10 to 16 and 16 to 19.
        const int x0 = static_cast<int>(std::lround(rect.x + dx[i])),
                  x1 = static_cast<int>(std::lround(rect.x + dx[i + 1]));
        const int y0 = static_cast<int>(std::lround(rect.y + dy[j])),
                  y1 = static_cast<int>(std::lround(rect.y + dy[j + 1]));
        // Cells without area are left out, as when a rectangle is narrower than its two corners
        // and the inner edges cross.
        if (src.w <= 0 || src.h <= 0 || x1 <= x0 || y1 <= y0) continue;
        const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopy(&r, &t, &src, &dst);
      }
    }
    return;
  }
  int tw = 1, th = 1;
  // SDL_RenderGeometry wants texture coordinates from 0 to 1, so the texel positions are divided
  // by the texture's size.
  SDL_QueryTexture(&t, nullptr, nullptr, &tw, &th);
  SDL_SetTextureColorMod(&t, 255, 255, 255);  // the vertices carry the tint
  SDL_SetTextureAlphaMod(&t, 255);
  const float rad = angle * 3.14159265f / 180.f, cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 c = rect.center();
  const SDL_Color col = ToSdlColor(tint);
  std::vector<SDL_Vertex> v;
  for (std::size_t j = 0; j < sv.size(); ++j)
    for (std::size_t i = 0; i < su.size(); ++i) {
      // Turned about the centre with y pointing down, so a positive angle is clockwise: at 90
      // degrees a corner straight to the right ends up straight below.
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
      // Two triangles per cell, sharing the diagonal. With four columns of corners the first cell
      // is 0, 1, 5 and 0, 5, 4.
      idx.insert(idx.end(), {a, a + 1, a + nu + 1, a, a + nu + 1, a + nu});
    }
  SDL_RenderGeometry(&r, &t, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace

// The textures belong to this object; pointers handed out by Texture are dead after this, as they
// are after a change of renderer.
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
  // The key holds everything that changes the painted pixels: level 2 of an id, transposed, is the
  // id followed by "#2t".
  clave += '#' + std::to_string(nivel) + (transpuesta ? "t" : "");
  if (const auto it = texturas_.find(clave); it != texturas_.end()) return it->second;
  const std::optional<arte::Lamina> lamina = arte::PintaNivel(id, nivel, transpuesta);
  if (!lamina) return nullptr;
  SDL_Texture* t =
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, lamina->ancho, lamina->alto);
  if (t) {
    // The pitch is in bytes: four for each ARGB pixel, with no padding between rows.
    SDL_UpdateTexture(t, nullptr, lamina->argb.data(), lamina->ancho * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    ++creadas_;
  }
  // A texture that could not be created is stored as null too, so the picture is not painted again
  // at every frame.
  texturas_.emplace(std::move(clave), t);
  return t;
}

SDL_Texture* ArteJuego::Texture(SDL_Renderer& renderer, std::string_view id) {
  // Only a stretched picture is a single whole texture; the other forms need Draw, so they give
  // null here. The level returned is the last one, 2 for a picture with three.
  const Dibujo* d = arte::BuscaDibujo(id);
  if (!d || d->forma != Forma::Estirada) return nullptr;
  return Nivel(renderer, id, d->niveles - 1, false);
}

bool ArteJuego::Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) {
  const Dibujo* d = arte::BuscaDibujo(id);
  if (!d) return false;
  for (const arte::PiezaArte& p : arte::DisponerArte(*d, id, rect, angle, tint)) {
    SDL_Texture* t = Nivel(renderer, p.textura, p.nivel, p.transpuesta);
    if (!t) {
      // A missing optional piece is skipped. Any other missing piece ends the drawing with false,
      // and the pieces before it are already on the target.
      if (p.opcional) continue;
      return false;
    }
    switch (p.forma) {
      case Forma::Estirada: {
        ApplyTint(*t, p.tint);
        const SDL_FRect dst{p.rect.x, p.rect.y, p.rect.width, p.rect.height};
        SDL_RenderCopyExF(&renderer, t, nullptr, &dst, p.angle, nullptr, SDL_FLIP_NONE);
        break;
      }
      case Forma::Barra: DibujaRejilla(renderer, *t, p.su, p.sv, p.dx, p.dy, p.rect, p.angle, p.tint); break;
      case Forma::Nueve:
        DibujaNueve(renderer, std::string(p.textura) + '#' + std::to_string(p.nivel), *t, p.su.back(), p.su[1],
                    p.esquina, p.rect, p.angle, p.tint);
        break;
    }
  }
  return true;
}

bool ArteJuego::ClipsExactly(std::string_view id, const Rect& /*rect*/, float angle) {
  const Dibujo* d = arte::BuscaDibujo(id);
  // True only for an unturned nine-part picture, and only until DibujaNueve has failed to make a
  // sized copy.
  return d && d->forma == Forma::Nueve && angle == 0 && aMedidaPosible_;
}

void ArteJuego::DibujaNueve(SDL_Renderer& renderer, const std::string& clave, SDL_Texture& t, int S, int K,
                            float esquina, const Rect& rect, float angle, Color tint) {
  // The corners take K texels of the source and esquina pixels of the target. With S 64 and K 20
  // the cuts are 0, 20, 44, 64; a side of 100 with corners of 10 is placed at 0, 10, 90, 100.
  const std::vector<int> corte{0, K, S - K, S};
  const auto lugares = [esquina](float lado) { return std::vector<float>{0, esquina, lado - esquina, lado}; };
  if (angle == 0) {
    // Stretched once to its whole pixels, then copied pixel for pixel.
    const int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    // The size is the distance between rounded edges, not the rounded width: from 10.4 with width
    // 20.3 the edges are 10 and 31, so 21 pixels and not 20.
    const int ancho = static_cast<int>(std::lround(rect.x + rect.width)) - x0;
    const int alto = static_cast<int>(std::lround(rect.y + rect.height)) - y0;
    // The corner enters the key in eighths of a pixel, so sizes that round to the same eighth
    // share a copy.
    SDL_Texture* hecha =
        aMedida_.Obtener(renderer, clave + '/' + std::to_string(std::lround(esquina * 8)), ancho, alto, [&] {
          // Blending is off while the copy is filled, so that the source's alpha is stored as it
          // is and not mixed with the target. It goes back on afterwards, because this texture is
          // the shared one that Nivel keeps.
          SDL_SetTextureBlendMode(&t, SDL_BLENDMODE_NONE);
          // Filled in plain white; the tint is applied when the copy is drawn, so one copy serves
          // every colour.
          DibujaRejilla(renderer, t, corte, corte, lugares(float(ancho)), lugares(float(alto)),
                        Rect{0, 0, float(ancho), float(alto)}, 0, {1, 1, 1, 1});
          SDL_SetTextureBlendMode(&t, SDL_BLENDMODE_BLEND);
        });
    // An empty size gives no copy either, but that is no failure and must not clear the flag.
    if (!hecha && ancho > 0 && alto > 0) aMedidaPosible_ = false;
    if (hecha) {
      ApplyTint(*hecha, tint);
      const SDL_Rect dst{x0, y0, ancho, alto};
      SDL_RenderCopy(&renderer, hecha, nullptr, &dst);
      return;
    }
  }
  // Reached by turned pieces and by those whose sized copy is missing.
  DibujaRejilla(renderer, t, corte, corte, lugares(rect.width), lugares(rect.height), rect, angle, tint);
}

const std::vector<std::string>& IdsArteJuego() { return arte::IdsDeDibujos(); }
const std::vector<std::string>& SkinsArteJuego() { return arte::SkinsDeDibujos(); }
Color ColorDeSkinArteJuego(std::string_view skin) { return arte::ColorDeSkinArte(skin); }

}  // namespace puntos
