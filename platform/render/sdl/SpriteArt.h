#pragma once
// Where sprite art comes from: the renderers name art by id (a Sprite's or an
// Image's `sprite`), and a SpriteArt draws it. Generated skins plug in by
// implementing this; DefaultSpriteArt draws what nobody else knows.
//
// Art is drawn white-based and tinted with the command's colour, so one
// texture serves every tint.

#include <string_view>

#include <SDL.h>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace puntos {

class SpriteArt {
 public:
  virtual ~SpriteArt() = default;

  // A texture for `id` to be stretched over the rectangle and tinted, or null
  // when this art draws `id` itself in Draw or does not know it. The texture
  // stays owned by the art and valid while the renderer lives.
  virtual SDL_Texture* Texture(SDL_Renderer& renderer, std::string_view id) = 0;

  // Draws `id` over `rect` (pixels), turned `angle` degrees clockwise about its
  // centre and tinted by `tint`. Returns false when the id is unknown. The
  // default stretches Texture(id).
  virtual bool Draw(SDL_Renderer& renderer, std::string_view id, const Rect& rect, float angle, Color tint);

  // Whether Draw(id, rect, angle) only copies pixel for pixel or fills, so
  // that a clip rectangle cuts it exactly. SDL's software renderer rounds the
  // source of a clipped, scaled copy to whole texels; art that stretches
  // textures says no, and a partial repaint then paints it whole.
  virtual bool ClipsExactly(std::string_view /*id*/, const Rect& /*rect*/, float /*angle*/) { return false; }
};

// Tints a texture for one draw: colour and alpha modulation, blending on.
void ApplyTint(SDL_Texture& texture, Color tint);
SDL_Color ToSdlColor(Color c);
// A plain rectangle of one colour, turned `angle` degrees clockwise about its centre.
void FillQuad(SDL_Renderer& renderer, const Rect& rect, float angle, Color tint);

}  // namespace puntos
