/*
 * Evaluates shapes point by point and turns them into pixels. Rasteriza calls a painter once per
 * texel with an empty Lienzo; the painter measures signed distances, turns them into coverage and
 * lays colours down with Pinta. The Lienzo stays premultiplied until Rasteriza packs it.
 */
#include "app/arte/Pinceles.h"

#include <algorithm>
#include <cmath>

namespace puntos::arte {

// `c` has straight alpha and is premultiplied here: white at half coverage over an empty pixel
// leaves all four channels at 0.5.
void Lienzo::Pinta(Color c, float cobertura) {
  const float k = std::clamp(cobertura, 0.f, 1.f) * c.a;
  if (k <= 0) return;
  r = c.r * k + r * (1 - k);
  g = c.g * k + g * (1 - k);
  b = c.b * k + b * (1 - k);
  a = k + a * (1 - k);
}

std::vector<std::uint32_t> Rasteriza(int ancho, int alto, float unidades, const Pintor& pintor, bool transpuesta) {
  // A transposed 16 x 64 texture with `unidades` 1 gives u = 1/16, so the painter sees an area 4
  // wide and 1 high.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(ancho) * alto);
  // In the transposed copy the painter's height runs along the texture's width.
  const float u = unidades / (transpuesta ? ancho : alto);
  auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  for (int y = 0; y < alto; ++y) {
    for (int x = 0; x < ancho; ++x) {
      Vec2 p{(x + 0.5f) * u, (y + 0.5f) * u};
      if (transpuesta) std::swap(p.x, p.y);
      Lienzo l;
      pintor(l, p, u);
      // Textures hold straight alpha.
      const float inv = l.a > 0 ? 1 / l.a : 0;
      pixels[static_cast<std::size_t>(y) * ancho + x] =
          (byte(l.a) << 24) | (byte(l.r * inv) << 16) | (byte(l.g * inv) << 8) | byte(l.b * inv);
    }
  }
  return pixels;
}

// A linear ramp one pixel wide: 0.5 on the edge, 1 from half a pixel inside, 0 from half a pixel
// outside. `px` must be above zero.
float Cobertura(float d, float px) { return std::clamp(0.5f - d / px, 0.f, 1.f); }

float SdCirculo(Vec2 p, float radio) { return p.Length() - radio; }

// Measures to a box shrunk by `radio`, then subtracts `radio` to round the corners. The hypot term
// acts outside the shrunk box and the min term inside it.
float SdCaja(Vec2 p, Vec2 mitad, float radio) {
  const float qx = std::abs(p.x) - mitad.x + radio, qy = std::abs(p.y) - mitad.y + radio;
  return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - radio;
}

float SdSegmento(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = ba.x * ba.x + ba.y * ba.y;
  // A segment of zero length counts as the point `a`.
  const float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.f, 1.f) : 0.f;
  return (pa - ba * h).Length();
}

// `v` must hold at least one point.
float SdPoligono(Vec2 p, const std::vector<Vec2>& v) {
  // Distance to the nearest edge, negative inside by the even-odd rule.
  float d = (p - v[0]).Length();
  bool dentro = false;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    d = std::min(d, SdSegmento(p, v[j], v[i]));
    // An edge counts only when its ends lie on different sides of p.y, which also keeps the
    // divisor from being zero.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      dentro = !dentro;
  }
  return dentro ? -d : d;
}

float SdEstrella(Vec2 p, float exterior, float interior, int puntas) {
  std::vector<Vec2> v;
  const float pi = 3.14159265f;
  for (int i = 0; i < 2 * puntas; ++i) {
    // Five points give ten vertices 36 degrees apart, outer and inner by turns.
    const float a = -pi / 2 + i * pi / puntas;
    const float r = i % 2 == 0 ? exterior : interior;
    v.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return SdPoligono(p, v);
}

// Also lands in 0..1 for negatives: -0.25 gives 0.75.
float Fract(float v) { return v - std::floor(v); }

Color Mezcla(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Oscuro(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Color Gris(float v, float alpha) { return {v, v, v, alpha}; }

float Luma(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace puntos::arte
