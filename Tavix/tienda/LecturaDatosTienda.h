#pragma once
// How the store reads the texts of its item data table: prices, levels,
// thresholds and flags. Each answers none for a text that is not one, so the
// store can refuse it instead of guessing.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace puntos::tienda {

// A price: a decimal number (99.9), truncated towards zero to whole coins.
// None for any other text, a negative price or one beyond the int range.
std::optional<std::int32_t> LeerPrecio(std::string_view texto);
// A decimal int32, with an optional minus sign and nothing else.
std::optional<std::int32_t> LeerEntero(std::string_view texto);
// "True" or "False" in any letter case.
std::optional<bool> LeerBool(std::string_view texto);
// The integers of a ";"-separated text, in order; pieces that are not
// integers are left out (and counted in `descartados` when given).
std::vector<int> LeerUmbrales(std::string_view texto, int* descartados = nullptr);
// The fill of the upgrade bar at `nivel` for these thresholds: from the
// threshold below the first one above the level (0 when there is none) to
// that one. Past the last threshold, or for thresholds that give no room
// (equal or falling), the bar is empty.
float RellenoMejora(int nivel, const std::vector<int>& umbrales);

}  // namespace puntos::tienda
