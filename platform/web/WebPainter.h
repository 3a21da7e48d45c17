#pragma once
// Carries out a DrawList on the page's canvas, as SdlPainter does on an
// SDL_Renderer: the background, then each command in order. Art goes to the
// pluggable CanvasArt first; ids it does not know are drawn as the desktop's
// default art draws them ("" a plain rectangle, "circle" a disc, "pill" a
// rectangle with round ends, others a rounded rectangle). Text is the browser's, lines are canvas strokes with
// round joints, their colour blended from end to end.

#include <memory>

#include "platform/render/sdl/DrawList.h"
#include "platform/web/WebCanvas.h"

namespace puntos {

class WebPainter {
 public:
  void SetArt(std::unique_ptr<CanvasArt> art) { art_ = std::move(art); }
  void Paint(const DrawList& list);

 private:
  void PaintArt(const DrawCommand& c);
  void PaintText(const DrawCommand& c);
  void PaintLine(const DrawCommand& c);

  std::unique_ptr<CanvasArt> art_;
};

}  // namespace puntos
