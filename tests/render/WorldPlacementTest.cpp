/*
 * Checks the geometry that turns a world transform into a screen rectangle and an angle, without
 * painting anything. Each test sets transforms on a camera, a parent and its child, passes the
 * child to PlaceUnitQuad and compares centre, size and angle. The size is that of the unturned
 * rectangle, and the turn is reported separately.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/sdl/SdlWorldRenderer.h"

namespace puntos {
namespace {

// An orthographic camera of half height 5 at the origin on a 540 x 960
// screen: 96 pixels per world unit, the world origin at the screen's centre.
class WorldPlacementTest : public ::testing::Test {
 protected:
  WorldPlacementTest() { camera.orthographicSize = 5; }

  Engine engine;
  // References into the scene, which is why engine is declared before them.
  Camera& camera = engine.scene().CreateObject("camera").AddComponent<Camera>();
  SceneObject& parent = engine.scene().CreateObject("parent");
  SceneObject& object = engine.scene().CreateObject("object", &parent);
  const Vec2 screen{540, 960};
};

TEST_F(WorldPlacementTest, AUnitQuadFollowsTheWorldTransformDownTheHierarchy) {
  const struct {
    const char* label;
    Vec3 parentAt;
    float parentTurn;
    Vec3 at;
    float turn;
    Vec2 scale;
    Vec2 centre, size;
    float angle;
  } cases[] = {
      {"at the origin", {}, 0, {}, 0, {1, 1}, {270, 480}, {96, 96}, 0},
      {"moved and stretched (y up in the world, down on the screen)",
       {},
       0,
       {1, 2, 0},
       0,
       {2, 1},
       {366, 288},
       {192, 96},
       0},
      {"turned counter-clockwise in the world is clockwise negative on the screen",
       {},
       0,
       {},
       30,
       {1, 1},
       {270, 480},
       {96, 96},
       -30},
      {"a turned parent turns and carries the child", {0, 1, 0}, 90, {1, 0, 0}, 0, {3, 1}, {270, 288}, {288, 96}, -90},
  };
  // Each case sets the parent's position and turn and the child's whole transform, so nothing
  // carries over from the case before.
  for (const auto& c : cases) {
    parent.transform().localPosition = c.parentAt;
    parent.transform().localRotation = {0, 0, c.parentTurn};
    object.transform().localPosition = c.at;
    object.transform().localRotation = {0, 0, c.turn};
    object.transform().localScale = {c.scale.x, c.scale.y, 1};
    // In the last case the parent's quarter turn swings the child's offset (1, 0) to (0, 1). Added
    // to the parent's (0, 1) that is world (0, 2), so y = 480 - 2 x 96 = 288.
    const ScreenQuad q = PlaceUnitQuad(camera, object.transform(), screen);
    EXPECT_NEAR(q.rect.center().x, c.centre.x, 1e-3) << c.label;
    EXPECT_NEAR(q.rect.center().y, c.centre.y, 1e-3) << c.label;
    EXPECT_NEAR(q.rect.width, c.size.x, 1e-3) << c.label;
    EXPECT_NEAR(q.rect.height, c.size.y, 1e-3) << c.label;
    EXPECT_NEAR(q.angle, c.angle, 1e-3) << c.label;
  }
}

TEST_F(WorldPlacementTest, ACameraMovedOrZoomedMovesAndScalesTheQuad) {
  camera.transform().localPosition = {1, 1, -10};
  camera.orthographicSize = 2.5f;  // 192 pixels per unit
  // Same x and y as the camera, so the quad lands at the screen centre whatever the zoom.
  object.transform().localPosition = {1, 1, 0};
  const ScreenQuad q = PlaceUnitQuad(camera, object.transform(), screen);
  EXPECT_NEAR(q.rect.center().x, 270, 1e-3);
  EXPECT_NEAR(q.rect.center().y, 480, 1e-3);
  EXPECT_NEAR(q.rect.width, 192, 1e-3);
}

}  // namespace
}  // namespace puntos
