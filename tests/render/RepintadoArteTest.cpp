// The game's art repainted in small regions by the frame cache shows the same
// pixels as a whole paint: the board card's stretched middle, its shadow,
// bars and dots are clipped to a region without losing or shifting pixels.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/arte/ArteJuego.h"
#include "platform/engine/Logger.h"
#include "platform/render/sdl/SdlFrameCache.h"
#include "platform/render/sdl/SdlPainter.h"

namespace puntos::testing {
namespace {

constexpr int kW = 540, kH = 720;
constexpr std::size_t kBoton = 1 + 14 * 14 + 20;  // the button's index in Tablero()

struct Lienzo {
  explicit Lienzo(SdlFonts& fonts)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface),
        renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer),
        text(std::make_unique<SdlTextCache>(*renderer, fonts)),
        painter(std::make_unique<SdlPainter>(*renderer, *text)) {
    painter->SetArt(std::make_unique<ArteJuego>());
  }
  ~Lienzo() {
    painter.reset();
    text.reset();
  }
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<SdlTextCache> text;
  std::unique_ptr<SdlPainter> painter;
};

DrawCommand Arte(const std::string& id, Rect r, Color c = {1, 1, 1, 1}, float angle = 0) {
  DrawCommand d;
  d.sprite = id;
  d.rect = r;
  d.color = c;
  d.angle = angle;
  return d;
}

// A 13 x 13 board as the match draws it: the card, dots, some bars.
DrawList Tablero() {
  DrawList list;
  list.commands.push_back(Arte("tablero", {30, 120, 480, 480}));
  for (int i = 0; i < 14; ++i)
    for (int j = 0; j < 14; ++j) list.commands.push_back(Arte("punto", {44.f + i * 34.5f, 134.f + j * 34.5f, 9, 9}));
  for (int k = 0; k < 10; ++k) {
    list.commands.push_back(Arte("barra-0", {52.f + k * 34.5f, 136.f + k * 34.5f, 27, 6}));
    list.commands.push_back(Arte("barra-1", {40.f + k * 34.5f, 180.f, 6, 27}));
  }
  list.commands.push_back(Arte("boton", {60, 20, 125, 90}));
  return list;
}

// The first pixel where the two surfaces differ by more than `tolerancia`
// in a channel, as "x,y", or "" when none does.
std::string PrimeraDiferencia(const SDL_Surface& a, const SDL_Surface& b, int tolerancia) {
  const auto* pa = static_cast<const Uint8*>(a.pixels);
  const auto* pb = static_cast<const Uint8*>(b.pixels);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x)
      for (int ch = 0; ch < 3; ++ch) {
        const int i = y * a.pitch + x * 4 + ch;
        if (std::abs(pa[i] - pb[i]) > tolerancia) return std::to_string(x) + "," + std::to_string(y);
      }
  return "";
}

TEST(RepintadoArteTest, RegionsOfTheBoardRepaintAsTheWholeFrame) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  {
    Logger logger;
    SdlFonts fonts{logger};
    Lienzo cacheado{fonts}, entero{fonts};
    SdlFrameCache cache(*cacheado.renderer, *cacheado.painter);
    DrawList list = Tablero();
    cache.Paint(list, false);

    struct Paso {
      const char* que;
      void (*cambio)(DrawList&);
    } pasos[] = {
        {"a glow fades over a bar in the card's middle",
         [](DrawList& l) {
           l.commands.push_back(Arte("brillo-linea", {223, 361, 40, 14}, {0.3f, 0.7f, 0.9f, 0.6f}));
         }},
        {"the glow fades on", [](DrawList& l) { l.commands.back().color.a = 0.4f; }},
        {"a narrow column of the card",
         [](DrawList& l) {
           l.commands.push_back(Arte("barra-1", {270, 125, 6, 470}));
         }},
        {"particles over the card's edge and its shadow",
         [](DrawList& l) {
           for (int k = 0; k < 8; ++k)
             l.commands.push_back(
                 Arte("", {24.f + k * 60, 590.f + (k % 3) * 6, 8, 8}, {0.9f, 0.6f, 0, 0.8f}, 20.f * k));
         }},
        {"a button grows",
         [](DrawList& l) {
           l.commands[kBoton].rect = {56, 16, 133, 98};
         }},
    };
    for (const Paso& p : pasos) {
      p.cambio(list);
      cache.Paint(list, false);
      ASSERT_FALSE(cache.lastReport().whole) << p.que;
      entero.painter->Paint(list);
      EXPECT_EQ(PrimeraDiferencia(*cacheado.surface, *entero.surface, 2), "") << p.que;
    }
  }
  TTF_Quit();
}

}  // namespace
}  // namespace puntos::testing
