// Whole matches played by the keyboard alone under a real X server (Xvfb):
// key presses put into SDL's own event queue travel the backend's key mapping
// as a player's would. Tab walks the buttons and Enter presses the focused
// one, an arrow shows the highlighted line and moves it, Enter or Space draws
// it, Escape pauses and resumes. Run by CTest through xvfb-run; skipped
// without a display.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/EscenaJuego.h"
#include "app/LineaTablero.h"
#include "app/arte/ArteJuego.h"
#include "app/escena/CursorTeclado.h"
#include "app/escena/FocoBotones.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/Sdl2Backend.h"

namespace puntos {
namespace {

class PartidaConTeclado : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (run through xvfb-run)";
    setenv("SDL_RENDER_DRIVER", "software", 1);
    engine_ = std::make_unique<Engine>();
    engine_->logger().SetSink({});
    ConstruirEscenaJuego(engine_->scene(), {.semilla = 5});
    backend_ = Sdl2Backend::Create(engine_->logger(), {540, 960, "Puntos"});
    ASSERT_TRUE(backend_) << "no SDL window on this display";
    backend_->SetArt(std::make_unique<ArteJuego>());
    engine_->SetBackend(backend_.get());
    e_ = ReferenciasEscenaJuego(engine_->scene());
    engine_->Advance(0.5, 60);
  }
  void TearDown() override {
    if (engine_) engine_->SetBackend(nullptr);
  }

  void Fotograma() { engine_->Advance(1.0 / 60, 60); }
  // A key pressed and let go, as SDL reports it from the X server.
  void Tecla(SDL_Keycode k) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.state = SDL_PRESSED;
    ev.key.keysym.sym = k;
    SDL_PushEvent(&ev);
    Fotograma();
    ev.type = SDL_KEYUP;
    ev.key.state = SDL_RELEASED;
    SDL_PushEvent(&ev);
    Fotograma();
  }

  CursorTeclado& Cursor() { return *e_.juego->GetComponent<CursorTeclado>(); }
  Tablero& T() { return *e_.tablero; }

  // Tabs to the button registered under `nombre` and presses it with Enter.
  void PulsarConTab(const std::string& nombre) {
    Button* objetivo = &e_.Boton(nombre);
    for (int k = 0; Cursor().foco->Enfocado() != objetivo; ++k) {
      ASSERT_LT(k, 40) << "Tab never reaches " << nombre;
      Tecla(SDLK_TAB);
    }
    Tecla(SDLK_RETURN);
  }

  // A plain player: a line that closes a box, else one that hands no box
  // over, else the first free one.
  LineaTablero Elegir() {
    const std::vector<LineaTablero> libres = LineaTablero::Libres(T());
    for (const LineaTablero& l : libres)
      for (const Caja& c : l.Cajas(T()))
        if (LadosDibujados(T(), c.i, c.j) == 3) return l;
    for (const LineaTablero& l : libres) {
      bool segura = true;
      for (const Caja& c : l.Cajas(T())) segura = segura && LadosDibujados(T(), c.i, c.j) < 2;
      if (segura) return l;
    }
    return libres.front();
  }

  // Moves the highlight to `objetivo` with Left and Right (they walk the free
  // lines in reading order: rows top down, each left to right) and draws it.
  void Dibujar(const LineaTablero& objetivo, SDL_Keycode dibujar) {
    if (!Cursor().Actual()) Tecla(SDLK_DOWN);
    const auto sitio = [](const LineaTablero& l) {
      return l.raya == Raya::LADO ? std::pair{2 * l.j, 2 * l.i + 1} : std::pair{2 * l.j + 1, 2 * l.i};
    };
    for (int pasos = 0; Cursor().Actual() != objetivo; ++pasos) {
      ASSERT_LT(pasos, 80) << "the highlight does not reach " << objetivo.i << "," << objetivo.j;
      ASSERT_TRUE(Cursor().Actual());
      Tecla(sitio(*Cursor().Actual()) < sitio(objetivo) ? SDLK_RIGHT : SDLK_LEFT);
    }
    Tecla(dibujar);
    ASSERT_TRUE(objetivo.Dibujada(T())) << "Enter or Space did not draw the highlighted line";
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Sdl2Backend> backend_;
  EscenaJuego e_;
};

TEST_F(PartidaConTeclado, ThreeSeatsPlayALocalMatchToTheEndAndGoBackToTheMenu) {
  PulsarConTab("Principal/Multijugador");
  PulsarConTab("Multijugador/Jugadores3");
  PulsarConTab("Multijugador/Tamano4");
  ASSERT_EQ(T().x, 4);
  ASSERT_EQ(T().LimiteJugadores(), 3);
  int lineas = 0;
  std::vector<int> porAsiento(3, 0);
  for (int fotogramas = 0; !e_.finJuego->activeInHierarchy(); ++fotogramas) {
    ASSERT_LT(fotogramas, 6000) << "the match does not end";
    if (LineaTablero::Libres(T()).empty() || T().TurnoBloqueado) {
      Fotograma();
      continue;
    }
    ++porAsiento.at(T().Turno());
    Dibujar(Elegir(), lineas % 2 ? SDLK_SPACE : SDLK_RETURN);
    if (HasFatalFailure()) return;
    ++lineas;
  }
  EXPECT_EQ(lineas, 24);
  for (int k = 0; k < 3; ++k) EXPECT_GT(porAsiento[k], 0) << "seat " << k << " never played";
  EXPECT_EQ(T().PuntosJugador()[0] + T().PuntosJugador()[1] + T().PuntosJugador()[2], 9);
  PulsarConTab("Fin/Menu");
  EXPECT_TRUE(e_.principal->activeInHierarchy());
}

TEST_F(PartidaConTeclado, AMatchAgainstTheComputerPausedAndPlayedToTheEnd) {
  PulsarConTab("Principal/Arcade");
  PulsarConTab("Arcade/a4");
  ASSERT_EQ(T().x, 4);
  // Escape pauses the match and resumes it.
  Tecla(SDLK_ESCAPE);
  ASSERT_TRUE(e_.pausa->activeInHierarchy());
  Tecla(SDLK_ESCAPE);
  ASSERT_FALSE(e_.pausa->activeInHierarchy());
  int propias = 0;
  for (int fotogramas = 0; !e_.finJuego->activeInHierarchy(); ++fotogramas) {
    ASSERT_LT(fotogramas, 20000) << "the match does not end";
    if (T().Turno() == 0 && !T().TurnoBloqueado && !T().GamePlayPause && !LineaTablero::Libres(T()).empty()) {
      Dibujar(Elegir(), SDLK_RETURN);
      if (HasFatalFailure()) return;
      ++propias;
    } else {
      Fotograma();
    }
  }
  EXPECT_GT(propias, 2);
  EXPECT_TRUE(T().Modelo().Terminado());
  EXPECT_EQ(T().PuntosJugador()[0] + T().PuntosJugador()[1], 9);
}

}  // namespace
}  // namespace puntos
