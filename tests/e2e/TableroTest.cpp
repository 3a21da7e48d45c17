// The board as the player touches it: every line of the smallest and the
// largest board is on screen, clear of the UI, and reached by a press along
// its bar and up to nearly a quarter of the spacing beside it.
// The zone is as long as the bar and half the spacing thick.
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

class Tablero : public JuegoE2E, public ::testing::WithParamInterface<int> {};

TEST_P(Tablero, EveryLineIsReachedAlongAndBesideItsBar) {
  const int n = GetParam();
  Abrir();
  Tocar("Principal/Multijugador");
  Tocar("Multijugador/Jugadores2");
  // The multiplayer sizes stop at 9; larger boards come from the arcade cards.
  if (n <= 9) {
    Tocar("Multijugador/Tamano" + std::to_string(n));
  } else {
    Tocar("Multijugador/Volver");
    Tocar("Principal/Arcade");
    Tocar("Arcade/a" + std::to_string(n));
  }
  Fotograma();
  ASSERT_EQ(Lado(), n);

  // The whole card is inside the screen's width.
  const Vec2 izquierda = e.camara->WorldToScreen({-7.6f, 0}, engine().screenSize());
  const Vec2 derecha = e.camara->WorldToScreen({7.6f, 0}, engine().screenSize());
  EXPECT_GE(izquierda.x, 0);
  EXPECT_LE(derecha.x, engine().screenSize().x);

  const float s = 14.f / static_cast<float>(n - 1);
  const Vec2 pantallaPorMundo{(derecha.x - izquierda.x) / 15.2f, (derecha.x - izquierda.x) / 15.2f};
  int lineas = 0;
  for (const Linea& l : LineasLibres()) {
    const Vec2 medio = PuntoDeLinea(l);
    EXPECT_TRUE(Alcanza(medio, l)) << l.i << "," << l.j;
    // Beside the bar, 0.22 of the spacing away (the zone is half a spacing
    // thick), and along it, most of the way to its end (the bar is the spacing
    // less a dot long).
    const float a = 0.22f * s * pantallaPorMundo.x, b = 0.4f * (s - 0.5f) * pantallaPorMundo.x;
    const bool lado = l.raya == Raya::LADO;
    for (Vec2 d : {Vec2{0, a}, Vec2{0, -a}, Vec2{b, 0}, Vec2{-b, 0}}) {
      const Vec2 desplazado = lado ? medio + d : medio + Vec2{d.y, d.x};
      EXPECT_TRUE(Alcanza(desplazado, l)) << l.i << "," << l.j << " offset " << d.x << "," << d.y;
    }
    ++lineas;
  }
  EXPECT_EQ(lineas, 2 * n * (n - 1));

  // The cells of the last column and row show no guide where no line can be.
  const Punto& esquina = Celda(n - 1, n - 1);
  for (const Ref<SceneObject>& holder : {esquina.Lado, esquina.Arriba})
    EXPECT_FALSE(holder->FindChild("Guia")->activeSelf());
  EXPECT_TRUE(Celda(0, 0).Lado->FindChild("Guia")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tamanos, Tablero, ::testing::Values(4, 9, 15), [](const auto& info) {
  return std::to_string(info.param) + "x" + std::to_string(info.param);
});

}  // namespace
}  // namespace puntos::testing
