#pragma once
// The drawing calls of the page's canvas (2D context, device pixels), as the
// painter and the game's art use them. Colours are 0..1.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace puntos::canvas {

// A texture of straight-alpha RGBA pixels (row by row); its handle.
int MakeTexture(int width, int height, const std::vector<std::uint8_t>& rgba);
void FreeTexture(int texture);
// Texture cells between the texel columns `su` and rows `sv`, laid between
// the pixel offsets `dx` and `dy` from the rectangle's corner, the whole
// turned `angle` degrees clockwise about the rectangle's centre, faded by
// `alpha`.
void DrawGrid(int texture, const std::vector<int>& su, const std::vector<int>& sv, const std::vector<float>& dx,
              const std::vector<float>& dy, const Rect& rect, float angle, float alpha);
// A rectangle of one colour, turned about its centre.
void FillQuad(const Rect& rect, float angle, Color color);

}  // namespace puntos::canvas

namespace puntos {

// Where the art of sprite ids comes from in the browser; the game plugs its
// art drawn in code in here (as SpriteArt on the desktop).
class CanvasArt {
 public:
  virtual ~CanvasArt() = default;
  // Draws `id` over `rect` (pixels), turned `angle` degrees clockwise and
  // tinted by `tint`; false when the id is unknown.
  virtual bool Draw(std::string_view id, const Rect& rect, float angle, Color tint) = 0;
};

}  // namespace puntos
