// Draws the game's desktop icon with its own art: a 2 x 2 board on the board
// card, three boxes closed in three skins and the fourth still open, at each
// size asked for, straight at that size so small icons stay sharp.
//   puntos_icono DIR NAME SIZE...   writes DIR/SIZExSIZE/apps/NAME.png
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <SDL.h>

#include "app/arte/ArteJuego.h"
#include "platform/render/sdl/PngWriter.h"

namespace puntos {
namespace {

const Color kBlanco{1, 1, 1, 1};

// Renders one icon in memory at its final size and writes it to `ruta`. Returns false, with the
// cause on stderr, if the surface, the renderer, a piece of art or the file fails.
bool Dibuja(const std::filesystem::path& ruta, int lado) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, lado, lado, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
  if (!surface) {
    std::fprintf(stderr, "cannot make a %d x %d surface: %s\n", lado, lado, SDL_GetError());
    return false;
  }
  // Draws into the surface's own pixels. Declared after the surface so that it is destroyed first.
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                  &SDL_DestroyRenderer);
  if (!renderer) {
    std::fprintf(stderr, "cannot make a software renderer: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 0);  // transparent around the card
  SDL_RenderClear(renderer.get());
  // An unknown id does not stop the drawing, so each one gets reported, but no file is written
  // afterwards.
  bool dibujado = true;
  {
    ArteJuego arte;  // its textures go before the renderer
    auto pinta = [&](const std::string& id, Rect r, float angle = 0) {
      if (!arte.Draw(*renderer, id, r, angle, kBlanco)) {
        std::fprintf(stderr, "unknown art %s\n", id.c_str());
        dibujado = false;
      }
    };
    const float s = static_cast<float>(lado);
    pinta("tablero", {s * 0.02f, s * 0.02f, s * 0.96f, s * 0.96f});
    // Everything scales with the side: at 100 pixels the margin is 17, a box 33, a bar 5.28 thick
    // and a dot 9.9 across.
    const float margen = s * 0.17f, paso = (s - 2 * margen) / 2;
    const float grueso = paso * 0.16f, punto = paso * 0.30f;
    // Indexed row first; the null entry is the open box at the bottom right.
    const char* caras[2][2] = {{"cara-0", "cara-2"}, {"cara-6", nullptr}};
    const char* barras[2] = {"barra-4", "barra-0"};
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i)
        if (caras[j][i])
          pinta(caras[j][i],
                {margen + i * paso + grueso / 2, margen + j * paso + grueso / 2, paso - grueso, paso - grueso});
    // Every line but the right and bottom sides of the open box.
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i < 2; ++i) {
        // Here `j` is the line's row and `i` the box column along it.
        if (!(j == 2 && i == 1))
          pinta(barras[(i + j) % 2], {margen + i * paso, margen + j * paso - grueso / 2, paso, grueso});
        // Here `j` is the line's column and `i` the box row. The bar is laid flat with its centre
        // on the line's midpoint, then turned about that centre: at 100 pixels, j = 1 and i = 0
        // centre it on (50, 33.5), so it ends up spanning 17 to 50 downwards.
        if (!(j == 2 && i == 1))
          pinta(barras[(i + j + 1) % 2],
                {margen + j * paso - paso / 2, margen + i * paso + paso / 2 - grueso / 2, paso, grueso}, -90);
      }
    // Dots go last, to cover the ends of the bars that meet under them.
    for (int j = 0; j <= 2; ++j)
      for (int i = 0; i <= 2; ++i)
        pinta("punto", {margen + i * paso - punto / 2, margen + j * paso - punto / 2, punto, punto});
    // Flushes any queued drawing, so the surface is complete before its pixels are read below.
    SDL_RenderPresent(renderer.get());
  }
  if (!dibujado) return false;
  RgbaImage img{lado, lado, {}};
  img.pixels.resize(static_cast<std::size_t>(lado) * lado * 4);
  for (int y = 0; y < lado; ++y) {
    // Rows are copied one at a time because the surface's pitch may be wider than `lado` * 4
    // bytes.
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + lado * 4, img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * lado * 4);
  }
  std::error_code ec;
  std::filesystem::create_directories(ruta.parent_path(), ec);
  std::string error;
  if (!WritePng(ruta, img, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return true;
}

// Returns 2 for bad arguments and 1 for an icon that failed. Sizes are handled in order, so icons
// made before a bad one stay on disk.
int Main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s DIR NAME SIZE...\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  const std::string nombre = argv[2];
  for (int k = 3; k < argc; ++k) {
    char* fin = nullptr;
    const long lado = std::strtol(argv[k], &fin, 10);
    // Text after the number, as in "64px", leaves `fin` short of the end. An empty argument parses
    // as 0 and falls to the range check.
    if (*fin != '\0' || lado < 8 || lado > 4096) {
      std::fprintf(stderr, "bad icon size %s (8 to 4096)\n", argv[k]);
      return 2;
    }
    const std::string carpeta = std::to_string(lado) + "x" + std::to_string(lado);
    if (!Dibuja(dir / carpeta / "apps" / (nombre + ".png"), static_cast<int>(lado))) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace puntos

int main(int argc, char** argv) { return puntos::Main(argc, argv); }
