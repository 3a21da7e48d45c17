#include "platform/web/WebPainter.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <vector>

// clang-format off
EM_JS(void, puntos_begin, (float r, float g, float b), { Module.puntos.begin(r, g, b); });
EM_JS(void, puntos_clip, (float x, float y, float w, float h), { Module.puntos.clip(x, y, w, h); });
EM_JS(void, puntos_unclip, (), { Module.puntos.unclip(); });
EM_JS(void, puntos_ellipse, (float x, float y, float w, float h, float r, float g, float b, float a), {
  Module.puntos.ellipse(x, y, w, h, r, g, b, a);
});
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

void WebPainter::Paint(const DrawList& list) {
  puntos_begin(list.background.r, list.background.g, list.background.b);
  for (const DrawCommand& c : list.commands) {
    if (c.clipped) {
      if (c.clip.width <= 0 || c.clip.height <= 0) continue;
      puntos_clip(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
    }
    switch (c.kind) {
      case DrawKind::Art: PaintArt(c); break;
      case DrawKind::Text: PaintText(c); break;
      case DrawKind::Line: PaintLine(c); break;
    }
    if (c.clipped) puntos_unclip();
  }
}

void WebPainter::PaintArt(const DrawCommand& c) {
  if (c.color.a <= 0 || c.rect.width <= 0 || c.rect.height <= 0) return;
  if (art_ && art_->Draw(c.sprite, c.rect, c.angle, c.color)) return;
  const Color t = c.color;
  if (c.sprite.empty()) {
    canvas::FillQuad(c.rect, c.angle, t);
  } else if (c.sprite == "circle") {
    puntos_ellipse(c.rect.x, c.rect.y, c.rect.width, c.rect.height, t.r, t.g, t.b, t.a);
  } else {
    // As the desktop's default art: "pill" fully round, others a little.
    const float side = std::min(c.rect.width, c.rect.height);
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
  if (c.points.size() < 2 || c.width <= 0) return;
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
