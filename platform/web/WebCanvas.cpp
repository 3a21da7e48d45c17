/*
 * Checks the arguments of the canvas calls and passes them on to the page's script. Arrays cross
 * as addresses, which the script turns into views of the program's memory, not copies, so they
 * show the caller's data only while its vectors live. Texture handle 0 means no texture:
 * MakeTexture returns it on bad input, and the other calls ignore it.
 */
#include "platform/web/WebCanvas.h"

#include <emscripten.h>

// clang-format off
EM_JS(int, puntos_texture, (int w, int h, const unsigned char* pixels), {
  return Module.puntos.texture(w, h, HEAPU8.subarray(pixels, pixels + w * h * 4));
});
EM_JS(void, puntos_free_texture, (int t), { Module.puntos.freeTexture(t); });
// Addresses count bytes while these views count four-byte elements, hence the shift: address 4096
// is element 1024.
EM_JS(void, puntos_grid, (int t, const int* su, int nu, const int* sv, int nv, const float* dx, const float* dy,
                          float x, float y, float w, float h, float angle, float alpha), {
  Module.puntos.grid(t, HEAP32.subarray(su >> 2, (su >> 2) + nu), HEAP32.subarray(sv >> 2, (sv >> 2) + nv),
                     HEAPF32.subarray(dx >> 2, (dx >> 2) + nu), HEAPF32.subarray(dy >> 2, (dy >> 2) + nv),
                     x, y, w, h, angle, alpha);
});
EM_JS(void, puntos_quad, (float x, float y, float w, float h, float angle, float r, float g, float b, float a), {
  Module.puntos.quad(x, y, w, h, angle, r, g, b, a);
});
// clang-format on

namespace puntos::canvas {

int MakeTexture(int width, int height, const std::vector<std::uint8_t>& rgba) {
  // The cast makes the product unsigned and size_t wide. A 2 by 2 texture needs 16 bytes; extra
  // bytes are ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return 0;
  return puntos_texture(width, height, rgba.data());
}

void FreeTexture(int texture) {
  if (texture > 0) puntos_free_texture(texture);
}

void DrawGrid(int texture, const std::vector<int>& su, const std::vector<int>& sv, const std::vector<float>& dx,
              const std::vector<float>& dy, const Rect& rect, float angle, float alpha) {
  // The script uses one count for su and dx and one for sv and dy, so unequal lengths would read
  // past the shorter vector.
  if (texture <= 0 || su.size() != dx.size() || sv.size() != dy.size()) return;
  puntos_grid(texture, su.data(), static_cast<int>(su.size()), sv.data(), static_cast<int>(sv.size()), dx.data(),
              dy.data(), rect.x, rect.y, rect.width, rect.height, angle, alpha);
}

void FillQuad(const Rect& rect, float angle, Color color) {
  puntos_quad(rect.x, rect.y, rect.width, rect.height, angle, color.r, color.g, color.b, color.a);
}

}  // namespace puntos::canvas
