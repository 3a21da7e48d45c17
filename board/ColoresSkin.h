#pragma once
// The colour of each skin, and how far apart two skins look: the distance
// in OKLab with lightness counted half (two blues of different lightness
// read as one colour on a thin line), the least of that distance for normal
// colour vision and under simulated protanopia, deuteranopia and tritanopia.
// Seats drawn for a match take skins at least kDistanciaMinima from every
// seat already chosen, so no two seats share a colour for any player.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos {

struct ColorSkin {
  std::string_view id;
  std::uint32_t rgb;  // 0xRRGGBB
};

// Every skin's colour; "5000" is the neutral grey of boxes nobody owns.
inline constexpr ColorSkin kColoresSkin[] = {
    {"0", 0xE69F00},  {"1", 0x56B4E9},  {"2", 0x009E73},    {"3", 0xF0E442}, {"4", 0x0072B2},
    {"5", 0xD55E00},  {"6", 0xCC79A7},  {"7", 0x222222},    {"8", 0x8C564B}, {"9", 0x7FD6C2},
    {"10", 0x6A3D9A}, {"11", 0xB8C23A}, {"5000", 0x9AA0A6},
};

// The colour of `id`, or nullopt for a skin without one.
constexpr std::optional<std::uint32_t> RgbDeSkin(std::string_view id) {
  for (const ColorSkin& c : kColoresSkin)
    if (c.id == id) return c.rgb;
  return std::nullopt;
}

// Below this two skins count as the same colour.
inline constexpr float kDistanciaMinima = 0.1f;

// How far apart two colours look, for every common kind of colour vision.
float DistanciaPercibida(std::uint32_t a, std::uint32_t b);

// Whether skin `id` looks far enough from every skin of `elegidas`; a skin
// without a colour is far from nothing.
bool LejosDeTodas(std::string_view id, const std::vector<std::string>& elegidas);

}  // namespace puntos
