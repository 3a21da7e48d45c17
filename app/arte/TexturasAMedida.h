#pragma once
// Art stretched to its size on screen once and kept, so that drawing it again
// is a copy pixel for pixel instead of a scaled one. The board card, its
// shadow, panels and buttons are nine pieces of a small texture stretched to
// hundreds of pixels; with SDL's software renderer each scaled copy costs
// milliseconds, every frame a region under them is repainted.
//
// Textures are kept per key and size; the least recently used go once more
// than kMaximo are kept (sizes that change every frame, as in a panel's
// opening, would otherwise pile up). The textures belong to one renderer:
// Vaciar before that renderer goes, or when another one is used.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <SDL.h>

namespace puntos {

class TexturasAMedida {
 public:
  TexturasAMedida() = default;
  ~TexturasAMedida() { Vaciar(); }
  TexturasAMedida(const TexturasAMedida&) = delete;
  TexturasAMedida& operator=(const TexturasAMedida&) = delete;

  // The texture kept for `clave` at `ancho` x `alto`, painted by `pinta` on
  // first use: `pinta` draws with the new texture as the target, which starts
  // transparent, and should copy without blending. Null when the renderer
  // cannot draw into textures; the caller then draws directly.
  SDL_Texture* Obtener(SDL_Renderer& renderer, const std::string& clave, int ancho, int alto,
                       const std::function<void()>& pinta);

  void Vaciar();
  std::size_t guardadas() const { return texturas_.size(); }

  static constexpr std::size_t kMaximo = 48;

 private:
  struct Guardada {
    SDL_Texture* textura = nullptr;
    std::uint64_t usada = 0;
  };
  std::map<std::string, Guardada> texturas_;
  std::uint64_t reloj_ = 0;
};

}  // namespace puntos
