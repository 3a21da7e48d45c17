/*
 * Brings the render target up to date with a list of draw commands while repainting as little as
 * it can. Paint checks the output size and textures, asks `diff_` for a plan, then either paints
 * everything or paints the touched regions in `scratch_` and copies them over the kept frame.
 * `diff_` must describe what the kept frame shows, so it is invalidated when the textures are
 * remade and given the new list only after painting.
 */
#include "platform/render/sdl/SdlFrameCache.h"

namespace puntos {

SdlFrameCache::SdlFrameCache(SDL_Renderer& renderer, SdlPainter& painter) : renderer_(renderer), painter_(painter) {
  SDL_RendererInfo info{};
  inPlace_ = SDL_GetRendererInfo(&renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlFrameCache::~SdlFrameCache() {
  if (frame_) SDL_DestroyTexture(frame_);
  if (scratch_) SDL_DestroyTexture(scratch_);
}

bool SdlFrameCache::EnsureTextures(int width, int height) {
  if ((frame_ || inPlace_) && scratch_ && width == width_ && height == height_) return true;
  diff_.Invalidate();
  for (SDL_Texture** t : {&frame_, &scratch_}) {
    if (*t) SDL_DestroyTexture(*t);
    *t = nullptr;
    if (t == &frame_ && inPlace_) continue;  // the target itself keeps the frame
    *t = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    // Copies replace the pixels beneath instead of blending with them.
    if (*t) SDL_SetTextureBlendMode(*t, SDL_BLENDMODE_NONE);
  }
  // With a texture missing, the check at the top fails again, so the next Paint retries.
  if ((!frame_ && !inPlace_) || !scratch_) return false;
  width_ = width;
  height_ = height;
  return true;
}

bool SdlFrameCache::Paint(DrawList list, bool windowLost) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  if (width <= 0 || height <= 0) return false;
  report_ = {};
  // Painted in place, the target keeps its pixels unless it lost them.
  if (inPlace_ && windowLost) diff_.Invalidate();
  if (!EnsureTextures(width, height)) {
    // No texture to keep the frame in: paint the window whole every time.
    painter_.Paint(list);
    report_.whole = true;
    return true;
  }
  if (!windowLost && diff_.Unchanged(list, width, height)) return false;
  std::vector<PixelRect> bounds;
  bounds.reserve(list.commands.size());
  for (const DrawCommand& c : list.commands) bounds.push_back(painter_.Bounds(c));
  FrameDiff::Plan plan = diff_.Compare(list, bounds, width, height);
  // With the window lost, even an empty plan goes on, so that a frame kept in a texture is copied
  // to the window again.
  if (!plan.whole && plan.regions.empty() && !windowLost) return false;

  if (plan.whole) {
    SDL_SetRenderTarget(&renderer_, frame_);  // null in place: the window
    painter_.Paint(list);
    report_.whole = true;
  } else {
    SDL_SetRenderTarget(&renderer_, scratch_);
    painter_.PaintTouching(list, bounds, plan.regions);
    SDL_SetRenderTarget(&renderer_, frame_);
    // A clip still set on the target would cut the copies short.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    for (const PixelRect& r : plan.regions) {
      const SDL_Rect part{r.x, r.y, r.w, r.h};
      SDL_RenderCopy(&renderer_, scratch_, &part, &part);
    }
    report_.regions = std::move(plan.regions);
  }
  if (!inPlace_) {
    SDL_SetRenderTarget(&renderer_, nullptr);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_RenderCopy(&renderer_, frame_, nullptr, nullptr);
  }
  diff_.Keep(std::move(list), std::move(bounds), width, height);
  return true;
}

}  // namespace puntos
