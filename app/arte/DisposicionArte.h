#pragma once
// How a piece of the game's art is laid over a rectangle, the same for every
// backend that draws it: which level of which texture, and the grid of texture
// cells with their places on screen. Only painting the cells is the backend's.
// Art is drawn from the smallest level at least as big as the rectangle, so it
// stays crisp at every board and window size.

#include <string_view>
#include <vector>

#include "app/arte/Dibujos.h"
#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace puntos::arte {

// One texture laid over a grid of cells: the texel columns `su` and rows `sv`
// between the pixel offsets `dx` and `dy` from `rect`'s corner, the whole
// turned `angle` degrees clockwise about `rect`'s centre.
struct PiezaArte {
  std::string_view textura;  // the id whose texture is drawn: the art's own, or "tablero:sombra"
  int nivel = 0;
  bool transpuesta = false;  // the texture painted a quarter turn round (a vertical bar)
  // Estirada: one cell, the whole texture stretched over `rect`; Barra: round
  // ends and a stretched middle; Nueve: corners, edges and a centre.
  Forma forma = Forma::Estirada;
  float esquina = 0;      // Nueve: the corners' size in pixels
  bool opcional = false;  // left out when its texture cannot be made (the card's shadow)
  std::vector<int> su, sv;
  std::vector<float> dx, dy;
  Rect rect;
  float angle = 0;
  Color tint;
};

// The pieces that draw `d`, found under `id`, over `rect` turned `angle`
// degrees clockwise, in drawing order (a shadow first). A tint like the art's
// own colour counts as white. None for an empty rectangle.
std::vector<PiezaArte> DisponerArte(const Dibujo& d, std::string_view id, const Rect& rect, float angle, Color tint);

}  // namespace puntos::arte
