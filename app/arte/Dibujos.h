#pragma once
// The catalogue of the game's art: for each sprite id, how it is painted and
// how it is laid over a rectangle.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/arte/Pinceles.h"

namespace puntos::arte {

enum class Forma {
  Estirada,  // one texture stretched over the rectangle
  Barra,     // a bar: round end caps kept round, the middle stretched along the length
  Nueve,     // nine pieces: corners kept round, edges and centre stretched
};

struct Dibujo {
  Forma forma = Forma::Estirada;
  float aspecto = 1;   // texture width / height (Estirada, Barra)
  float unidades = 1;  // painter units across the texture's height
  int base = 32;       // texels across the smallest level's height; each level doubles
  int niveles = 4;
  // Nueve: the corner's size on screen for the rectangle's shorter side; it
  // covers one painter unit of the texture.
  float (*esquina)(float corto) = nullptr;
  // Art with its own colours: a tint equal to this colour counts as white,
  // so a scene may tint it white or in its own colour alike.
  std::optional<Color> propio;
  bool sombra = false;  // a soft shadow drawn under and around it first
  Pintor pintor;
};

// Null when the id is not the game's.
const Dibujo* BuscaDibujo(std::string_view id);
// The soft shadow under the board card (a Nueve piece).
const Dibujo& DibujoSombra();
// Every id the catalogue knows.
const std::vector<std::string>& IdsDeDibujos();

// Each piece of art is painted at a few resolutions (levels), doubling from
// small to large: a level's texture size in texels, unturned.
int AltoDeNivel(const Dibujo& d, int nivel);
int AnchoDeNivel(const Dibujo& d, int nivel);

// One level of a texture, painted: `ancho` x `alto` ARGB texels, row by row.
struct Lamina {
  int ancho = 0, alto = 0;
  std::vector<std::uint32_t> argb;
};
// Level `nivel` of the texture of `id` (an id of the catalogue, or
// "tablero:sombra" for the board card's shadow), painted a quarter turn round
// when `transpuesta`; none for an unknown id.
std::optional<Lamina> PintaNivel(std::string_view id, int nivel, bool transpuesta);

// Skin ids, "0" to "11" then the neutral "5000", and their colours.
const std::vector<std::string>& SkinsDeDibujos();
Color ColorDeSkinArte(std::string_view skin);

}  // namespace puntos::arte
