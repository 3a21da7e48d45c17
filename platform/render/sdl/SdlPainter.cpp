/*
 * Turns draw commands into SDL render calls. A frame is painted whole by Paint or in parts by
 * PaintTouching; both hand the commands to PaintCommand, which narrows the clip, picks the routine
 * for the kind and puts the clip back. Bounds and PaintText look a text up with the same
 * arguments, so the area reckoned dirty matches the area drawn. The renderer's clip rectangle and
 * blend mode are state shared by these calls, so each step sets what it depends on.
 */
#include "platform/render/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sdl/FrameDiff.h"

namespace puntos {

namespace {

Color Lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

SDL_Vertex Vertex(Vec2 p, Color c) { return {{p.x, p.y}, ToSdlColor(c), {0, 0}}; }

}  // namespace

void SdlPainter::Paint(const DrawList& list) {
  const SDL_Color bg = ToSdlColor(list.background);
  // Commands without a clip of their own rely on none being set, so a leftover one is dropped
  // first.
  SDL_RenderSetClipRect(&renderer_, nullptr);
  SDL_SetRenderDrawColor(&renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderClear(&renderer_);
  for (const DrawCommand& c : list.commands) PaintCommand(c, nullptr);
}

void SdlPainter::PaintTouching(const DrawList& list, const std::vector<PixelRect>& bounds,
                               const std::vector<PixelRect>& regions) {
  const SDL_Color bg = ToSdlColor(list.background);
  SDL_RenderSetClipRect(&renderer_, nullptr);
  // With blending off the fill replaces the old pixels, whatever mode the last draw left set.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(&renderer_, bg.r, bg.g, bg.b, 255);
  for (const PixelRect& r : regions) {
    const SDL_Rect fill{r.x, r.y, r.w, r.h};
    SDL_RenderFillRect(&renderer_, &fill);
  }
  // List order is kept, so overlaps stack as in Paint; bounds pairs with commands by index, and a
  // command without a bound is not painted.
  for (std::size_t i = 0; i < list.commands.size() && i < bounds.size(); ++i) {
    const DrawCommand& c = list.commands[i];
    const auto meets = [&](const PixelRect& r) { return Intersects(bounds[i], r); };
    if (std::none_of(regions.begin(), regions.end(), meets)) continue;
    if (!ClipsExactly(c)) {
      PaintCommand(c, nullptr);
      continue;
    }
    // The big pieces (the board card, panels) cost only the regions they meet.
    for (const PixelRect& r : regions) {
      // A command is drawn once per region it meets, so regions must not overlap: a translucent
      // command would blend twice on the shared pixels.
      if (!meets(r)) continue;
      const SDL_Rect clip{r.x, r.y, r.w, r.h};
      SDL_RenderSetClipRect(&renderer_, &clip);
      PaintCommand(c, &clip);
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
  }
}

bool SdlPainter::ClipsExactly(const DrawCommand& c) {
  if (c.kind != DrawKind::Art || c.sprite.empty()) return true;  // text, lines and plain fills
  // Without pluggable art the answer for a sprite is no, and PaintTouching draws it whole.
  return art_ && art_->ClipsExactly(c.sprite, c.rect, c.angle);
}

PixelRect SdlPainter::Bounds(const DrawCommand& c) {
  if (c.kind != DrawKind::Text) return FrameDiff::Bounds(c);
  if (c.color.a <= 0) return {};
  // The lookup renders the line if it is not cached yet, and counts as a use of it in this frame.
  const SdlTextCache::Entry& e = text_.Get(c.text, c.font, c.fontPixels, c.rightToLeft);
  if (!e.texture) return {};
  return FrameDiff::Bounds(c, {static_cast<float>(e.width), static_cast<float>(e.height)});
}

void SdlPainter::PaintCommand(const DrawCommand& c, const SDL_Rect* base) {
  if (c.clipped) {
    SDL_Rect clip{static_cast<int>(std::lround(c.clip.x)), static_cast<int>(std::lround(c.clip.y)),
                  static_cast<int>(std::lround(c.clip.width)), static_cast<int>(std::lround(c.clip.height))};
    if (clip.w <= 0 || clip.h <= 0) return;
    // An empty intersection ends the command before the renderer's clip was touched, so nothing
    // needs restoring.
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
  // Commands of different colours can share one texture, so the tint is set before every copy.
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
    // Repeated points have no direction, and the normal below would divide by zero.
    if (len <= 0) continue;
    // The normal is half the width long: a segment going right with width 4 gives (0, 2).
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
        // Rim vertex s sits at centre + 1 + s, so this triangle joins rim vertices s - 1 and s;
        // the last one lies on the first and closes the disc.
        if (s > 0) idx.insert(idx.end(), {centre, centre + s, centre + s + 1});
      }
    }
  }
  // Geometry without a texture uses the renderer's draw blend mode, which PaintTouching sets to
  // none for its fills.
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  if (!idx.empty())
    SDL_RenderGeometry(&renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

}  // namespace puntos
