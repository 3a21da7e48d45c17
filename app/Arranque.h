#pragma once
// The checks the desktop game makes before it starts, each answering with the
// message to print (and exit non-zero on) when the game cannot run as the
// player expects: no assets, no fonts, a second copy on the same data folder,
// no display.

#include <optional>
#include <string>

namespace puntos {

// The translation resource can be found and read; otherwise says where the
// game looked and how to point it elsewhere (PUNTOS_ASSETS_DIR).
std::optional<std::string> ComprobarAssets();

// Both faces of the game's font are installed; otherwise names the package.
std::optional<std::string> ComprobarFuentes();

// SDL did not fall back to a driver without a window (offscreen, dummy)
// when none was asked for with SDL_VIDEODRIVER. Call once SDL's video is up.
std::optional<std::string> ComprobarPantalla();

}  // namespace puntos
