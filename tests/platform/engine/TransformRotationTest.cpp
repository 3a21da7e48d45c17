/*
 * Checks the rotation helpers of Transform against angles worked out by hand, in degrees and
 * counter-clockwise from the x axis. The checks are on world values, while the rotation is stored
 * relative to the parent.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace puntos {
namespace {

void ExpectNear(Vec2 a, Vec2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST(TransformRotationTest, LookAtFacesTheTargetUnderATurnedParent) {
  Engine engine;
  SceneObject& parent = engine.scene().CreateObject("parent");
  parent.transform().localRotation.z = 30;
  parent.transform().localPosition = {5, 5, 0};
  SceneObject& o = engine.scene().CreateObject("o", &parent);
  struct Case {
    Vec2 target;
    float worldAngle;
  };
  // The object sits on its parent at (5, 5), so the target (5, 10) lies straight up at 90 degrees.
  // The parent already adds 30, which leaves 60 for the local angle.
  for (const Case& c : {Case{{10, 5}, 0}, Case{{5, 10}, 90}, Case{{0, 5}, 180}, Case{{0, 0}, -135}}) {
    o.transform().LookAt(c.target);
    EXPECT_NEAR(o.transform().rotation(), c.worldAngle, 1e-3f) << c.target.x << "," << c.target.y;
    const Vec2 to = c.target - o.transform().position().xy();
    ExpectNear(o.transform().forward(), to * (1 / to.Length()));
  }
  // Its own position gives no direction: the rotation stays.
  o.transform().LookAt({5, 5});
  EXPECT_NEAR(o.transform().rotation(), -135, 1e-3f);
}

TEST(TransformRotationTest, RotateAddsDegreesAndRotateAroundCarriesThePosition) {
  Engine engine;
  Transform& t = engine.scene().CreateObject("o").transform();
  t.Rotate({0, 0, 15});
  t.Rotate({10, 0, 15});
  EXPECT_EQ(t.localRotation, (Vec3{10, 0, 30}));
  t.localPosition = {3, 1, 2};
  // The offset from the pivot, (2, 0), turns into (0, 2) and gives (1, 3). The object turns along
  // with it: 30 + 90 = 120.
  t.RotateAround({1, 1}, 90);
  ExpectNear(t.position().xy(), {1, 3});
  EXPECT_EQ(t.position().z, 2);
  EXPECT_NEAR(t.rotation(), 120, 1e-4f);
  ExpectNear(t.up(), RotateVector({0, 1}, 120));
}

}  // namespace
}  // namespace puntos
