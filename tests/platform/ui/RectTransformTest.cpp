/*
 * Checks how anchors, offsets, the pivot and the canvas scale turn into screen rectangles.
 * Elements are built under a canvas on a simulated screen, and their computed rectangles are
 * compared with figures worked out by hand. Anchors are fractions of the parent's rectangle, while
 * offsets are in reference pixels and are multiplied by the canvas scale. With no reference
 * resolution set, one reference pixel is one screen pixel.
 */
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

using RectTransformTest = UiTest;

// Rectangles are compared to a hundredth of a pixel.
void ExpectNear(const Rect& got, const Rect& want, const std::string& label) {
  // Adds the label to a failure of the four checks below, which would otherwise not tell which
  // case they belong to.
  SCOPED_TRACE(label);
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.width, want.width, 0.01f);
  EXPECT_NEAR(got.height, want.height, 0.01f);
}

struct LayoutCase {
  const char* label;
  Vec2 screen;
  Vec2 reference;  // the canvas's reference resolution
  Layout panel;    // under the canvas
  Layout child;    // under the panel
  Rect panelRect;
  Rect childRect;
};

// The order is minimum anchor, maximum anchor, minimum offset, maximum offset. On a 540 x 960
// screen this gives 10, 20 and a size of 520 x 920.
const Layout kInset{{0, 0}, {1, 1}, {10, 20}, {-10, -20}};
const Layout kFill{};
const Layout kCentred100x50{{0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -25}, {50, 25}};

// With the reference halved, the inset panel is 5, 10, 530 x 940 and its centre is 270, 480; the
// 100 x 50 child becomes 50 x 25 and starts at 245, 467.5. In the wide window the scale is 1440 /
// 1080, so 300 x 150 becomes 400 x 200.
const LayoutCase kLayouts[] = {
    {"stretched child fills its inset parent", {540, 960}, {}, kInset, kFill, {10, 20, 520, 920}, {10, 20, 520, 920}},
    {"fixed size centred in the parent",
     {540, 960},
     {},
     kInset,
     kCentred100x50,
     {10, 20, 520, 920},
     {220, 455, 100, 50}},
    {"pinned to the parent's top-right corner",
     {540, 960},
     {},
     kInset,
     {{1, 0}, {1, 0}, {-110, 10}, {-10, 60}},
     {10, 20, 520, 920},
     {420, 30, 100, 50}},
    {"strip along the parent's bottom edge",
     {540, 960},
     {},
     kInset,
     {{0, 1}, {1, 1}, {0, -100}, {0, 0}},
     {10, 20, 520, 920},
     {10, 840, 520, 100}},
    {"anchors spanning part of the parent",
     {540, 960},
     {},
     kInset,
     {{0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}},
     {10, 20, 520, 920},
     {140, 20, 260, 460}},
    {"reference pixels halved on a half-size screen",
     {540, 960},
     {1080, 1920},
     kInset,
     kCentred100x50,
     {5, 10, 530, 940},
     {245, 467.5f, 50, 25}},
    {"reference pixels follow the width of a wide window",
     {1440, 960},
     {1080, 1920},
     kFill,
     {{1, 1}, {1, 1}, {-300, -150}, {0, 0}},
     {0, 0, 1440, 960},
     {1040, 760, 400, 200}},
    {"anchors follow the screen, not the reference",
     {540, 960},
     {1080, 1920},
     kFill,
     {{0, 0.5f}, {1, 0.5f}, {0, 0}, {0, 100}},
     {0, 0, 540, 960},
     {0, 480, 540, 50}},
};

TEST_F(RectTransformTest, AnchorsAndOffsetsLayOutNestedRectangles) {
  for (const LayoutCase& c : kLayouts) {
    // Removes the previous case's canvas and elements before new ones are made under the same
    // names.
    scene().Clear();
    engine.SetScreenSize(c.screen);
    SceneObject& canvas = MakeCanvas();
    canvas.GetComponent<Canvas>()->referenceResolution = c.reference;
    SceneObject& panel = Element("panel", canvas, c.panel);
    SceneObject& child = Element("child", panel, c.child);
    ExpectNear(panel.GetComponent<RectTransform>()->rect(), c.panelRect, std::string(c.label) + " (panel)");
    ExpectNear(child.GetComponent<RectTransform>()->rect(), c.childRect, c.label);
  }
}

TEST_F(RectTransformTest, RootCanvasIsTheScreenWhateverItsOwnSettings) {
  SceneObject& canvas = MakeCanvas();
  // These anchors would make an ordinary element 100 x 50; the root canvas still has to report the
  // whole screen.
  Apply(*canvas.GetComponent<RectTransform>(), kCentred100x50);
  SceneObject& panel = Element("panel", canvas, kInset);
  ExpectNear(canvas.GetComponent<RectTransform>()->rect(), {0, 0, 540, 960}, "canvas");

  // Rectangles are computed on each call, so a resized window moves the UI.
  engine.SetScreenSize({800, 600});
  ExpectNear(panel.GetComponent<RectTransform>()->rect(), {10, 20, 780, 560}, "panel after resize");
}

TEST_F(RectTransformTest, ObjectsWithoutRectTransformInBetweenAreSkipped) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& panel = Element("panel", canvas, kInset);
  SceneObject& group = scene().CreateObject("group", &panel);
  SceneObject& child = Element("child", group, kCentred100x50);
  // The plain object has no rectangle, so the child is centred in the panel, whose centre is 270,
  // 480.
  ExpectNear(child.GetComponent<RectTransform>()->rect(), {220, 455, 100, 50}, "child of a plain object");

  // A nested Canvas is an element like any other, not the screen again.
  panel.AddComponent<Canvas>();
  ExpectNear(panel.GetComponent<RectTransform>()->rect(), {10, 20, 520, 920}, "nested canvas");
}

TEST_F(RectTransformTest, ResizingKeepsThePivotInPlace) {
  SceneObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->referenceResolution = {1080, 1920};  // scale 0.5
  RectTransform& rt = *Element("corner", canvas, {{1, 0}, {1, 0}, {-100, 0}, {0, 50}}).GetComponent<RectTransform>();
  rt.pivot = {1, 0};  // top-right corner

  // The right and top edges stay at 540 and 0, and the 200 x 80 size is halved to 100 x 40, so x
  // becomes 540 - 100 = 440.
  rt.SetSizeDelta({200, 80});
  ExpectNear(rt.rect(), {440, 0, 100, 40}, "grown from the top-right corner");
  EXPECT_EQ(rt.sizeDelta(), (Vec2{200, 80}));

  rt.pivot = {0.5f, 0.5f};
  // Read after the pivot changes, so the old and new positions refer to the same pivot. The move
  // of -20, 40 is halved to -10, 20 on screen.
  const Vec2 before = rt.anchoredPosition();
  rt.SetAnchoredPosition(before + Vec2{-20, 40});
  ExpectNear(rt.rect(), {430, 20, 100, 40}, "moved by reference pixels");
  EXPECT_EQ(rt.sizeDelta(), (Vec2{200, 80}));
}

}  // namespace
}  // namespace puntos::testing
