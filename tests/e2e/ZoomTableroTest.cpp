// Zoom and pan of a large board by touch: two fingers pinch the 13 x 13
// board larger, a tap then draws the line under it through the zoomed view,
// a drag moves the view and draws nothing, a double tap resets the view; the
// small boards keep the plain press.
#include "Tavix/escena/deslizarCamaraConTouch.h"
#include "app/escena/AjusteCamaraTablero.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class ZoomTablero : public JuegoE2E {
 protected:
  void EmpezarArcade(int n) {
    Tocar("Principal/Arcade");
    Tocar("Arcade/a" + std::to_string(n));
    Fotograma();
    ASSERT_EQ(Lado(), n);
  }
  deslizarCamaraConTouch& Deslizar() { return *e.camara->owner().GetComponent<deslizarCamaraConTouch>(); }
  Vec2 Pantalla(Vec2 mundo) { return e.camara->WorldToScreen(mundo, engine().screenSize()); }
  // The player's turn with the board free to touch.
  void EsperarTurno() {
    for (int i = 0; i < 300 && (tablero().Turno() != 0 || tablero().TurnoBloqueado); ++i) Fotograma();
    ASSERT_EQ(tablero().Turno(), 0);
  }
  // A free line whose bar shows in the board's zone now.
  Linea LibreALaVista() {
    const Rect zona = e.camara->owner().GetComponent<AjusteCamaraTablero>()->zona->rect();
    for (const Linea& l : LineasLibres()) {
      const Vec2 p = PuntoDeLinea(l);
      if (zona.Contains(p) && Alcanza(p, l)) return l;
    }
    throw std::runtime_error("no free line in sight");
  }
  // Two fingers around `centro`, `desde` pixels apart, spread to `hasta`.
  void Pellizcar(Vec2 centro, float desde, float hasta) {
    engine().input().Press(centro - Vec2{desde / 2, 0}, 1);
    Fotograma();
    engine().input().Press(centro + Vec2{desde / 2, 0}, 2);
    Fotograma();
    for (int i = 1; i <= 6; ++i) {
      const float d = desde + (hasta - desde) * static_cast<float>(i) / 6;
      engine().input().Move(centro - Vec2{d / 2, 0}, 1);
      engine().input().Move(centro + Vec2{d / 2, 0}, 2);
      Fotograma();
    }
    engine().input().Release(centro - Vec2{hasta / 2, 0}, 1);
    engine().input().Release(centro + Vec2{hasta / 2, 0}, 2);
    Fotograma();
  }
};

TEST_F(ZoomTablero, PinchThenATapDrawsTheLineUnderItAndADoubleTapResetsTheView) {
  Abrir();
  EmpezarArcade(13);
  const float tamanoBase = e.camara->orthographicSize;
  const Vec2 centro = Pantalla({0, 0});
  // The line the player means, and where its bar is before the zoom.
  const Linea objetivo{8, 6, Raya::ARRIBA};
  const Vec2 antes = PuntoDeLinea(objetivo);

  Pellizcar(centro, 120, 300);
  EXPECT_NEAR(Deslizar().zoom(), 2.5f, 0.01f);
  EXPECT_NEAR(e.camara->orthographicSize, tamanoBase / 2.5f, 0.01f);
  EXPECT_EQ(LineasDibujadas(), 0) << "fingers on lines draw nothing while they pinch";

  // The bar has moved on the screen; a tap where it now is draws that line.
  const Vec2 ahora = PuntoDeLinea(objetivo);
  EXPECT_GT((ahora - antes).Length(), 50);
  ASSERT_TRUE(Alcanza(ahora, objetivo));
  engine().input().Tap(ahora, 1);
  Pasar(0.4);  // a zoomed tap waits to see whether a second one follows
  EXPECT_TRUE(Dibujada(objetivo));
  EXPECT_EQ(LineasDibujadas(), 1);

  // The computer answers; then a drag pans the view and draws nothing.
  Pasar(1);
  EsperarTurno();
  const int dibujadas = LineasDibujadas();
  const Vec2 camaraAntes = e.camara->transform().position().xy();
  const Vec2 desde = PuntoDeLinea(LibreALaVista());
  engine().input().Press(desde, 1);
  Fotograma();
  for (int i = 1; i <= 5; ++i) {
    engine().input().Move(desde + Vec2{16.f * static_cast<float>(i), 10.f * static_cast<float>(i)}, 1);
    Fotograma();
  }
  engine().input().Release(desde + Vec2{80, 50}, 1);
  Pasar(0.5);
  EXPECT_LT(e.camara->transform().position().x, camaraAntes.x) << "the board follows the finger to the right";
  EXPECT_EQ(LineasDibujadas(), dibujadas);
  EXPECT_EQ(tablero().Turno(), 0);

  // A double tap on a free line: the view resets, no line is drawn.
  const Vec2 doble = PuntoDeLinea(LibreALaVista());
  engine().input().Tap(doble, 1);
  Pasar(0.1);
  engine().input().Tap(doble + Vec2{4, 3}, 1);
  Pasar(0.5);
  EXPECT_FLOAT_EQ(Deslizar().zoom(), 1);
  EXPECT_NEAR(e.camara->orthographicSize, tamanoBase, 1e-4);
  EXPECT_EQ(LineasDibujadas(), dibujadas);

  // Unzoomed, a tap draws at once.
  const Linea siguiente = LineasLibres().front();
  TocarLinea(siguiente);
  EXPECT_TRUE(Dibujada(siguiente));
}

TEST_F(ZoomTablero, TheWheelZoomsLargeBoardsOnlyAndTheViewResetsWithTheNextBoard) {
  Abrir();
  EmpezarArcade(15);
  engine().input().Wheel(Pantalla({2, 2}), 3);
  Fotograma();
  EXPECT_GT(Deslizar().zoom(), 1.5f);
  // Zoomed and dragged as far as it goes into a corner, the board's card fills
  // the board's zone between the scores and the buttons.
  engine().input().Wheel(Pantalla({7, 7}), 10);
  Fotograma();
  const Rect zona = e.camara->owner().GetComponent<AjusteCamaraTablero>()->zona->rect();
  const Vec2 dedo = zona.center();
  engine().input().Press(dedo, 1);
  Fotograma();
  for (int i = 1; i <= 8; ++i) {
    engine().input().Move(dedo + Vec2{200.f * static_cast<float>(i), 300.f * static_cast<float>(i)}, 1);
    Fotograma();
  }
  engine().input().Release(dedo + Vec2{1600, 2400}, 1);
  Fotograma();
  const Vec2 arriba = e.camara->ScreenToWorld(zona.min(), engine().screenSize());
  const Vec2 abajo = e.camara->ScreenToWorld(zona.max(), engine().screenSize());
  EXPECT_NEAR(arriba.x, -7.6f, 1e-3f) << "pushed to the card's left edge";
  EXPECT_NEAR(arriba.y, 7.6f, 1e-3f) << "and to its top edge";
  EXPECT_LE(abajo.x, 7.6f + 1e-3f);
  EXPECT_GE(abajo.y, -7.6f - 1e-3f);

  // Back to the menu and a small board (its touch zones thick enough): the
  // view is the fitted one, no zoom.
  Tocar("Marcador/Menu");
  Tocar("Pausa/Menu");
  Tocar("Principal/Arcade");
  Tocar("Arcade/a5");
  EmpezarNueva();
  Fotograma();
  ASSERT_EQ(Lado(), 5);
  EXPECT_FLOAT_EQ(Deslizar().zoom(), 1);
  engine().input().Wheel(Pantalla({0, 0}), 3);
  Fotograma();
  EXPECT_FLOAT_EQ(Deslizar().zoom(), 1);
  // The plain press on a small board draws at once.
  const Linea l{0, 0, Raya::LADO};
  TocarLinea(l);
  EXPECT_TRUE(Dibujada(l));
}

}  // namespace
}  // namespace puntos::testing
