// The frame-rate governor on the manual clock, and its read-out.

#include "Tavix/rendimiento/ConfiguracionRendimientoV1.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

class GobernadorTest : public UiTest {
 protected:
  GobernadorTest() { engine.Step(); }  // time 0: the governor starts

  // Frames at the current target rate, as the app's loop runs them, until `until`.
  void RunUntil(double until) {
    while (engine.time() < until - 1e-9) engine.Advance(1.0 / engine.targetFrameRate(), engine.targetFrameRate());
  }
  // The target rate at each listed time.
  std::vector<int> RatesAt(std::initializer_list<double> times) {
    std::vector<int> rates;
    for (double t : times) {
      RunUntil(t);
      rates.push_back(engine.targetFrameRate());
    }
    return rates;
  }

  SceneObject& tablero = scene().CreateObject("tablero");
  ConfiguracionRendimientoV1& gobernador = tablero.AddComponent<ConfiguracionRendimientoV1>();
};

TEST_F(GobernadorTest, WithoutTouchesItRunsFastForTheFirstSecondOnly) {
  EXPECT_EQ(engine.targetFrameRate(), 60);
  EXPECT_EQ(RatesAt({0.5, 0.98, 1.05, 10}), (std::vector<int>{60, 60, 14, 14}));
}

TEST_F(GobernadorTest, EachMaxFpsKeepsItFastUntilThreeSecondsAfterTheLast) {
  RunUntil(2);
  ASSERT_EQ(engine.targetFrameRate(), 14);
  tablero.SendMessage("MaxFPS");  // as the board does on a touch
  EXPECT_EQ(engine.targetFrameRate(), 60);
  EXPECT_EQ(RatesAt({4.9}), std::vector<int>{60});
  tablero.SendMessage("MaxFPS");  // at 4.9: extended to 7.9
  EXPECT_EQ(RatesAt({5.1, 7.85, 7.95, 12}), (std::vector<int>{60, 60, 14, 14}));
}

TEST_F(GobernadorTest, ABurstOfMaxFpsLeavesOnePendingFall) {
  const std::size_t before = engine.scheduler().pendingCalls();
  for (int i = 0; i < 10; ++i) gobernador.MaxFPS();
  EXPECT_EQ(engine.scheduler().pendingCalls(), before) << "the fall set at start was replaced, not added to";
  gobernador.DuracionMaxFPS = 0.5f;
  gobernador.MaxFPS();
  EXPECT_EQ(RatesAt({0.45, 0.55}), (std::vector<int>{60, 14}));
}

TEST_F(GobernadorTest, TheReadOutShowsTheFrameRateAndTheFramesOfTheLastSecond) {
  Text& etiqueta = scene().CreateObject("fps").AddComponent<Text>();
  gobernador.fps = etiqueta;
  engine.Advance(0.5, 60);
  EXPECT_EQ(etiqueta.text, "60|") << "no whole second counted yet";
  engine.Advance(2, 60);  // the first second also counted the frame at time 0
  EXPECT_EQ(etiqueta.text, "60|60");
  EXPECT_EQ(gobernador.cont2, 60);
  engine.Advance(2, 14);
  EXPECT_EQ(etiqueta.text, "14|14");

  const struct {
    double value;
    const char* text;
  } cases[] = {{0, ""}, {0.4, ""}, {59.6, "60"}, {14, "14"}, {123.2, "123"}};
  for (const auto& c : cases) EXPECT_EQ(ConfiguracionRendimientoV1::Formato(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace puntos::testing
