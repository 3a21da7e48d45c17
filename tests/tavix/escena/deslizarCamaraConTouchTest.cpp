#include "Tavix/escena/deslizarCamaraConTouch.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"

namespace puntos {
namespace {

// Writes down the taps passed on.
class Toques final : public ComponentOf<Toques> {
 public:
  Toques() {
    receive("ToqueSinArrastre", &Toques::Toque);
    receive("CamaraMovida", &Toques::Movida);
  }
  void Toque(Vec2 p) { vistos.push_back(p); }
  void Movida() { ++movidas; }
  std::vector<Vec2> vistos;
  int movidas = 0;
};

// A 540 x 960 screen; the unzoomed camera shows 15.6 x 27.7 world units
// centred on the origin; the area to keep in view is the 15.2 square there,
// and the gesture area covers it.
class DeslizarCamaraTest : public ::testing::Test {
 protected:
  static constexpr float kBase = 7.8f * 960 / 540;
  static constexpr float kLibertad = 7.6f;

  DeslizarCamaraTest() {
    Scene& s = engine.scene();
    SceneObject& cam = s.CreateObject("cam");
    cam.transform().localPosition = {0, 0, -10};
    camara = &cam.AddComponent<Camera>();
    SceneObject& area = s.CreateObject("area");
    area.transform().localPosition = {0, 0, -1};
    area.AddComponent<BoxCollider2D>().size = {2 * kLibertad, 2 * kLibertad};
    SensorDraw& sensor = area.AddComponent<SensorDraw>();
    sensor.DrawMode = SensorDraw::mode::delta;
    sensor.Owner = cam;
    d = &cam.AddComponent<deslizarCamaraConTouch>();
    d->sensor = sensor;
    d->libertad = {kLibertad, kLibertad};
    toques = &cam.AddComponent<Toques>();
    d->FijarBase(kBase, {0, 0});
    Frame();
  }

  void Frame() { engine.Advance(1.0 / 60); }
  PointerInput& input() { return engine.input(); }
  Vec2 Mundo(Vec2 pantalla) const { return camara->ScreenToWorld(pantalla, engine.screenSize()); }

  // Two fingers go down at a and b, move to a2 and b2 in `pasos` frames, and lift.
  void Pellizco(Vec2 a, Vec2 b, Vec2 a2, Vec2 b2, int pasos = 4) {
    input().Press(a, 1);
    Frame();
    input().Press(b, 2);
    Frame();
    for (int i = 1; i <= pasos; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pasos);
      input().Move(a + (a2 - a) * t, 1);
      input().Move(b + (b2 - b) * t, 2);
      Frame();
    }
    input().Release(a2, 1);
    input().Release(b2, 2);
    Frame();
  }

  Engine engine;
  Camera* camara = nullptr;
  deslizarCamaraConTouch* d = nullptr;
  Toques* toques = nullptr;
};

TEST_F(DeslizarCamaraTest, APinchZoomsByTheRatioOfTheFingersDistancesAboutTheirMiddleAndIsNoTap) {
  const Vec2 bajoLosDedos = Mundo({200, 480});
  Pellizco({130, 480}, {270, 480}, {60, 480}, {340, 480});  // 140 px apart, then 280
  EXPECT_NEAR(d->zoom(), 2, 1e-3);
  EXPECT_NEAR(camara->orthographicSize, kBase / 2, 1e-3);
  EXPECT_LT(camara->transform().position().x, -0.5f) << "zoomed towards the fingers";
  const Vec2 ahora = Mundo({200, 480});
  EXPECT_NEAR(ahora.x, bajoLosDedos.x, 1e-3);
  EXPECT_NEAR(ahora.y, bajoLosDedos.y, 1e-3);
  EXPECT_TRUE(toques->vistos.empty());
  EXPECT_FALSE(d->toqueActivo);

  // Spreading much further stops at the largest zoom; closing in stops at the unzoomed view.
  Pellizco({250, 480}, {290, 480}, {50, 480}, {490, 480});
  EXPECT_FLOAT_EQ(d->zoom(), d->zoomMaximo);
  Pellizco({50, 480}, {490, 480}, {260, 480}, {280, 480});
  EXPECT_FLOAT_EQ(d->zoom(), 1);
  EXPECT_FLOAT_EQ(camara->orthographicSize, kBase);
  EXPECT_EQ(camara->transform().position().xy(), (Vec2{0, 0}));
}

TEST_F(DeslizarCamaraTest, ADragPastTheThresholdMovesTheViewWithTheFingerAndStopsAtTheArea) {
  Pellizco({200, 480}, {340, 480}, {130, 480}, {410, 480});
  ASSERT_NEAR(d->zoom(), 2, 1e-3);
  input().Press({270, 480}, 1);
  Frame();
  input().Move({278, 480}, 1);  // under the threshold (2.5 % of 540 px): nothing moves
  Frame();
  EXPECT_FALSE(d->arrastrando());
  EXPECT_NEAR(camara->transform().position().x, 0, 1e-4);
  input().Move({300, 470}, 1);
  Frame();
  ASSERT_TRUE(d->arrastrando()) << d->toqueActivo << " " << camara->transform().position().x;
  const Vec2 agarrado = Mundo({300, 470});
  input().Move({360, 430}, 1);
  Frame();
  const Vec2 bajoElDedo = Mundo({360, 430});
  EXPECT_NEAR(bajoElDedo.x, agarrado.x, 1e-3) << "the content follows the finger";
  EXPECT_NEAR(bajoElDedo.y, agarrado.y, 1e-3);

  // Far to the right and down: the view stops with its edges on the area's.
  input().Move({2000, 3000}, 1);
  Frame();
  const Vec2 c = camara->transform().position().xy();
  const float medioAncho = 7.8f / 2;
  EXPECT_NEAR(c.x, -(kLibertad - medioAncho), 1e-3);
  EXPECT_NEAR(c.y, kLibertad - kBase / 2, 1e-3);
  // Straight back, the view moves at once.
  input().Move({1900, 3000}, 1);
  Frame();
  EXPECT_GT(camara->transform().position().x, c.x);
  input().Release({1900, 3000}, 1);
  Frame();
  EXPECT_TRUE(toques->vistos.empty()) << "a drag is no tap";
}

TEST_F(DeslizarCamaraTest, TapsPassOnAtOnceUnzoomedAndAfterTheDoubleTapWaitWhenZoomed) {
  struct Caso {
    const char* que;
    bool zoom;
    std::vector<Vec2> movimientos;
    std::size_t alInstante;
    std::size_t despues;
  };
  const std::vector<Caso> casos = {
      {"unzoomed tap", false, {}, 1, 1},
      {"unzoomed, a small slip is still a tap", false, {{275, 484}}, 1, 1},
      {"unzoomed drag", false, {{300, 480}}, 0, 0},
      {"zoomed tap waits for a second one", true, {}, 0, 1},
      {"zoomed drag", true, {{300, 480}}, 0, 0},
  };
  for (const Caso& c : casos) {
    d->Reiniciar();
    if (c.zoom) d->Acercar(2, {270, 480});
    toques->vistos.clear();
    input().Press({270, 480}, 1);
    for (Vec2 m : c.movimientos) {
      Frame();
      input().Move(m, 1);
    }
    input().Release(c.movimientos.empty() ? Vec2{270, 480} : c.movimientos.back(), 1);
    Frame();
    EXPECT_EQ(toques->vistos.size(), c.alInstante) << c.que;
    engine.Advance(0.35);
    ASSERT_EQ(toques->vistos.size(), c.despues) << c.que;
    if (c.despues) {
      EXPECT_EQ(toques->vistos[0], (Vec2{270, 480})) << c.que << ": where it was pressed";
    }
  }
}

TEST_F(DeslizarCamaraTest, ADoubleTapWhileZoomedResetsTheViewAndDrawsNothing) {
  d->Acercar(2.5f, {100, 300});
  ASSERT_GT(d->zoom(), 2);
  input().Tap({300, 500}, 1);
  engine.Advance(0.15);
  input().Tap({310, 495}, 1);
  Frame();
  EXPECT_FLOAT_EQ(d->zoom(), 1);
  EXPECT_EQ(camara->transform().position().xy(), (Vec2{0, 0}));
  engine.Advance(0.5);
  EXPECT_TRUE(toques->vistos.empty());

  // Two quick taps far apart are two taps: the first passes when the second comes.
  d->Acercar(2, {270, 480});
  input().Tap({150, 400}, 1);
  engine.Advance(0.1);
  input().Tap({400, 600}, 1);
  Frame();
  EXPECT_EQ(toques->vistos, (std::vector<Vec2>{{150, 400}}));
  engine.Advance(0.35);
  EXPECT_EQ(toques->vistos, (std::vector<Vec2>{{150, 400}, {400, 600}}));
  EXPECT_FLOAT_EQ(d->zoom(), 2);
}

TEST_F(DeslizarCamaraTest, TheWheelZoomsAboutTheMouseOnlyOverTheArea) {
  const Vec2 raton{200, 420};
  const Vec2 antes = Mundo(raton);
  input().Wheel(raton, 2);
  Frame();
  EXPECT_NEAR(d->zoom(), d->pasoRueda * d->pasoRueda, 1e-4);
  const Vec2 despues = Mundo(raton);
  EXPECT_NEAR(despues.x, antes.x, 1e-3);
  EXPECT_NEAR(despues.y, antes.y, 1e-3);
  input().Wheel(raton, -10);
  Frame();
  EXPECT_FLOAT_EQ(d->zoom(), 1);

  input().Wheel({270, 20}, 3);  // above the area
  Frame();
  EXPECT_FLOAT_EQ(d->zoom(), 1);
}

TEST_F(DeslizarCamaraTest, AWindowBoundsTheLimitsTheDrawingAndTheTouches) {
  // A window of 400 x 400 pixels in the middle of the screen.
  const Rect ventana{70, 280, 400, 400};
  d->FijarBase(kBase, {0, 0}, ventana);
  EXPECT_EQ(camara->clipRect, Rect{}) << "unzoomed, nothing is cut";
  d->Acercar(2, {270, 480});
  EXPECT_EQ(camara->clipRect, ventana);
  // Dragged far: the window's edge, not the screen's, stops at the area's edge.
  input().Press({270, 480}, 1);
  Frame();
  for (int i = 1; i <= 6; ++i) {
    input().Move({270.f + 150 * static_cast<float>(i), 480}, 1);
    Frame();
  }
  input().Release({1170, 480}, 1);
  Frame();
  EXPECT_NEAR(Mundo(ventana.min()).x, -kLibertad, 1e-3);
  // A tap outside the window is nobody's.
  input().Tap({270, 150}, 1);
  engine.Advance(0.5);
  EXPECT_TRUE(toques->vistos.empty());
  input().Tap({270, 480}, 1);
  engine.Advance(0.5);
  EXPECT_EQ(toques->vistos.size(), 1u);
  d->Reiniciar();
  EXPECT_EQ(camara->clipRect, Rect{});
}

TEST_F(DeslizarCamaraTest, SwitchedOffItShowsTheUnzoomedViewAndIgnoresGestures) {
  d->Acercar(2, {270, 480});
  d->SetActivo(false);
  EXPECT_FLOAT_EQ(camara->orthographicSize, kBase);
  Pellizco({200, 480}, {340, 480}, {130, 480}, {410, 480});
  input().Wheel({270, 480}, 3);
  input().Tap({270, 480}, 1);
  Frame();
  EXPECT_FLOAT_EQ(d->zoom(), 1);
  EXPECT_TRUE(toques->vistos.empty());
  // A new base (a resized window) is followed, and is no player's activity.
  const int movidas = toques->movidas;
  d->FijarBase(10, {1, 2});
  EXPECT_FLOAT_EQ(camara->orthographicSize, 10);
  EXPECT_EQ(camara->transform().position().xy(), (Vec2{1, 2}));
  EXPECT_EQ(toques->movidas, movidas);
  d->SetActivo(true);
  d->Acercar(1.5f, {270, 480});
  EXPECT_EQ(toques->movidas, movidas + 1) << "a zoom is";
}

}  // namespace
}  // namespace puntos
