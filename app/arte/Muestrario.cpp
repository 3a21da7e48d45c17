// Renders contact sheets of the game's art with SDL's software renderer, for
// looking at it: every skin's face and bar in colour and in greyscale, the
// icons and buttons, and boards of 3 x 3 and 15 x 15 boxes.
//   puntos_arte_muestrario DIR   writes DIR/skins.png, iconos.png, tablero-3.png, tablero-15.png
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/arte/ArteJuego.h"
#include "platform/render/sdl/PngWriter.h"

namespace puntos {
namespace {

const Color kBlanco{1, 1, 1, 1};

struct Hoja {
  Hoja(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface),
        renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer) {}
  void Fondo(Color c) {
    const SDL_Color s = ToSdlColor(c);
    SDL_SetRenderDrawColor(renderer.get(), s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer.get());
  }
  void Rectangulo(Rect r, Color c) { FillQuad(*renderer, r, 0, c); }
  void Arte(const std::string& id, Rect r, float angle = 0, Color tint = kBlanco) {
    if (!arte->Draw(*renderer, id, r, angle, tint)) std::fprintf(stderr, "unknown art %s\n", id.c_str());
  }
  // The sheet, or with `gris` its left half copied greyscale into the right half.
  bool Guarda(const std::filesystem::path& path, bool gris = false) {
    SDL_RenderPresent(renderer.get());
    RgbaImage img{surface->w, surface->h, {}};
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    for (int y = 0; y < img.height; ++y) {
      const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
      std::copy(row, row + img.width * 4, img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * img.width * 4);
    }
    if (gris) {
      const int half = img.width / 2;
      for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < half; ++x) {
          const std::uint8_t* s = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4];
          std::uint8_t* d = &img.pixels[(static_cast<std::size_t>(y) * img.width + x + half) * 4];
          const auto l = static_cast<std::uint8_t>(0.299 * s[0] + 0.587 * s[1] + 0.114 * s[2] + 0.5);
          d[0] = d[1] = d[2] = l;
          d[3] = 255;
        }
    }
    std::string error;
    if (!WritePng(path, img, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    return true;
  }
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<ArteJuego> arte = std::make_unique<ArteJuego>();
  ~Hoja() { arte.reset(); }
};

// A board of `n` x `n` boxes `ancho` pixels wide at (x, y): every line drawn
// and every box closed, skins taken in turn.
void Tablero(Hoja& h, float x, float y, float ancho, int n) {
  const auto& skins = SkinsArteJuego();
  const float margen = ancho * 0.06f;
  h.Arte("tablero", {x, y, ancho, ancho});
  const float paso = (ancho - 2 * margen) / n;
  const float grueso = paso * 0.14f, punto = paso * 0.24f;
  const float x0 = x + margen, y0 = y + margen;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const std::string& s = skins[(i + j * n) % skins.size()];
      h.Arte("cara-" + s, {x0 + i * paso + grueso / 2, y0 + j * paso + grueso / 2, paso - grueso, paso - grueso});
    }
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i < n; ++i) {
      const std::string& s = skins[(i + j) % skins.size()];
      h.Arte("barra-" + s, {x0 + i * paso, y0 + j * paso - grueso / 2, paso, grueso});  // horizontal
      // Vertical lines come as the scene makes them: a horizontal bar turned a quarter.
      const Rect v{x0 + j * paso - paso / 2, y0 + i * paso + paso / 2 - grueso / 2, paso, grueso};
      h.Arte("barra-" + skins[(i + j + 5) % skins.size()], v, -90);
    }
  for (int j = 0; j <= n; ++j)
    for (int i = 0; i <= n; ++i) h.Arte("punto", {x0 + i * paso - punto / 2, y0 + j * paso - punto / 2, punto, punto});
}

int Main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const Color papel = Color::FromRgb(0xF4F1EA), pizarra = Color::FromRgb(0x1E2433);

  {  // Skins: one row each; the right half is the left half in greyscale.
    const auto& skins = SkinsArteJuego();
    const int fila = 120, w = 760;
    Hoja h(2 * w, fila * static_cast<int>(skins.size()) + 20);
    h.Fondo(pizarra);
    h.Rectangulo({10, 10, w - 20.f, fila * skins.size() + 0.f}, papel);
    for (std::size_t k = 0; k < skins.size(); ++k) {
      const float y = 20 + fila * static_cast<float>(k);
      const std::string& s = skins[k];
      h.Arte("cara-" + s, {20, y, 100, 100});
      h.Arte("cara-" + s, {130, y + 36, 64, 64});
      h.Arte("cara-" + s, {204, y + 68, 32, 32});
      h.Arte("barra-" + s, {250, y + 10, 220, 26});
      h.Arte("barra-" + s, {250, y + 50, 110, 13});
      h.Arte("barra-" + s, {250, y + 80, 40, 6});
      h.Arte("barra-" + s, {380, y + 50, 60, 8});
      h.Arte("barra-" + s, {480, y + 4, 20, 96});       // a tall rectangle
      h.Arte("barra-" + s, {470, y + 43, 96, 20}, 90);  // turned a quarter
      h.Arte("barra-" + s, {560, y + 43, 96, 20}, 30);  // turned freely
      // Three boxes in a row as on the board.
      for (int i = 0; i < 3; ++i) h.Arte("cara-" + s, {660 + i * 30.f, y + 20, 26, 26});
    }
    if (!h.Guarda(dir / "skins.png", true)) return 1;
  }
  {  // Icons, buttons and panels: on slate white and gold, on paper ink and blue, large and small.
    Hoja h(1520, 900);
    h.Fondo(pizarra);
    h.Rectangulo({0, 320, 1520, 300}, papel);
    const Color tintes[] = {kBlanco, Color::FromRgb(0xF2B705), Color::FromRgb(0x2B2F3A), Color::FromRgb(0x0072B2)};
    int col = 0;
    for (const std::string& id : IdsArteJuego()) {
      if (id.rfind("cara-", 0) == 0 || id.rfind("barra-", 0) == 0 || id.rfind("retrato-", 0) == 0 || id == "tablero" ||
          id == "boton" || id == "panel")
        continue;
      const float x = 12 + col * 88.f;
      for (int t = 0; t < 4; ++t) {
        const float y = 12 + (t / 2) * 320.f + (t % 2) * 96.f;
        h.Arte(id, {x, y, 80, 80}, 0, tintes[t]);
      }
      h.Arte(id, {x, 210, 32, 32}, 0, tintes[0]);
      h.Arte(id, {x + 40, 210, 20, 20}, 0, tintes[1]);
      h.Arte(id, {x, 530, 32, 32}, 0, tintes[2]);
      h.Arte(id, {x + 40, 530, 20, 20}, 0, tintes[3]);
      ++col;
    }
    h.Arte("boton", {20, 640, 360, 110}, 0, Color::FromRgb(0xE69F00));
    h.Arte("boton", {400, 640, 200, 56}, 0, Color::FromRgb(0x56B4E9));
    h.Arte("boton", {620, 640, 70, 34}, 0, kBlanco);
    h.Arte("boton", {400, 720, 200, 56}, -8, Color::FromRgb(0x009E73));
    h.Arte("boton-redondo", {720, 640, 110, 110}, 0, Color::FromRgb(0xCC79A7));
    h.Arte("icono-ajustes", {747, 663, 56, 56}, 0, kBlanco);
    h.Arte("panel", {860, 640, 300, 240}, 0, Color::FromRgb(0x2E3648));
    h.Arte("panel", {1180, 640, 150, 120}, 0, papel);
    h.Arte("tablero", {1200, 790, 280, 90});
    h.Arte("cofre", {20, 770, 120, 120}, 0, Color::FromRgb(0xB8763A));
    h.Arte("cofre-abierto", {160, 770, 120, 120}, 0, Color::FromRgb(0xB8763A));
    h.Arte("moneda", {300, 790, 80, 80}, 0, Color::FromRgb(0xF2B705));
    h.Arte("estrella", {400, 790, 80, 80}, 0, Color::FromRgb(0xF2B705));
    h.Arte("estrella-vacia", {500, 790, 80, 80}, 0, Color::FromRgb(0xF2B705));
    h.Arte("candado", {600, 790, 80, 80}, 0, Color::FromRgb(0x9AA0A6));
    if (!h.Guarda(dir / "iconos.png")) return 1;
  }
  {  // The story's portraits, large on slate and small on paper.
    std::vector<std::string> retratos;
    for (const std::string& id : IdsArteJuego())
      if (id.rfind("retrato-", 0) == 0) retratos.push_back(id);
    Hoja h(20 + 220 * static_cast<int>(retratos.size()), 330);
    h.Fondo(pizarra);
    h.Rectangulo({0, 230, 20 + 220.f * retratos.size(), 100}, papel);
    for (std::size_t k = 0; k < retratos.size(); ++k) {
      h.Arte(retratos[k], {20 + 220.f * k, 10, 200, 200});
      h.Arte(retratos[k], {20 + 220.f * k, 248, 64, 64});
      h.Arte(retratos[k], {100 + 220.f * k, 264, 32, 32});
    }
    if (!h.Guarda(dir / "retratos.png")) return 1;
  }
  for (const auto& [n, ancho, alto] : {std::tuple{3, 1080, 1920}, std::tuple{15, 540, 960}, std::tuple{6, 540, 960}}) {
    Hoja h(ancho, alto);
    h.Fondo(pizarra);
    Tablero(h, ancho * 0.04f, alto * 0.25f, ancho * 0.92f, n);
    if (!h.Guarda(dir / ("tablero-" + std::to_string(n) + ".png"))) return 1;
  }
  return 0;
}

}  // namespace
}  // namespace puntos

int main(int argc, char** argv) { return puntos::Main(argc, argv); }
