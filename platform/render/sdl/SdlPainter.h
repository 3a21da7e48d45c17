#pragma once
// Carries out a DrawList on an SDL_Renderer: clears to the background, then
// each command in order. Art goes to the pluggable SpriteArt first and to
// DefaultSpriteArt when that does not know the id; text comes from the text
// cache, tinted with the command's colour; lines are triangle strips with
// round joints and flat ends, their colour blended along their length.
//
// PaintTouching paints the background over some regions, then every command
// whose bounds reach into one of them: clipped to the regions when a clip
// cuts it exactly (text, lines, fills, art that copies pixel for pixel),
// whole otherwise. Inside the regions that gives exactly the pixels a whole
// paint gives (see SdlFrameCache). Bounds tells how far a command may paint,
// so that a caller knows which region a changed command dirties.

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/render/sdl/DefaultSpriteArt.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/PixelRect.h"
#include "platform/render/sdl/SdlTextCache.h"
#include "platform/render/sdl/SpriteArt.h"

namespace puntos {

class SdlPainter {
 public:
  SdlPainter(SDL_Renderer& renderer, SdlTextCache& text) : renderer_(renderer), text_(text) {}

  // The art asked first (null: only the default art).
  void SetArt(std::unique_ptr<SpriteArt> art) { art_ = std::move(art); }

  void Paint(const DrawList& list);
  // The background over `regions`, then each command meeting one of them;
  // `bounds` holds Bounds() of each command. What lies outside the regions
  // is left undefined.
  void PaintTouching(const DrawList& list, const std::vector<PixelRect>& bounds, const std::vector<PixelRect>& regions);

  // The pixels a command may touch (FrameDiff::Bounds, with the size of the
  // text cache's line).
  PixelRect Bounds(const DrawCommand& c);

 private:
  // One command; `base` is the clip the command's own clip narrows (null: none).
  void PaintCommand(const DrawCommand& c, const SDL_Rect* base);
  bool ClipsExactly(const DrawCommand& c);
  void PaintArt(const DrawCommand& c);
  void PaintText(const DrawCommand& c);
  void PaintLine(const DrawCommand& c);

  SDL_Renderer& renderer_;
  SdlTextCache& text_;
  std::unique_ptr<SpriteArt> art_;
  DefaultSpriteArt defaultArt_;
};

}  // namespace puntos
