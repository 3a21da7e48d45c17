// The desktop game under a real X server (Xvfb): the game scene in an SDL
// window with the game's art, a 3 x 3 arcade match played to its end by mouse
// events put into SDL's own event queue (so they travel the backend's input
// mapping like a player's clicks), and the end screen captured from the
// window. Run by CTest through xvfb-run; skipped without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/LineaTablero.h"
#include "app/arte/ArteJuego.h"
#include "board/PuntoDatos.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/PngWriter.h"
#include "platform/render/sdl/Sdl2Backend.h"

namespace puntos {
namespace {

void Raton(Uint32 tipo, Vec2 punto) {
  SDL_Event e{};
  e.type = tipo;
  if (tipo == SDL_MOUSEMOTION) {
    e.motion.which = 0;
    e.motion.x = static_cast<Sint32>(punto.x);
    e.motion.y = static_cast<Sint32>(punto.y);
  } else {
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = tipo == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(punto.x);
    e.button.y = static_cast<Sint32>(punto.y);
  }
  SDL_PushEvent(&e);
}

TEST(PartidaConRaton, AThreeByThreeArcadeMatchPlayedWithTheMouseEndsOnADrawnEndScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
  setenv("SDL_RENDER_DRIVER", "software", 1);
  Engine engine;
  engine.logger().SetSink({});
  ConstruirEscenaJuego(engine.scene(), {.semilla = 3});
  auto backend = Sdl2Backend::Create(engine.logger(), {540, 960, "Puntos"});
  ASSERT_TRUE(backend) << "no SDL window on this display";
  backend->SetArt(std::make_unique<ArteJuego>());
  engine.SetBackend(backend.get());
  EscenaJuego escena = ReferenciasEscenaJuego(engine.scene());
  engine.Advance(0.5, 60);

  escena.controlador->OnClickCargarNivel("a3");
  engine.Advance(0.2, 60);
  Tablero& t = *escena.tablero;
  ASSERT_EQ(t.x, 3);

  int clics = 0;
  for (int frame = 0; frame < 60 * 60 && !escena.finJuego->activeInHierarchy(); ++frame) {
    const bool miTurno = t.Turno() == 0 && !t.EsperandoOponente && !t.TurnoBloqueado && !t.GamePlayPause;
    if (miTurno && frame % 10 == 0) {
      // The first free line, clicked in the middle of its bar.
      const std::vector<LineaTablero> libres = LineaTablero::Libres(t);
      if (!libres.empty()) {
        const Vec2 punto = libres.front().EnPantalla(t, *escena.camara, engine.screenSize());
        Raton(SDL_MOUSEMOTION, punto);
        Raton(SDL_MOUSEBUTTONDOWN, punto);
        Raton(SDL_MOUSEBUTTONUP, punto);
        ++clics;
      }
    }
    engine.Advance(1.0 / 60, 60);
  }
  ASSERT_TRUE(escena.finJuego->activeInHierarchy()) << "the match did not end";
  EXPECT_GE(clics, 2);
  EXPECT_TRUE(t.Modelo().Terminado());
  engine.Advance(1.5, 60);  // the stars fill

  const auto shot = backend->Capture(engine);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 540);
  // For a reviewer: PUNTOS_XVFB_SHOT=/tmp/fin.png keeps the picture.
  if (const char* archivo = std::getenv("PUNTOS_XVFB_SHOT")) {
    std::string error;
    EXPECT_TRUE(WritePng(archivo, *shot, error)) << error;
  }
  // Not blank: many colours, and much of the screen off the background.
  std::set<std::uint32_t> colores;
  const std::uint8_t* p0 = shot->pixels.data();
  int distintos = 0;
  for (std::size_t k = 0; k + 3 < shot->pixels.size(); k += 4) {
    const std::uint8_t* p = &shot->pixels[k];
    colores.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    if (std::abs(p[0] - p0[0]) + std::abs(p[1] - p0[1]) + std::abs(p[2] - p0[2]) > 30) ++distintos;
  }
  EXPECT_GT(colores.size(), 50u);
  EXPECT_GT(distintos, shot->width * shot->height / 20);
  engine.SetBackend(nullptr);
}

}  // namespace
}  // namespace puntos
