/*
 * Draw lets DisponerArte split a drawing into pieces and paints them in order, getting the texture
 * for each from Nivel. Nivel keeps two caches: untinted rasters by id, level and transposition,
 * and texture handles by that key plus the tint. Rasters stay for the object's life, so a freed
 * texture is rebuilt without painting the level again.
 */
#include "app/arte/web/ArteWeb.h"

#include <algorithm>
#include <cmath>

#include "app/arte/Dibujos.h"
#include "app/arte/DisposicionArte.h"

namespace puntos {

namespace {

// Tinted textures kept before they are all freed and made again.
constexpr std::size_t kMaxTexturas = 600;

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

}  // namespace

ArteWeb::~ArteWeb() {
  for (auto& [clave, t] : texturas_) canvas::FreeTexture(t);
}

int ArteWeb::Nivel(std::string_view id, int nivel, bool transpuesta, Color tint) {
  std::string clave(id);
  clave += '#' + std::to_string(nivel) + (transpuesta ? "t" : "");
  auto raster = rasters_.find(clave);
  if (raster == rasters_.end()) {
    std::optional<arte::Lamina> lamina = arte::PintaNivel(id, nivel, transpuesta);
    if (!lamina) return 0;
    raster = rasters_.emplace(clave, std::move(*lamina)).first;
  }
  const int tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b);
  // The tint is rounded to bytes first, so near-equal tints share a texture: (1, 0.5, 0) becomes
  // 255, 128, 0 and the key ends in @16744448.
  const std::string claveTinte = clave + '@' + std::to_string((tr << 16) | (tg << 8) | tb);
  if (const auto it = texturas_.find(claveTinte); it != texturas_.end()) return it->second;
  // This frees every handle given out so far. Draw uses each one before asking for the next, so a
  // handle must not be held across calls.
  if (texturas_.size() >= kMaxTexturas) {
    for (auto& [k, t] : texturas_) canvas::FreeTexture(t);
    texturas_.clear();
  }
  std::vector<std::uint8_t> rgba(raster->second.argb.size() * 4);
  for (std::size_t i = 0; i < raster->second.argb.size(); ++i) {
    const std::uint32_t p = raster->second.argb[i];
    // Channels go from packed ARGB to RGBA bytes, scaled by the tint: 200 under a tint of 128
    // gives 100. Alpha is copied unscaled.
    rgba[4 * i + 0] = static_cast<std::uint8_t>(((p >> 16) & 0xff) * tr / 255);
    rgba[4 * i + 1] = static_cast<std::uint8_t>(((p >> 8) & 0xff) * tg / 255);
    rgba[4 * i + 2] = static_cast<std::uint8_t>((p & 0xff) * tb / 255);
    rgba[4 * i + 3] = static_cast<std::uint8_t>(p >> 24);
  }
  const int t = canvas::MakeTexture(raster->second.ancho, raster->second.alto, rgba);
  texturas_.emplace(claveTinte, t);
  return t;
}

bool ArteWeb::Draw(std::string_view id, const Rect& rect, float angle, Color tint) {
  const arte::Dibujo* d = arte::BuscaDibujo(id);
  if (!d) return false;
  for (const arte::PiezaArte& p : arte::DisponerArte(*d, id, rect, angle, tint)) {
    const int t = Nivel(p.textura, p.nivel, p.transpuesta, p.tint);
    if (!t) {
      if (p.opcional) continue;
      return false;
    }
    canvas::DrawGrid(t, p.su, p.sv, p.dx, p.dy, p.rect, p.angle, p.tint.a);
  }
  return true;
}

}  // namespace puntos
