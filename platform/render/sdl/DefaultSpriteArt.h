#pragma once
// The art drawn when no other SpriteArt knows an id: "" is a plain rectangle,
// "circle" a disc filling the rectangle, "pill" a rectangle with fully round
// ends (half its shorter side), and every other id a rounded
// rectangle whose corner radius is 8 % of its shorter side plus 6 pixels (kept round on
// wide buttons; stretched only when rotated). Its textures are made on first
// use for the renderer they were asked for and freed with this object, which
// must go before that renderer.

#include <SDL.h>

#include "platform/render/sdl/SpriteArt.h"

namespace puntos {

class DefaultSpriteArt final : public SpriteArt {
 public:
  DefaultSpriteArt() = default;
  ~DefaultSpriteArt() override;
  DefaultSpriteArt(const DefaultSpriteArt&) = delete;
  DefaultSpriteArt& operator=(const DefaultSpriteArt&) = delete;

  SDL_Texture* Texture(SDL_Renderer& renderer, std::string_view id) override;
  bool Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) override;

 private:
  SDL_Texture* Disc(SDL_Renderer& renderer);
  SDL_Texture* RoundedSquare(SDL_Renderer& renderer);

  SDL_Texture* disc_ = nullptr;
  SDL_Texture* roundedSquare_ = nullptr;
};

}  // namespace puntos
