#include "platform/render/sdl/SdlFrameCache.h"

namespace puntos {

SdlFrameCache::~SdlFrameCache() {
  if (frame_) SDL_DestroyTexture(frame_);
}

bool SdlFrameCache::EnsureTexture(int width, int height) {
  if (frame_ && width == width_ && height == height_) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  diff_.Invalidate();
  frame_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frame_) return false;
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  width_ = width;
  height_ = height;
  return true;
}

bool SdlFrameCache::Paint(DrawList list, bool windowLost) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  if (width <= 0 || height <= 0) return false;
  report_ = {};
  if (!EnsureTexture(width, height)) {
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
  if (!plan.whole && plan.regions.empty() && !windowLost) return false;

  SDL_SetRenderTarget(&renderer_, frame_);
  if (plan.whole) {
    painter_.Paint(list);
    report_.whole = true;
  } else {
    for (const PixelRect& r : plan.regions) painter_.PaintRegion(list, bounds, r);
    report_.regions = std::move(plan.regions);
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, frame_, nullptr, nullptr);
  diff_.Keep(std::move(list), std::move(bounds), width, height);
  return true;
}

}  // namespace puntos
