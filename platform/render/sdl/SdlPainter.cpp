#include "platform/render/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace puntos {

namespace {

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

SDL_Vertex Vertex(Vec2 p, Color c) { return {{p.x, p.y}, ToSdlColor(c), {0, 0}}; }

}  // namespace

void SdlPainter::Paint(const DrawList& list) {
  const SDL_Color bg = ToSdlColor(list.background);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawCommand& c : list.commands) PaintCommand(c, nullptr);
}

void SdlPainter::PaintRegion(const DrawList& list, const std::vector<SDL_Rect>& bounds, const SDL_Rect& region) {
  const SDL_Color bg = ToSdlColor(list.background);
  SDL_RenderSetClipRect(&renderer_, &region);
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(&renderer_, &region);
  for (std::size_t i = 0; i < list.commands.size() && i < bounds.size(); ++i) {
    if (SDL_HasIntersection(&bounds[i], &region)) PaintCommand(list.commands[i], &region);
  }
  SDL_RenderSetClipRect(&renderer_, nullptr);
}

SDL_Rect SdlPainter::Bounds(const DrawCommand& c) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  switch (c.kind) {
    case DrawKind::Art: {
      if (c.color.a <= 0) return {0, 0, 0, 0};
      // A turned quad stays inside the circle through its corners.
      const float hw = c.angle == 0 ? c.rect.width / 2 : std::hypot(c.rect.width, c.rect.height) / 2;
      const float hh = c.angle == 0 ? c.rect.height / 2 : hw;
      const float cx = c.rect.x + c.rect.width / 2, cy = c.rect.y + c.rect.height / 2;
      x0 = cx - hw, x1 = cx + hw, y0 = cy - hh, y1 = cy + hh;
      break;
    }
    case DrawKind::Text: {
      if (c.color.a <= 0) return {0, 0, 0, 0};
      const SdlTextCache::Entry& e = text_.Get(c.text, c.font, c.fontPixels, c.rightToLeft);
      if (!e.texture) return {0, 0, 0, 0};
      x0 = c.rect.x, y0 = c.rect.y, x1 = c.rect.x + e.width, y1 = c.rect.y + e.height;
      break;
    }
    case DrawKind::Line: {
      if (c.points.size() < 2 || c.width <= 0) return {0, 0, 0, 0};
      x0 = x1 = c.points.front().x;
      y0 = y1 = c.points.front().y;
      for (const Vec2& p : c.points) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      const float half = c.width / 2;
      x0 -= half, y0 -= half, x1 += half, y1 += half;
      break;
    }
  }
  if (c.clipped) {
    x0 = std::max(x0, c.clip.x), y0 = std::max(y0, c.clip.y);
    x1 = std::min(x1, c.clip.x + c.clip.width), y1 = std::min(y1, c.clip.y + c.clip.height);
  }
  // Smoothed scaling and rounding reach a pixel or two beyond the exact edge.
  constexpr int kMargin = 2;
  const int l = static_cast<int>(std::floor(x0)) - kMargin, t = static_cast<int>(std::floor(y0)) - kMargin;
  const int r = static_cast<int>(std::ceil(x1)) + kMargin, b = static_cast<int>(std::ceil(y1)) + kMargin;
  if (r <= l || b <= t) return {0, 0, 0, 0};
  return {l, t, r - l, b - t};
}

void SdlPainter::PaintCommand(const DrawCommand& c, const SDL_Rect* base) {
  if (c.clipped) {
    SDL_Rect clip{static_cast<int>(std::lround(c.clip.x)), static_cast<int>(std::lround(c.clip.y)),
                  static_cast<int>(std::lround(c.clip.width)), static_cast<int>(std::lround(c.clip.height))};
    if (clip.w <= 0 || clip.h <= 0) return;
    if (base && !SDL_IntersectRect(&clip, base, &clip)) return;
    SDL_RenderSetClipRect(&renderer_, &clip);
  }
  switch (c.kind) {
    case DrawKind::Art: PaintArt(c); break;
    case DrawKind::Text: PaintText(c); break;
    case DrawKind::Line: PaintLine(c); break;
  }
  if (c.clipped) SDL_RenderSetClipRect(&renderer_, base);
}

void SdlPainter::PaintArt(const DrawCommand& c) {
  if (c.color.a <= 0) return;
  if (art_ && art_->Draw(renderer_, c.sprite, c.rect, c.angle, c.color)) return;
  defaultArt_.Draw(renderer_, c.sprite, c.rect, c.angle, c.color);
}

void SdlPainter::PaintText(const DrawCommand& c) {
  if (c.color.a <= 0) return;
  const SdlTextCache::Entry& e = text_.Get(c.text, c.font, c.fontPixels, c.rightToLeft);
  if (!e.texture) return;
  ApplyTint(*e.texture, c.color);
  const SDL_FRect dest{c.rect.x, c.rect.y, static_cast<float>(e.width), static_cast<float>(e.height)};
  SDL_RenderCopyF(&renderer_, e.texture, nullptr, &dest);
}

void SdlPainter::PaintLine(const DrawCommand& c) {
  const auto& p = c.points;
  if (p.size() < 2 || c.width <= 0) return;
  float total = 0;
  for (std::size_t i = 1; i < p.size(); ++i) total += (p[i] - p[i - 1]).Length();
  std::vector<SDL_Vertex> v;
  std::vector<int> idx;
  const float half = c.width / 2;
  float walked = 0;
  for (std::size_t i = 1; i < p.size(); ++i) {
    const Vec2 a = p[i - 1], b = p[i];
    const float len = (b - a).Length();
    if (len <= 0) continue;
    const Vec2 n{-(b.y - a.y) / len * half, (b.x - a.x) / len * half};
    const Color ca = Lerp(c.color, c.endColor, total > 0 ? walked / total : 0);
    walked += len;
    const Color cb = Lerp(c.color, c.endColor, total > 0 ? walked / total : 1);
    const int base = static_cast<int>(v.size());
    v.push_back(Vertex(a + n, ca));
    v.push_back(Vertex(a - n, ca));
    v.push_back(Vertex(b - n, cb));
    v.push_back(Vertex(b + n, cb));
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    // A round joint where the next segment turns away.
    if (i + 1 < p.size()) {
      constexpr int kSteps = 12;
      const int centre = static_cast<int>(v.size());
      v.push_back(Vertex(b, cb));
      for (int s = 0; s <= kSteps; ++s) {
        const float t = s * 2 * 3.14159265358979f / kSteps;
        v.push_back(Vertex({b.x + std::cos(t) * half, b.y + std::sin(t) * half}, cb));
        if (s > 0) idx.insert(idx.end(), {centre, centre + s, centre + s + 1});
      }
    }
  }
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  if (!idx.empty())
    SDL_RenderGeometry(&renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace puntos
