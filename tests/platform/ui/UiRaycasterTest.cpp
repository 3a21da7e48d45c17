#include "platform/engine/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiRaycaster.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

using UiRaycasterTest = UiTest;

const Vec2 kOverlap{150, 150};

TEST_F(UiRaycasterTest, TopmostIsTheHigherSortOrderThenTheLaterInHierarchy) {
  const struct {
    const char* label;
    int firstCanvas, secondCanvas;
    const char* hit;
  } cases[] = {
      {"same sort order: the later canvas", 0, 0, "b"},
      {"first canvas sorted above", 1, 0, "a"},
      {"second canvas sorted above", 0, 1, "b"},
      {"negative orders compare too", -2, -3, "a"},
  };
  for (const auto& c : cases) {
    scene().Clear();
    SceneObject& first = MakeCanvas("first", c.firstCanvas);
    Box("a", first, {100, 100, 100, 100});
    SceneObject& second = MakeCanvas("second", c.secondCanvas);
    Box("b", second, {120, 120, 100, 100});
    SceneObject* hit = UiRaycaster::HitAt(engine, kOverlap);
    ASSERT_NE(hit, nullptr) << c.label;
    EXPECT_EQ(hit->name(), c.hit) << c.label;
  }
}

TEST_F(UiRaycasterTest, WithinACanvasLaterSiblingsAndNestedCanvasesDecide) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& back = Box("back", canvas, {100, 100, 100, 100});
  Box("child of back", back, {0, 0, 100, 100});
  Box("front", canvas, {100, 100, 100, 100});
  EXPECT_EQ(UiRaycaster::HitAt(engine, kOverlap)->name(), "front");

  // A nested canvas with a higher sort order lifts its subtree above later
  // siblings.
  back.AddComponent<Canvas>().sortOrder = 5;
  EXPECT_EQ(UiRaycaster::HitAt(engine, kOverlap)->name(), "child of back");

  // Outside every rectangle nothing is hit; the edge past the last pixel is
  // outside.
  EXPECT_EQ(UiRaycaster::HitAt(engine, {200, 150}), nullptr);
  EXPECT_EQ(UiRaycaster::HitAt(engine, {50, 50}), nullptr);
}

TEST_F(UiRaycasterTest, HitsBubbleUpToTheNearestEnabledWidget) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& row = Box("row", canvas, {0, 0, 540, 200});
  Button& rowButton = row.AddComponent<Button>();
  SceneObject& cell = Element("cell", row, {});
  SceneObject& icon = Box("icon", cell, {10, 10, 50, 50});
  Vec2 world;
  UiRaycaster raycaster;

  EXPECT_EQ(raycaster.Raycast(engine, {20, 20}, world), &row);
  // A widget on the way up takes it first; a disabled one passes it on.
  Button& cellButton = cell.AddComponent<Button>();
  EXPECT_EQ(raycaster.Raycast(engine, {20, 20}, world), &cell);
  cellButton.SetEnabled(false);
  EXPECT_EQ(raycaster.Raycast(engine, {20, 20}, world), &row);
  // Without any widget above, the hit object itself answers.
  rowButton.SetEnabled(false);
  EXPECT_EQ(raycaster.Raycast(engine, {20, 20}, world), &icon);
}

TEST_F(UiRaycasterTest, AGroupThatLetsRaycastsThroughUncoversWhatIsBelow) {
  SceneObject& canvas = MakeCanvas();
  Box("below", canvas, {100, 100, 100, 100});
  SceneObject& overlay = Box("overlay", canvas, {0, 0, 540, 960});
  Box("overlay child", overlay, {0, 0, 540, 960});
  CanvasGroup& outer = overlay.AddComponent<CanvasGroup>();
  EXPECT_EQ(UiRaycaster::HitAt(engine, kOverlap)->name(), "overlay child");
  outer.blocksRaycasts = false;
  EXPECT_EQ(UiRaycaster::HitAt(engine, kOverlap)->name(), "below");
}

// The UI's raycaster comes with the first Canvas, also one made after the world's
// colliders, and is asked before them.
TEST_F(UiRaycasterTest, AnElementOverAColliderTakesThePressAndTheColliderGetsTheRest) {
  SceneObject& world = scene().CreateObject("world");
  world.transform().localPosition = {150, 150, 0};  // no camera: pixels are world units
  world.AddComponent<BoxCollider2D>().size = {200, 200};
  PointerLog& below = world.AddComponent<PointerLog>();
  Tap({60, 60});
  EXPECT_EQ(below.clicks, 1) << "before any Canvas, the world takes every press";

  SceneObject& canvas = MakeCanvas();
  PointerLog& above = Box("over", canvas, {100, 100, 100, 100}).AddComponent<PointerLog>();
  Tap(kOverlap);
  Tap({60, 60});
  EXPECT_EQ(above.clicks, 1);
  EXPECT_EQ(below.clicks, 2);
}

}  // namespace
}  // namespace puntos::testing
