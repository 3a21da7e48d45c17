#pragma once
// Carries out a DrawList on the page's canvas, as SdlPainter does on an
// SDL_Renderer: the background, then each command in order. Art goes to the
// pluggable CanvasArt first; ids it does not know are drawn as the desktop's
// default art draws them ("" a plain rectangle, "circle" a disc, "pill" a
// rectangle with round ends, others a rounded rectangle). Text is the
// browser's, lines are canvas strokes with round joints, their colour blended
// from end to end.
//
// PaintRegion repaints one rectangle of a frame already on the canvas (the
// canvas keeps its pixels between frames): the background there, then the
// commands whose bounds reach into it, clipped to it. Bounds tells how far a
// command may paint, measuring text with the browser's text layout.

#include <memory>
#include <vector>

#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/PixelRect.h"
#include "platform/web/WebCanvas.h"

namespace puntos {

class WebPainter {
 public:
  explicit WebPainter(TextShaper& text) : text_(text) {}

  void SetArt(std::unique_ptr<CanvasArt> art) { art_ = std::move(art); }
  void Paint(const DrawList& list);
  // Repaints `region` of the canvas: `bounds` holds Bounds() of each command.
  void PaintRegion(const DrawList& list, const std::vector<PixelRect>& bounds, const PixelRect& region);
  PixelRect Bounds(const DrawCommand& c);

 private:
  void PaintCommand(const DrawCommand& c);
  void PaintArt(const DrawCommand& c);
  void PaintText(const DrawCommand& c);
  void PaintLine(const DrawCommand& c);

  TextShaper& text_;
  std::unique_ptr<CanvasArt> art_;
};

}  // namespace puntos
