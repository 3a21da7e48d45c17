/*
 * Turns draw commands into canvas calls. Paint and PaintRegion both lay the background and then
 * send commands in list order through PaintCommand, which sets the clip and picks the art, text or
 * line routine. Bounds answers in advance how far a command can reach; the caller collects these
 * rectangles and gives them back to PaintRegion, which skips commands outside its region. Bounds
 * that are too small would therefore leave stale pixels behind.
 */
#include "platform/web/WebPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sdl/FrameDiff.h"

// clang-format off
EM_JS(void, puntos_begin, (float r, float g, float b), { Module.puntos.begin(r, g, b); });
EM_JS(void, puntos_begin_region, (int x, int y, int w, int h, float r, float g, float b), {
  Module.puntos.beginRegion(x, y, w, h, r, g, b);
});
EM_JS(void, puntos_end_region, (), { Module.puntos.endRegion(); });
EM_JS(void, puntos_clip, (float x, float y, float w, float h), { Module.puntos.clip(x, y, w, h); });
EM_JS(void, puntos_unclip, (), { Module.puntos.unclip(); });
EM_JS(void, puntos_ellipse, (float x, float y, float w, float h, float r, float g, float b, float a), {
  Module.puntos.ellipse(x, y, w, h, r, g, b, a);
});
// Moves the origin to the rectangle's centre so that the rotation turns about it; save and restore
// keep that transform from later drawing. The canvas's y axis points down, so a positive angle
// turns clockwise.
EM_JS(void, puntos_round_rect, (float x, float y, float w, float h, float radius, float angle,
                                float r, float g, float b, float a), {
  const ctx = Module.puntos.ctx;
  ctx.save();
  ctx.translate(x + w / 2, y + h / 2);
  ctx.rotate(angle * Math.PI / 180);
  ctx.fillStyle = "rgba(" + Math.round(r * 255) + "," + Math.round(g * 255) + "," + Math.round(b * 255) + "," + a + ")";
  ctx.beginPath();
  ctx.roundRect(-w / 2, -h / 2, w, h, radius);
  ctx.fill();
  ctx.restore();
});
EM_JS(void, puntos_text, (const char* text, int style, int px, int rtl, float x, float y,
                          float r, float g, float b, float a), {
  Module.puntos.text(UTF8ToString(text), style, px, rtl, x, y, r, g, b, a);
});
EM_JS(void, puntos_line, (const float* xs, const float* ys, int n, float width, const float* c0, const float* c1), {
  Module.puntos.line(HEAPF32.subarray(xs >> 2, (xs >> 2) + n), HEAPF32.subarray(ys >> 2, (ys >> 2) + n), width,
                     HEAPF32.subarray(c0 >> 2, (c0 >> 2) + 4), HEAPF32.subarray(c1 >> 2, (c1 >> 2) + 4));
});
// clang-format on

namespace puntos {

// Order matters: later commands cover earlier ones.
void WebPainter::Paint(const DrawList& list) {
  puntos_begin(list.background.r, list.background.g, list.background.b);
  for (const DrawCommand& c : list.commands) PaintCommand(c);
}

// The bounds must stand in the same order as the commands. The background wipes the region, so
// every command reaching into it is drawn again, even one that did not change.
void WebPainter::PaintRegion(const DrawList& list, const std::vector<PixelRect>& bounds, const PixelRect& region) {
  if (region.empty()) return;
  puntos_begin_region(region.x, region.y, region.w, region.h, list.background.r, list.background.g, list.background.b);
  for (std::size_t i = 0; i < list.commands.size() && i < bounds.size(); ++i)
    if (Intersects(bounds[i], region)) PaintCommand(list.commands[i]);
  puntos_end_region();
}

PixelRect WebPainter::Bounds(const DrawCommand& c) {
  if (c.kind != DrawKind::Text) return FrameDiff::Bounds(c);
  // The same test as in PaintText: text that is not drawn has empty bounds.
  if (c.color.a <= 0 || c.text.empty()) return {};
  const float width = static_cast<float>(text_.Width(c.text, c.font, c.fontPixels, c.rightToLeft));
  const float height = static_cast<float>(text_.LineSkip(c.font, c.fontPixels));
  // The browser's glyphs may reach past the advance and the line box (an
  // accent, a bold face's overhang): a margin that grows with the size.
  const int overhang = c.fontPixels / 6 + 1;
  PixelRect r = FrameDiff::Bounds(c, {width, height});
  // Returned before the margin is added, which would give an empty rectangle a size.
  if (r.empty()) return r;
  r = {r.x - overhang, r.y - overhang, r.w + 2 * overhang, r.h + 2 * overhang};
  if (c.clipped) {
    // Nothing paints outside the command's own clip.
    const int l = static_cast<int>(std::floor(c.clip.x)) - 2, t = static_cast<int>(std::floor(c.clip.y)) - 2;
    r = Intersection(r, {l, t, static_cast<int>(std::ceil(c.clip.x + c.clip.width)) + 2 - l,
                         static_cast<int>(std::ceil(c.clip.y + c.clip.height)) + 2 - t});
  }
  return r;
}

void WebPainter::PaintCommand(const DrawCommand& c) {
  if (c.clipped) {
    // Leaves before the clip is set, so that each puntos_clip is matched by the puntos_unclip at
    // the end.
    if (c.clip.width <= 0 || c.clip.height <= 0) return;
    puntos_clip(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
  }
  switch (c.kind) {
    case DrawKind::Art: PaintArt(c); break;
    case DrawKind::Text: PaintText(c); break;
    case DrawKind::Line: PaintLine(c); break;
  }
  if (c.clipped) puntos_unclip();
}

void WebPainter::PaintArt(const DrawCommand& c) {
  if (c.color.a <= 0 || c.rect.width <= 0 || c.rect.height <= 0) return;
  // Without plugged-in art, or when it returns false for the id, the built-in shapes below are
  // used.
  if (art_ && art_->Draw(c.sprite, c.rect, c.angle, c.color)) return;
  const Color t = c.color;
  if (c.sprite.empty()) {
    canvas::FillQuad(c.rect, c.angle, t);
  } else if (c.sprite == "circle") {
    puntos_ellipse(c.rect.x, c.rect.y, c.rect.width, c.rect.height, t.r, t.g, t.b, t.a);
  } else {
    // As the desktop's default art: "pill" fully round, others a little.
    const float side = std::min(c.rect.width, c.rect.height);
    // Half the shorter side is the upper limit, where the ends are fully round. For 100 by 40,
    // "pill" gives 20 and another id min(20, 3.2 + 6), rounded to 9; for 10 by 10 the limit of 5
    // applies.
    const float radius = std::round(c.sprite == "pill" ? side / 2 : std::min(side / 2, side * 0.08f + 6));
    puntos_round_rect(c.rect.x, c.rect.y, c.rect.width, c.rect.height, radius, c.angle, t.r, t.g, t.b, t.a);
  }
}

void WebPainter::PaintText(const DrawCommand& c) {
  if (c.color.a <= 0 || c.text.empty()) return;
  puntos_text(c.text.c_str(), c.font == FontStyle::Bold ? 1 : 0, c.fontPixels, c.rightToLeft ? 1 : 0, c.rect.x,
              c.rect.y, c.color.r, c.color.g, c.color.b, c.color.a);
}

void WebPainter::PaintLine(const DrawCommand& c) {
  // A line needs two points; one point or no width draws nothing.
  if (c.points.size() < 2 || c.width <= 0) return;
  // The script reads the coordinates as two flat float arrays, so the points are split into x and
  // y.
  std::vector<float> xs, ys;
  for (const Vec2& p : c.points) {
    xs.push_back(p.x);
    ys.push_back(p.y);
  }
  const float c0[4] = {c.color.r, c.color.g, c.color.b, c.color.a};
  const float c1[4] = {c.endColor.r, c.endColor.g, c.endColor.b, c.endColor.a};
  puntos_line(xs.data(), ys.data(), static_cast<int>(xs.size()), c.width, c0, c1);
}

}  // namespace puntos
