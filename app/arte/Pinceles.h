#pragma once
// Drawing art in code: signed distances of simple shapes, their anti-aliased
// coverage, and a canvas that turns a painter function into ARGB pixels.
//
// A painter gets a point in its own units (the texture's height spans
// `unidades` of them) and the size of one texel in those units, and paints
// the layers that cover that point onto a Lienzo, back to front.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/Math.h"

namespace puntos::arte {

// One pixel being painted, premultiplied by its alpha.
struct Lienzo {
  float r = 0, g = 0, b = 0, a = 0;
  // Lays `c` over what is there, covering `cobertura` (0..1) of the pixel.
  void Pinta(Color c, float cobertura);
};

using Pintor = std::function<void(Lienzo&, Vec2 p, float px)>;

// Paints a `ancho` x `alto` texture: texel (x, y) is the point
// ((x + 0.5) * u, (y + 0.5) * u) with u = unidades / alto. Transposed, the
// painter sees x and y swapped (a vertical copy of horizontal art).
std::vector<std::uint32_t> Rasteriza(int ancho, int alto, float unidades, const Pintor& pintor, bool transpuesta);

// How much of a pixel of size `px` lies inside a shape at signed distance `d`
// (negative inside).
float Cobertura(float d, float px);
// A band |d| < mitad, as a signed distance.
inline float Banda(float d, float mitad) { return std::abs(d) - mitad; }

float SdCirculo(Vec2 p, float radio);
// A box centred on the origin with half sides `mitad` and rounded corners.
float SdCaja(Vec2 p, Vec2 mitad, float radio);
// The segment a-b (add a radius by subtracting it).
float SdSegmento(Vec2 p, Vec2 a, Vec2 b);
// A convex or concave polygon given in order.
float SdPoligono(Vec2 p, const std::vector<Vec2>& v);
// A star centred on the origin, first point up (y grows downwards).
float SdEstrella(Vec2 p, float exterior, float interior, int puntas = 5);

float Fract(float v);
Color Mezcla(Color a, Color b, float t);
Color Oscuro(Color c, float factor);  // c scaled towards black, alpha kept
Color Gris(float v, float alpha = 1);
float Luma(Color c);  // Rec. 601 lightness, 0..1

}  // namespace puntos::arte
