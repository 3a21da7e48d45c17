#pragma once
// The last painted frame, kept in a texture, so that a frame repaints only
// where its draw commands differ from the previous frame's.
//
// Paint asks FrameDiff what changed since the last list: only the dirty
// regions are repainted, or the whole frame when the output size or the
// background changed or much of it changed (a camera move or zoom). The
// commands reaching into a region are painted into a scratch texture and the
// regions copied from there pixel for pixel; what a clip cannot cut exactly
// is painted there whole: SDL's software renderer rounds the source of a
// clipped, scaled copy to whole texels, so that clipping a card stretched
// from a few texels to a region a few pixels wide painted nothing there, or
// its shadow's edge.
//
// SDL's CPU renderer draws into memory that keeps its pixels between
// presents (the window's surface): there the frame is kept in place and only
// the repainted regions need to reach the screen (inPlace). Other renderers
// keep the frame in a texture that is copied to the window whole, since the
// window's own contents need not survive a present (OpenGL's do not).
//
// The cache belongs to one SDL_Renderer and must go before it.

#include <vector>

#include <SDL.h>

#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/FrameDiff.h"
#include "platform/render/sdl/SdlPainter.h"

namespace puntos {

class SdlFrameCache {
 public:
  SdlFrameCache(SDL_Renderer& renderer, SdlPainter& painter);
  ~SdlFrameCache();
  SdlFrameCache(const SdlFrameCache&) = delete;
  SdlFrameCache& operator=(const SdlFrameCache&) = delete;

  // Brings the window's contents to `list`. Returns false, and draws
  // nothing, when the list equals the last one and the window kept its
  // contents (`windowLost` false); then there is nothing to present.
  bool Paint(DrawList list, bool windowLost);

  // Whether the frame is kept in place on the target, so that presenting the
  // regions of the last report (when not whole) brings the screen up to date.
  bool inPlace() const { return inPlace_; }

  // Forgets the kept frame: the next Paint repaints everything (new art).
  void Invalidate() { diff_.Invalidate(); }

  // What the last Paint did, for tests and measurements.
  struct Report {
    bool whole = false;              // everything was repainted
    std::vector<PixelRect> regions;  // otherwise the regions repainted
  };
  const Report& lastReport() const { return report_; }

 private:
  bool EnsureTextures(int width, int height);

  SDL_Renderer& renderer_;
  SdlPainter& painter_;
  bool inPlace_ = false;
  SDL_Texture* frame_ = nullptr;    // none in place
  SDL_Texture* scratch_ = nullptr;  // where dirty regions are repainted
  int width_ = 0, height_ = 0;
  FrameDiff diff_;
  Report report_;
};

}  // namespace puntos
