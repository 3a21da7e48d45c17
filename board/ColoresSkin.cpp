/*
 * Scores how different two packed RGB colours look and uses the score to accept or reject a skin
 * against those already chosen. Each colour is turned into linear light, passed through one matrix
 * per kind of vision and converted to OKLab, where the distance is taken. The smallest distance
 * wins, so a pair must stay distinct under every matrix to count as far apart.
 */
#include "board/ColoresSkin.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace puntos {

namespace {

using Rgb3 = std::array<double, 3>;
using Matriz3 = std::array<Rgb3, 3>;

double Lineal(unsigned canal) {
  const double c = canal / 255.0;
  // Undoes the sRGB curve, which is a straight line near black: channel 10 (0.039) is divided, 11
  // (0.043) takes the power.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb3 RgbLineal(std::uint32_t rgb) { return {Lineal((rgb >> 16) & 255), Lineal((rgb >> 8) & 255), Lineal(rgb & 255)}; }

Rgb3 Por(const Matriz3& m, const Rgb3& v) {
  Rgb3 r{};
  // The clamp matters for saturated colours: pure red under the last matrix gives 1.255528 and
  // -0.078411, held to 1 and 0.
  for (int i = 0; i < 3; ++i) r[i] = std::clamp(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2], 0.0, 1.0);
  return r;
}

// Full-severity simulations in linear RGB (Machado, Oliveira and Fernandes, 2009).
constexpr Matriz3 kVisiones[] = {
    {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
    {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}},
    {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}},
    {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}},
};

Rgb3 OkLab(const Rgb3& c) {
  const double l = std::cbrt(0.4122214708 * c[0] + 0.5363325363 * c[1] + 0.0514459929 * c[2]);
  const double m = std::cbrt(0.2119034982 * c[0] + 0.6806995451 * c[1] + 0.1073969566 * c[2]);
  const double s = std::cbrt(0.0883024619 * c[0] + 0.2817188376 * c[1] + 0.6299787005 * c[2]);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

}  // namespace

float DistanciaPercibida(std::uint32_t a, std::uint32_t b) {
  double menor = 1e9;
  for (const Matriz3& vision : kVisiones) {
    const Rgb3 x = OkLab(Por(vision, RgbLineal(a)));
    const Rgb3 y = OkLab(Por(vision, RgbLineal(b)));
    // Halved before squaring, so black against white scores about 0.5, not 1.
    const double dl = 0.5 * (x[0] - y[0]);
    menor = std::min(menor, std::sqrt(dl * dl + (x[1] - y[1]) * (x[1] - y[1]) + (x[2] - y[2]) * (x[2] - y[2])));
  }
  return static_cast<float>(menor);
}

bool LejosDeTodas(std::string_view id, const std::vector<std::string>& elegidas) {
  const std::optional<std::uint32_t> color = RgbDeSkin(id);
  for (const std::string& otra : elegidas) {
    // Rejects a repeated id even when it has no colour to compare.
    if (otra == id) return false;
    const std::optional<std::uint32_t> suyo = RgbDeSkin(otra);
    if (color && suyo && DistanciaPercibida(*color, *suyo) < kDistanciaMinima) return false;
  }
  return true;
}

}  // namespace puntos
