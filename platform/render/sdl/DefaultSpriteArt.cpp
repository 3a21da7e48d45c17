/*
 * Paints sprite rectangles with SDL from two white textures built in memory, a disc and a rounded
 * square, which are coloured at draw time. Draw fills plain rectangles through FillQuad, hands
 * discs and turned shapes to SpriteArt::Draw, which stretches whatever Texture returns, and
 * assembles upright rounded rectangles from quarter discs and bands. Each texture is made by the
 * first call that needs it and reused afterwards, whatever renderer later calls pass, so one
 * object serves one renderer.
 */
#include "platform/render/sdl/DefaultSpriteArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace puntos {

namespace {

constexpr int kDiscRadius = 64;  // texture pixels; big enough for crisp corners

// A white texture whose alpha is the coverage of a rounded square of side
// `size` and corner radius `radius`, edges smoothed over one pixel.
SDL_Texture* MakeRoundedTexture(SDL_Renderer& renderer, int size, float radius) {
  std::vector<uint32_t> pixels(static_cast<std::size_t>(size) * size);
  const float half = size / 2.f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance outside the inner square, as the signed distance of a rounded box.
      const float px = std::fabs(x + 0.5f - half) - (half - radius);
      const float py = std::fabs(y + 0.5f - half) - (half - radius);
      // The first term measures the distance beyond the inner square, the second is negative
      // inside it. For the disc, radius equals half and the inner square shrinks to the centre
      // point.
      const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f)) + std::min(std::max(px, py), 0.f);
      // On the rounded edge outside equals radius, giving coverage 0.5; half a pixel further in it
      // reaches 1, half a pixel further out 0.
      const float coverage = std::clamp(radius - outside + 0.5f, 0.f, 1.f);
      const auto alpha = static_cast<uint32_t>(std::lround(coverage * 255));
      // Even fully transparent pixels stay white, so smoothed scaling does not bleed a dark fringe
      // into the edge.
      pixels[static_cast<std::size_t>(y) * size + x] = (alpha << 24) | 0x00ffffffu;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size, size);
  if (!texture) return nullptr;
  // The pitch is in bytes: four for each ARGB pixel of a row.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), size * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

// The modulation stays on the shared texture until it is set again, so a tint must be applied
// before each draw.
void ApplyTint(SDL_Texture& texture, Color tint) {
  const SDL_Color c = ToSdlColor(tint);
  SDL_SetTextureColorMod(&texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(&texture, c.a);
}

SDL_Color ToSdlColor(Color c) {
  // Clamping comes first because a value above 1 would not fit a byte; 0.5 becomes 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void FillQuad(SDL_Renderer& renderer, const Rect& rect, float angle, Color tint) {
  const SDL_Color c = ToSdlColor(tint);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  // A plain SDL fill cannot be turned, so other angles go through geometry.
  if (angle == 0) {
    SDL_SetRenderDrawColor(&renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(&renderer, &r);
    return;
  }
  const float rad = angle * 3.14159265358979f / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const Vec2 centre = rect.center();
  const float hx = rect.width / 2, hy = rect.height / 2;
  SDL_Vertex v[4];
  const float corners[4][2] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
  for (int i = 0; i < 4; ++i) {
    // Clockwise on a y-down screen is the usual rotation matrix.
    v[i].position = {centre.x + corners[i][0] * cs - corners[i][1] * sn,
                     centre.y + corners[i][0] * sn + corners[i][1] * cs};
    v[i].color = c;
    v[i].tex_coord = {0, 0};
  }
  // Two triangles share the diagonal from corner 0 to corner 2.
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer, nullptr, v, 4, indices, 6);
}

bool SpriteArt::Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) {
  SDL_Texture* texture = Texture(renderer, id);
  if (!texture) return false;
  ApplyTint(*texture, tint);
  const SDL_FRect dest{rect.x, rect.y, rect.width, rect.height};
  // With no centre given, SDL turns the copy about the middle of dest, as FillQuad does with its
  // corners.
  SDL_RenderCopyExF(&renderer, texture, nullptr, &dest, angle, nullptr, SDL_FLIP_NONE);
  return true;
}

DefaultSpriteArt::~DefaultSpriteArt() {
  if (disc_) SDL_DestroyTexture(disc_);
  if (roundedSquare_) SDL_DestroyTexture(roundedSquare_);
}

SDL_Texture* DefaultSpriteArt::Disc(SDL_Renderer& renderer) {
  // A failed creation leaves the pointer null, so the next call tries again.
  if (!disc_) disc_ = MakeRoundedTexture(renderer, 2 * kDiscRadius, kDiscRadius);
  return disc_;
}

SDL_Texture* DefaultSpriteArt::RoundedSquare(SDL_Renderer& renderer) {
  if (!roundedSquare_) roundedSquare_ = MakeRoundedTexture(renderer, 2 * kDiscRadius, 2 * kDiscRadius / 5.f);
  return roundedSquare_;
}

SDL_Texture* DefaultSpriteArt::Texture(SDL_Renderer& renderer, std::string_view id) {
  if (id.empty()) return nullptr;
  if (id == "circle") return Disc(renderer);
  return RoundedSquare(renderer);
}

bool DefaultSpriteArt::Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint) {
  // Nothing to paint counts as drawn; false is kept for a missing texture.
  if (rect.width <= 0 || rect.height <= 0) return true;
  if (id.empty()) {
    FillQuad(renderer, rect, angle, tint);
    return true;
  }
  // The pieces below are axis-aligned, so a turned shape uses one whole texture and its corners
  // stretch with the sides.
  if (id == "circle" || angle != 0) return SpriteArt::Draw(renderer, id, rect, angle, tint);  // stretched whole
  // Rounded rectangle in pieces: four quarter discs and three plain bands, so
  // that the corners stay round whatever the proportions.
  SDL_Texture* disc = Disc(renderer);
  if (!disc) return false;
  ApplyTint(*disc, tint);
  const float side = std::min(rect.width, rect.height);
  // A shorter side of 100 gives min(50, 8 + 6) = 14; a side of 10 is held to 5, since corners
  // cannot exceed half the side.
  const float r = std::round(id == "pill" ? side / 2 : std::min(side / 2, side * 0.08f + 6));
  // Both edges are rounded, rather than position and size, so all pieces share whole-pixel borders
  // and no seam shows between them.
  const float x0 = std::round(rect.x), y0 = std::round(rect.y);
  const float x1 = std::round(rect.x + rect.width), y1 = std::round(rect.y + rect.height);
  const int R = kDiscRadius;
  // The disc's quadrants, in the same order as dst: top left, top right, bottom left, bottom
  // right.
  const SDL_Rect src[4] = {{0, 0, R, R}, {R, 0, R, R}, {0, R, R, R}, {R, R, R, R}};
  const SDL_FRect dst[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
  for (int i = 0; i < 4; ++i) SDL_RenderCopyF(&renderer, disc, &src[i], &dst[i]);
  const SDL_Color c = ToSdlColor(tint);
  SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, c.r, c.g, c.b, c.a);
  // A translucent tint would blend twice where pieces overlap, so the middle band takes the full
  // height between the corners and the side bands only the gaps between quarter discs. A 200 x 100
  // rectangle with r = 14 gets bands of 172 x 100 and twice 14 x 72.
  const SDL_FRect bands[3] = {
      {x0 + r, y0, x1 - x0 - 2 * r, y1 - y0}, {x0, y0 + r, r, y1 - y0 - 2 * r}, {x1 - r, y0 + r, r, y1 - y0 - 2 * r}};
  SDL_RenderFillRectsF(&renderer, bands, 3);
  return true;
}

}  // namespace puntos
