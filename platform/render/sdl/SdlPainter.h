#pragma once
// Carries out a DrawList on an SDL_Renderer: clears to the background, then
// each command in order. Art goes to the pluggable SpriteArt first and to
// DefaultSpriteArt when that does not know the id; text comes from the text
// cache, tinted with the command's colour; lines are triangle strips with
// round joints and flat ends, their colour blended along their length.

#include <memory>

#include <SDL.h>

#include "platform/render/sdl/DefaultSpriteArt.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlTextCache.h"
#include "platform/render/sdl/SpriteArt.h"

namespace puntos {

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer& renderer, SdlTextCache& text) : renderer_(renderer), text_(text) {}

  // The art asked first (null: only the default art).
  void SetArt(std::unique_ptr<SpriteArt> art) { art_ = std::move(art); }

  void Paint(const DrawList& list);

 private:
  void PaintArt(const DrawCommand& c);
  void PaintText(const DrawCommand& c);
  void PaintLine(const DrawCommand& c);

  SDL_Renderer& renderer_;
  SdlTextCache& text_;
  std::unique_ptr<SpriteArt> art_;
  DefaultSpriteArt defaultArt_;
};

}  // namespace puntos
