/*
 * Drives a touch sensor that covers the screen and checks the messages it sends to another object.
 * Pointer events are queued on the engine's input and take effect in the next step, when the
 * sensor reads them and reports. Directions and the start of a press land as text in a shared log,
 * which the tests empty between stages, while zoom and offset values collect in the receiver's own
 * lists. One finger gives directions or, in delta mode, an offset from the press; two fingers give
 * zoom.
 */
#include "Tavix/sensores/SensorDraw.h"

#include "tests/tavix/sensores/SensoresFixture.h"

namespace puntos::testing {
namespace {

// A sensor over the whole 540 x 960 screen, reporting to a separate owner.
class SensorDrawTest : public ::testing::Test {
 protected:
  SensorDrawTest() {
    SceneObject& dueno = engine.scene().CreateObject("dueno");
    oyente = &dueno.AddComponent<Oyente>(&registro, "dueno");
    SceneObject& zona = ObjetoConCaja(engine.scene(), "zona", {270, 480}, {540, 960});
    sensor = &zona.AddComponent<SensorDraw>();
    sensor->Owner = dueno;
    engine.Step();
  }
  // Returns the log and empties it in place, so the receiver's pointer to it stays valid and the
  // next check sees just what came after.
  Registro Tomar() { return std::exchange(registro, {}); }

  Engine engine;
  Registro registro;
  Oyente* oyente = nullptr;
  SensorDraw* sensor = nullptr;
};

TEST_F(SensorDrawTest, ForceDragReportsTheDirectionsPastOnePercentOfTheScreen) {
  engine.input().dragThreshold = 1;  // let small moves count as drags
  // Each axis is judged alone, so (30, -30) gives two messages, and y grows downwards, so the
  // minus is up. (3, 4) is below both limits. The slow moves total 3, 6 and 9 px: the second
  // passes 5.4, and the three together give one message.
  struct Caso {
    const char* que;
    std::vector<Vec2> pasos;
    Registro esperado;
  };
  // 1 % of the screen: 5.4 px across, 9.6 px down.
  const std::vector<Caso> casos = {
      {"right", {{300, 480}}, {"dueno:OnClickRight"}},
      {"left", {{240, 480}}, {"dueno:OnClickLeft"}},
      {"down the screen", {{270, 500}}, {"dueno:OnClickDown"}},
      {"up and right", {{300, 450}}, {"dueno:OnClickRight", "dueno:OnClickUp"}},
      {"a small move is no direction", {{273, 484}}, {}},
      {"slow moves add up", {{273, 480}, {276, 480}, {279, 480}}, {"dueno:OnClickRight"}},
  };
  for (const Caso& c : casos) {
    engine.input().Press({270, 480}, 1);
    engine.Step();
    // Drops what the press itself sent, so that the moves alone are compared.
    Tomar();
    for (Vec2 p : c.pasos) {
      engine.input().Move(p, 1);
      engine.Step();
    }
    EXPECT_EQ(Tomar(), c.esperado) << c.que;
    engine.input().Release(c.pasos.back(), 1);
    engine.Step();
    EXPECT_FALSE(sensor->valid);
  }
}

TEST_F(SensorDrawTest, TwoFingersZoomEveryFrameAndBlockTheDirections) {
  engine.input().Press({200, 480}, 1);
  engine.input().Press({340, 480}, 2);
  engine.Step();
  Tomar();
  // Any zoom sent in the frame of the two presses is dropped. The fingers start 140 px apart and
  // each round adds 40, reported as old distance minus new, so spreading is negative. Closing from
  // 260 back to 140 gives 120.
  oyente->zoom.clear();
  for (int i = 1; i <= 3; ++i) {
    engine.input().Move({200.f - 20 * i, 480}, 1);
    engine.input().Move({340.f + 20 * i, 480}, 2);
    engine.Step();
  }
  EXPECT_EQ(oyente->zoom, (std::vector<float>{-40, -40, -40}));  // spreading
  EXPECT_TRUE(sensor->LookMoveOnZoom);
  // Each finger moved 20 px a frame, which would be a direction for a single finger.
  EXPECT_TRUE(Tomar().empty());
  engine.input().Move({200, 480}, 1);
  engine.input().Move({340, 480}, 2);
  engine.Step();
  EXPECT_FLOAT_EQ(oyente->zoom.back(), 120);  // closing in
  engine.input().Release({200, 480}, 1);
  engine.input().Release({340, 480}, 2);
  engine.Step();
  EXPECT_FALSE(sensor->LookMoveOnZoom);
  EXPECT_EQ(oyente->zoom.size(), 4u);
}

TEST_F(SensorDrawTest, DeltaModeReportsTheOffsetFromThePressUntilTheRelease) {
  sensor->DrawMode = SensorDraw::mode::delta;
  engine.input().Press({100, 100}, 1);
  engine.Step();
  EXPECT_EQ(Tomar(), Registro{"dueno:StartPosition"});
  engine.input().Move({40, 130}, 1);
  engine.Step();
  ASSERT_FALSE(oyente->deltas.empty());
  // The offset is the press point minus the current one: 100 - 40 = 60 and 100 - 130 = -30.
  EXPECT_EQ(oyente->deltas.back(), (Vec2{60, -30}));
  EXPECT_TRUE(Tomar().empty());  // no direction messages in this mode
  // A move released within the same frame still reports where it ended.
  engine.input().Move({30, 100}, 1);
  engine.input().Release({30, 100}, 1);
  engine.Step();
  EXPECT_EQ(oyente->deltas.back(), (Vec2{70, 0}));
  // After the release the frames go on, but no further offset may arrive.
  const std::size_t antes = oyente->deltas.size();
  engine.Advance(0.1);
  EXPECT_EQ(oyente->deltas.size(), antes);
  EXPECT_FALSE(sensor->SmoothDeltaDraw);
}

}  // namespace
}  // namespace puntos::testing
