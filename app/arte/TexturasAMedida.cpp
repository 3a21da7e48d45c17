/*
 * Keeps textures painted at the exact size asked for, so that a repeated request costs only a
 * lookup. Obtener paints what it lacks through the caller's callback and, when full, drops the
 * texture unused for longest. The cache owns what it returns: a pointer lasts until its texture is
 * evicted or Vaciar runs.
 */
#include "app/arte/TexturasAMedida.h"

#include <algorithm>

namespace puntos {

SDL_Texture* TexturasAMedida::Obtener(SDL_Renderer& renderer, const std::string& clave, int ancho, int alto,
                                      const std::function<void()>& pinta) {
  if (ancho <= 0 || alto <= 0) return nullptr;
  // The size is part of the key, as in "punto@32x32", so each size is a separate entry.
  const std::string llave = clave + '@' + std::to_string(ancho) + 'x' + std::to_string(alto);
  ++reloj_;
  if (const auto it = texturas_.find(llave); it != texturas_.end()) {
    it->second.usada = reloj_;
    return it->second.textura;
  }
  if (texturas_.size() >= kMaximo) {
    const auto vieja = std::min_element(texturas_.begin(), texturas_.end(),
                                        [](const auto& a, const auto& b) { return a.second.usada < b.second.usada; });
    SDL_DestroyTexture(vieja->second.textura);
    texturas_.erase(vieja);
  }
  SDL_Texture* t = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, ancho, alto);
  // Nothing is stored on failure, so the next request tries again.
  if (!t) return nullptr;
  // Drawing into the texture must leave the caller's target and clip as they were.
  SDL_Texture* antes = SDL_GetRenderTarget(&renderer);
  // The rectangle alone cannot tell "no clip" from an empty one.
  const bool recortaba = SDL_RenderIsClipEnabled(&renderer);
  SDL_Rect recorte;
  SDL_RenderGetClipRect(&renderer, &recorte);
  SDL_SetRenderTarget(&renderer, t);
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
  SDL_RenderClear(&renderer);
  pinta();
  SDL_SetRenderTarget(&renderer, antes);
  SDL_RenderSetClipRect(&renderer, recortaba ? &recorte : nullptr);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  texturas_.emplace(llave, Guardada{t, reloj_});
  return t;
}

// Must run while the renderer still exists, since destroying a renderer frees its textures too.
void TexturasAMedida::Vaciar() {
  for (auto& [llave, g] : texturas_) SDL_DestroyTexture(g.textura);
  texturas_.clear();
}

}  // namespace puntos
