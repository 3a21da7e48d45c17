#include "platform/render/sdl/SdlFrameCache.h"

#include <algorithm>

namespace puntos {

namespace {

long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

// Merges regions that overlap, or whose union wastes little, so that a burst
// of particles repaints as a few rectangles and no pixel is repainted twice.
void Merge(std::vector<SDL_Rect>& rects) {
  constexpr long kSlack = 48 * 48;
  bool merged = true;
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const SDL_Rect u = Union(rects[i], rects[j]);
        if (SDL_HasIntersection(&rects[i], &rects[j]) || Area(u) <= Area(rects[i]) + Area(rects[j]) + kSlack) {
          rects[i] = u;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          merged = true;
          break;
        }
      }
    }
  }
}

}  // namespace

SdlFrameCache::~SdlFrameCache() {
  if (frame_) SDL_DestroyTexture(frame_);
}

bool SdlFrameCache::EnsureTexture(int width, int height) {
  if (frame_ && width == width_ && height == height_) return true;
  if (frame_) SDL_DestroyTexture(frame_);
  valid_ = false;
  frame_ = SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!frame_) return false;
  SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
  width_ = width;
  height_ = height;
  return true;
}

bool SdlFrameCache::DirtyRegions(const DrawList& list, int width, int height, std::vector<SDL_Rect>& out) {
  if (!valid_ || !(list.background == last_.background)) return false;
  const std::vector<DrawCommand>& now = list.commands;
  const std::vector<DrawCommand>& was = last_.commands;
  std::size_t prefix = 0;
  while (prefix < now.size() && prefix < was.size() && now[prefix] == was[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < now.size() - prefix && suffix < was.size() - prefix &&
         now[now.size() - 1 - suffix] == was[was.size() - 1 - suffix])
    ++suffix;
  const SDL_Rect screen{0, 0, width, height};
  auto add = [&](const SDL_Rect& r) {
    SDL_Rect on;
    if (SDL_IntersectRect(&r, &screen, &on)) out.push_back(on);
  };
  for (std::size_t i = prefix; i < was.size() - suffix; ++i) add(lastBounds_[i]);
  for (std::size_t i = prefix; i < now.size() - suffix; ++i) add(painter_.Bounds(now[i]));
  Merge(out);
  long area = 0;
  for (const SDL_Rect& r : out) area += Area(r);
  // Past about half the frame, clipping and culling cost more than they save.
  return area * 2 < Area(screen);
}

bool SdlFrameCache::Paint(DrawList list, bool windowLost) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  if (width <= 0 || height <= 0) return false;
  report_ = {};
  if (!EnsureTexture(width, height)) {
    // No texture to keep the frame in: paint the window whole every time.
    painter_.Paint(list);
    last_ = std::move(list);
    report_.whole = true;
    return true;
  }
  std::vector<SDL_Rect> regions;
  const bool partial = DirtyRegions(list, width, height, regions);
  if (partial && regions.empty() && !windowLost) return false;

  std::vector<SDL_Rect> bounds;
  bounds.reserve(list.commands.size());
  for (const DrawCommand& c : list.commands) bounds.push_back(painter_.Bounds(c));

  SDL_SetRenderTarget(&renderer_, frame_);
  if (partial) {
    for (const SDL_Rect& r : regions) painter_.PaintRegion(list, bounds, r);
    report_.regions = std::move(regions);
  } else {
    painter_.Paint(list);
    report_.whole = true;
  }
  SDL_SetRenderTarget(&renderer_, nullptr);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_RenderCopy(&renderer_, frame_, nullptr, nullptr);
  last_ = std::move(list);
  lastBounds_ = std::move(bounds);
  valid_ = true;
  return true;
}

}  // namespace puntos
