// The camera components: distance by screen shape, the self-rendering camera
// and the tilt camera.

#include "Tavix/escena/AjustarCamaraPorProporcionDePantalla.h"
#include "Tavix/escena/CamaraMovimientoGiroscopioAcelerometro.h"
#include "Tavix/escena/CamaraPersonalizadaTavix.h"
#include "platform/physics/Accelerometer.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// The camera object is built by a member initialiser, so it exists before the test body and before
// the members of a derived fixture that add components to it.
class CamaraTest : public UiTest {
 protected:
  SceneObject& camara = [this]() -> SceneObject& {
    SceneObject& o = scene().CreateObject("camara");
    o.AddComponent<Camera>().orthographic = false;
    return o;
  }();
};

TEST_F(CamaraTest, TallScreensPutTheCameraFartherAway) {
  camara.AddComponent<AjustarCamaraPorProporcionDePantalla>();
  engine.Step();
  engine.Advance(0.5, 20);  // the checks fall at 1, 2, 3 ... s: between the cases
  // The cases turn on height divided by width. 1944 / 1080 is exactly 1.8 and keeps -25, while
  // 1945 / 1080 is about 1.8009 and gives -35. 960 / 540 is 1.78 and 1600 / 720 is 2.22; the
  // landscape and square screens lie far below the limit.
  const struct {
    float width, height, z;
  } cases[] = {
      {1080, 1944, -25},  // exactly 1.8: the base distance
      {1080, 1945, -35}, {540, 960, -25}, {720, 1600, -35}, {1920, 1080, -25}, {1000, 1000, -25},
  };
  for (const auto& c : cases) {
    engine.SetScreenSize({c.width, c.height});
    engine.Advance(1.0, 20);  // the check runs every second
    EXPECT_EQ(camara.transform().position().z, c.z) << c.width << " x " << c.height;
  }
}

TEST_F(CamaraTest, TheDistanceFollowsAResizeWithinASecond) {
  auto& ajuste = camara.AddComponent<AjustarCamaraPorProporcionDePantalla>();
  // The setting is a whole position, not just a depth: a tall screen takes its x and y as well,
  // and a wide one goes back to 0, 0, -25.
  ajuste.DistanciaDeCamara = {1, 2, -40};
  engine.SetScreenSize({720, 1600});
  engine.Step();
  engine.Advance(0.9, 20);
  EXPECT_EQ(camara.transform().position(), Vec3{}) << "the first check is 1 s after the start";
  // 0.9 + 0.2 s passes the check at 1 s. The last advance then ends near 2.1 s and passes the one
  // at 2 s.
  engine.Advance(0.2, 20);
  EXPECT_EQ(camara.transform().position(), (Vec3{1, 2, -40}));
  engine.SetScreenSize({1600, 720});
  engine.Advance(1, 20);
  EXPECT_EQ(camara.transform().position(), (Vec3{0, 0, -25}));
}

TEST_F(CamaraTest, TheSelfRenderingCameraDrawsAtItsOwnRate) {
  auto& propia = camara.AddComponent<CamaraPersonalizadaTavix>();
  std::vector<double> at;
  propia.renderizar = [&](Camera& c) {
    EXPECT_EQ(&c, camara.GetComponent<Camera>());
    at.push_back(engine.time());
  };
  engine.Step();
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at.front(), 0) << "the first render is at the start";
  // The count taken here leaves the start render out of the difference. At 60 frames a second a
  // render falls on every second frame, at 120 on every fourth; the tolerance of 1 covers a render
  // at the edge of the window.
  const long first = propia.renders();
  engine.Advance(1, 60);
  EXPECT_NEAR(static_cast<double>(propia.renders() - first), 30, 1) << "30 a second at 60 frames a second";
  const long before = propia.renders();
  engine.Advance(1, 120);
  EXPECT_NEAR(static_cast<double>(propia.renders() - before), 30, 1) << "and at 120";
  // The rate is changed while the camera runs and holds from then on without a restart.
  propia.TargetFPS = 10;
  const long before10 = propia.renders();
  engine.Advance(1, 60);
  EXPECT_NEAR(static_cast<double>(propia.renders() - before10), 10, 1);
}

class InclinacionTest : public CamaraTest {
 protected:
  // The component is already attached when this body runs, but it starts in the step. The rotation
  // must be set before that step, because the start takes it as RotacionInicial.
  InclinacionTest() {
    camara.transform().localRotation = {10, 20, 30};
    engine.Step();
  }
  void Tilt(Vec3 a, double seconds) {
    engine.Service<Accelerometer>().SetAcceleration(a);
    engine.Advance(seconds, 50);
  }
  CamaraMovimientoGiroscopioAcelerometro& giro =
      camara.AddComponentWith<CamaraMovimientoGiroscopioAcelerometro>([](auto& g) {
        g.RangoLibertad = {5, 3, 2};
        g.Velocidad = 10;
      });
};

TEST_F(InclinacionTest, AccelerationTurnsTheCameraWithinItsLimits) {
  EXPECT_EQ(giro.RotacionInicial, (Vec3{10, 20, 30}));
  // Each step goes on from the offset the last one left. With Velocidad 10, 0.2 for 1 s adds 2; 1
  // for 1 s would make 12 and is cut to 5; -0.5 for 1 s takes 5 off again. Inside the dead zone,
  // or with no acceleration, the offset stays where it is.
  const struct {
    const char* step;
    Vec3 acceleration;
    double seconds;
    Vec3 extra;
  } steps[] = {
      {"y turns about x", {0, 0.2f, 0}, 1, {2, 0, 0}},
      {"up to the limit", {0, 1, 0}, 1, {5, 0, 0}},
      {"and back", {0, -0.5f, 0}, 1, {0, 0, 0}},
      {"x turns about y", {-1, 0, 0}, 0.2, {0, -2, 0}},
      {"clamped both ways", {-1, 0, 0}, 5, {0, -3, 0}},
      {"within the dead zone", {0.1f, -0.1f, 9}, 5, {0, -3, 0}},
      {"no sensor", {}, 1, {0, -3, 0}},
  };
  for (const auto& s : steps) {
    Tilt(s.acceleration, s.seconds);
    EXPECT_NEAR(giro.MovimientoExtra.x, s.extra.x, 1e-4f) << s.step;
    EXPECT_NEAR(giro.MovimientoExtra.y, s.extra.y, 1e-4f) << s.step;
    EXPECT_EQ(giro.MovimientoExtra.z, 0) << s.step;
    const Vec3 r = camara.transform().localRotation;
    EXPECT_NEAR(r.x, 10 + s.extra.x, 1e-4f) << s.step;
    EXPECT_NEAR(r.y, 20 + s.extra.y, 1e-4f) << s.step;
    EXPECT_EQ(r.z, 30) << s.step;
  }
}

TEST_F(InclinacionTest, ZeroFreedomNeverTurnsAndZTurnIsClamped) {
  giro.RangoLibertad = {};
  Tilt({1, 1, 0}, 2);
  EXPECT_EQ(camara.transform().localRotation, (Vec3{10, 20, 30}));
  giro.RangoLibertad = {5, 5, 2};
  // A z offset written from outside is cut to its limit of 2 within one 0.02 s frame, so the
  // rotation is 30 + 2.
  giro.MovimientoExtra.z = 7;
  Tilt({0, 1, 0}, 0.02);
  EXPECT_EQ(giro.MovimientoExtra.z, 2);
  EXPECT_NEAR(camara.transform().localRotation.z, 32, 1e-4f);
}

}  // namespace
}  // namespace puntos::testing
