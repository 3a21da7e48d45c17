// Matches played by the keyboard alone: Tab and Shift-Tab move a focus ring
// over the buttons and Enter presses the focused one; on the board the arrows
// move the highlighted line, Enter or Space draws it, and the board takes a key
// only where it would take a tap.
#include <algorithm>
#include <set>

#include "app/escena/CursorTeclado.h"
#include "app/escena/FocoBotones.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Teclado : public JuegoE2E {
 protected:
  void Tecla(Key k) {
    engine().input().KeyDown(k);
    Fotograma();
    engine().input().KeyUp(k);
    Fotograma();
  }
  void ShiftTab() {
    engine().input().KeyDown(Key::Shift);
    engine().input().KeyDown(Key::Tab);
    Fotograma();
    engine().input().KeyUp(Key::Tab);
    engine().input().KeyUp(Key::Shift);
    Fotograma();
  }
  CursorTeclado& Cursor() { return *e.juego->GetComponent<CursorTeclado>(); }
  FocoBotones& Foco() { return *Cursor().foco; }
  // Tabs to the button registered under `nombre` and presses it with Enter.
  void PulsarConTab(const std::string& nombre) {
    for (int k = 0; Foco().Enfocado() != &e.Boton(nombre); ++k) {
      ASSERT_LT(k, 40) << "Tab never reaches " << nombre;
      Tecla(Key::Tab);
    }
    Tecla(Key::Return);
  }
  // From the main menu to a local match of three seats on 4 x 4, by keys.
  void EmpezarTresAsientos() {
    PulsarConTab("Principal/Multijugador");
    ASSERT_TRUE(e.multijugador->activeInHierarchy());
    PulsarConTab("Multijugador/Jugadores3");
    PulsarConTab("Multijugador/Tamano4");
    ASSERT_EQ(Lado(), 4);
    ASSERT_EQ(tablero().LimiteJugadores(), 3);
  }
  std::optional<Linea> Resaltada() { return Cursor().Actual(); }
  // A line's place on the grid of half cells: row first, as the arrows read it.
  static std::pair<int, int> Sitio(const Linea& l) {
    return l.raya == Raya::LADO ? std::pair{2 * l.j, 2 * l.i + 1} : std::pair{2 * l.j + 1, 2 * l.i};
  }

  // Walks the highlight to `objetivo` with the arrows (up and down towards its
  // row, then left and right) and draws it with Enter or Space.
  void DibujarConTeclas(const Linea& objetivo, Key dibujar = Key::Return) {
    if (!Resaltada()) Tecla(Key::Right);
    bool soloFilas = false;
    for (int pasos = 0; Resaltada() != objetivo; ++pasos) {
      ASSERT_LT(pasos, 60) << "the highlight does not reach " << objetivo.i << "," << objetivo.j;
      ASSERT_TRUE(Resaltada());
      const auto [fila, columna] = Sitio(*Resaltada());
      const auto [filaObjetivo, columnaObjetivo] = Sitio(objetivo);
      if (!soloFilas && fila != filaObjetivo) {
        Tecla(fila < filaObjetivo ? Key::Up : Key::Down);
        const int nueva = Sitio(*Resaltada()).first;
        // Up and down may pass the row, or find nothing more that way: reading order then.
        soloFilas = nueva == fila || ((fila < filaObjetivo) != (nueva < filaObjetivo) && nueva != filaObjetivo);
      } else {
        Tecla(Sitio(*Resaltada()) < Sitio(objetivo) ? Key::Right : Key::Left);
      }
    }
    // The highlight is drawn over its line.
    const SceneObject& marca = *Cursor().marca.raiz;
    EXPECT_TRUE(marca.activeInHierarchy());
    const Vec3 en = marca.transform().position();
    const Vec2 centro = objetivo.EnMundo(tablero());
    EXPECT_NEAR(en.x, centro.x, 1e-3);
    EXPECT_NEAR(en.y, centro.y, 1e-3);
    Tecla(dibujar);
  }
};

TEST_F(Teclado, ArrowsMoveTheHighlightTheWayTheyPointOnTheScreen) {
  Abrir();
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Jugadores3");
  Tocar("Multijugador/Tamano4");
  ASSERT_EQ(Lado(), 4);
  EXPECT_FALSE(Cursor().marca.raiz->activeSelf()) << "no highlight before a key";
  Tecla(Key::Down);
  ASSERT_TRUE(Resaltada());
  EXPECT_TRUE(Cursor().marca.raiz->activeSelf());
  const auto pantalla = [&] { return PuntoDeLinea(*Resaltada()); };
  struct Caso {
    Key tecla;
    bool (*avanza)(Vec2 antes, Vec2 despues);
  };
  const Caso casos[] = {
      {Key::Up, [](Vec2 a, Vec2 d) { return d.y < a.y; }},
      {Key::Right, [](Vec2 a, Vec2 d) { return d.x > a.x && std::abs(d.y - a.y) < 1; }},
      {Key::Down, [](Vec2 a, Vec2 d) { return d.y > a.y; }},
      {Key::Left, [](Vec2 a, Vec2 d) { return d.x < a.x && std::abs(d.y - a.y) < 1; }},
  };
  for (const Caso& c : casos) {
    const Vec2 antes = pantalla();
    Tecla(c.tecla);
    EXPECT_TRUE(c.avanza(antes, pantalla())) << static_cast<int>(c.tecla) << ": from " << antes.x << "," << antes.y
                                             << " to " << pantalla().x << "," << pantalla().y;
  }
  EXPECT_EQ(LineasDibujadas(), 0) << "arrows draw nothing";
}

TEST_F(Teclado, ThreeSeatsPlayALocalMatchToTheEndByKeys) {
  Abrir();
  EmpezarTresAsientos();
  if (HasFatalFailure()) return;
  int lineas = 0;
  for (int fotogramas = 0; !e.finJuego->activeInHierarchy(); ++fotogramas) {
    ASSERT_LT(fotogramas, 5000) << "the match does not end";
    if (lineas == 24 || tablero().TurnoBloqueado) {
      Fotograma();
      continue;
    }
    const int turno = tablero().Turno();
    const Linea l = ElegirLinea();
    DibujarConTeclas(l, lineas % 2 ? Key::Space : Key::Return);
    if (HasFatalFailure()) return;
    ++lineas;
    ASSERT_TRUE(Dibujada(l));
    ASSERT_EQ(LineasDibujadas(), lineas);
    const auto& looks = l.raya == Raya::LADO ? Celda(l.i, l.j).VisualLado : Celda(l.i, l.j).VisualArriba;
    EXPECT_EQ(Encendidos(looks), std::vector<std::string>{tablero().VisualJugadorSeleccionada[turno]});
    // The highlight moved off the drawn line, onto a free one.
    if (lineas < 24) {
      EXPECT_TRUE(Resaltada() && !Dibujada(*Resaltada()));
    }
  }
  EXPECT_EQ(lineas, 24);
  EXPECT_EQ(tablero().PuntosJugador()[0] + tablero().PuntosJugador()[1] + tablero().PuntosJugador()[2], 9);
  // And back to the main menu from the end screen.
  PulsarConTab("Fin/Menu");
  EXPECT_TRUE(e.principal->activeInHierarchy());
}

TEST_F(Teclado, AMatchAgainstTheComputerPlayedByKeys) {
  Abrir();
  PulsarConTab("Principal/Arcade");
  PulsarConTab("Arcade/a4");
  ASSERT_EQ(Lado(), 4);
  int propias = 0;
  for (int fotogramas = 0; !e.finJuego->activeInHierarchy(); ++fotogramas) {
    ASSERT_LT(fotogramas, 20000) << "the match does not end";
    const puntos::Tablero& t = tablero();
    if (t.Turno() == 0 && !t.TurnoBloqueado && !t.GamePlayPause) {
      DibujarConTeclas(ElegirLinea());
      if (HasFatalFailure()) return;
      ++propias;
    } else if (t.Turno() == 1 && Resaltada()) {
      // Enter in the computer's turn draws nothing for the player: the line
      // is free still, or the computer's own.
      const Linea resaltada = *Resaltada();
      Tecla(Key::Return);
      if (Dibujada(resaltada)) {
        const auto& looks = resaltada.raya == Raya::LADO ? Celda(resaltada.i, resaltada.j).VisualLado
                                                         : Celda(resaltada.i, resaltada.j).VisualArriba;
        EXPECT_EQ(Encendidos(looks), std::vector<std::string>{t.VisualJugadorSeleccionada[1]});
      }
    } else {
      Fotograma();
    }
  }
  EXPECT_GT(propias, 0);
  EXPECT_EQ(tablero().PuntosJugador()[0] + tablero().PuntosJugador()[1], 9);
}

TEST_F(Teclado, KeysLeaveTheBoardAloneUnderThePauseMenuAndEscapeStillGoesBack) {
  Abrir();
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Jugadores3");
  Tocar("Multijugador/Tamano4");
  Tecla(Key::Right);
  ASSERT_TRUE(Resaltada());
  const Linea antes = *Resaltada();
  Tecla(Key::Escape);
  ASSERT_TRUE(e.pausa->activeInHierarchy());
  for (const Key k : {Key::Right, Key::Up, Key::Return, Key::Space}) Tecla(k);
  EXPECT_EQ(Resaltada(), antes);
  EXPECT_EQ(LineasDibujadas(), 0);
  Tecla(Key::Escape);
  ASSERT_FALSE(e.pausa->activeInHierarchy());
  Tecla(Key::Return);
  EXPECT_TRUE(Dibujada(antes));
  EXPECT_EQ(LineasDibujadas(), 1);
}

TEST_F(Teclado, TabAndShiftTabWalkTheButtonsAPlayerCouldTap) {
  Abrir();
  EXPECT_EQ(Foco().Enfocado(), nullptr) << "no ring before a key";
  Tecla(Key::Tab);
  Button* primero = Foco().Enfocado();
  ASSERT_NE(primero, nullptr);
  // The ring is drawn around the focused button.
  const SceneObject& anillo = *Foco().anillo;
  EXPECT_TRUE(anillo.activeInHierarchy());
  EXPECT_EQ(anillo.parent(), &primero->owner());
  // Every button on the menu once, each one a tap could reach, then round again.
  std::vector<Button*> vistos{primero};
  for (Tecla(Key::Tab); Foco().Enfocado() != primero; Tecla(Key::Tab)) {
    ASSERT_LT(vistos.size(), 40u);
    Button* b = Foco().Enfocado();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), b), 0) << b->owner().name() << " twice";
    vistos.push_back(b);
  }
  EXPECT_GE(vistos.size(), 3u);
  const std::set<Button*> alcance(vistos.begin(), vistos.end());
  for (const auto& [nombre, boton] : e.botones) {
    if (Visible(nombre)) EXPECT_TRUE(alcance.contains(boton.Get())) << nombre << " is never focused";
    else EXPECT_FALSE(alcance.contains(boton.Get())) << nombre << " is focused out of reach";
  }
  // Shift-Tab walks back.
  ShiftTab();
  EXPECT_EQ(Foco().Enfocado(), vistos.back());
  ShiftTab();
  EXPECT_EQ(Foco().Enfocado(), vistos[vistos.size() - 2]);
}

TEST_F(Teclado, EnterPressesTheFocusedButtonNotTheBoardsLine) {
  Abrir();
  EmpezarTresAsientos();
  if (HasFatalFailure()) return;
  Tecla(Key::Right);
  ASSERT_TRUE(Resaltada());
  const Linea resaltada = *Resaltada();
  // Tab into the match's own buttons: Enter is theirs.
  PulsarConTab("Marcador/Menu");
  EXPECT_TRUE(e.pausa->activeInHierarchy());
  EXPECT_EQ(LineasDibujadas(), 0);
  Tecla(Key::Escape);
  ASSERT_FALSE(e.pausa->activeInHierarchy());
  // An arrow gives the keys back to the board.
  Tecla(Key::Tab);
  ASSERT_NE(Foco().Enfocado(), nullptr);
  Tecla(Key::Left);
  EXPECT_EQ(Foco().Enfocado(), nullptr);
  EXPECT_FALSE(Foco().anillo->activeSelf());
  Tecla(Key::Right);
  EXPECT_EQ(Resaltada(), resaltada);
  Tecla(Key::Return);
  EXPECT_TRUE(Dibujada(resaltada));
}

}  // namespace
}  // namespace puntos::testing
