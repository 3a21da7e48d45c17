/*
 * Checks how touches, mouse moves and keys become callbacks on the objects under the pointer.
 * Input is queued on the engine's PointerInput and handled by the next Step, which finds the
 * collider under each position and calls the components beside it. Touchable writes those calls to
 * the journal. Most tests have no camera, so positions are plain pixels; one adds a camera to
 * check the mapping between screen and world.
 */
#include "platform/engine/Collider2D.h"
#include "platform/render/Camera.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// Writes every pointer callback it gets into the journal.
struct Touchable : ComponentOf<Touchable> {
  Touchable(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
  void OnPointerDown(const PointerEvent&) override { Note("Down"); }
  void OnPointerUp(const PointerEvent&) override { Note("Up"); }
  void OnPointerClick(const PointerEvent&) override { Note("Click"); }
  void OnPointerEnter(const PointerEvent&) override { Note("Enter"); }
  void OnPointerStay(const PointerEvent&) override { Note("Stay"); }
  void OnPointerExit(const PointerEvent&) override { Note("Exit"); }
  void OnBeginDrag(const PointerEvent&) override { Note("BeginDrag"); }
  void OnDrag(const PointerEvent&) override { Note("Drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("EndDrag"); }
  void Note(const std::string& what) { journal->push_back(label + "." + what); }
  Journal* journal;
  std::string label;
};

class PointerInputTest : public EngineTest {
 protected:
  // Without a camera, world units are screen pixels.
  SceneObject& Box(const std::string& name, Vec2 at, float size, float z = 0) {
    SceneObject& o = scene().CreateObject(name);
    o.transform().localPosition = {at.x, at.y, z};
    o.AddComponent<BoxCollider2D>().size = {size, size};
    o.AddComponent<Touchable>(&journal, name);
    return o;
  }
  // Leaves out one kind of event, mostly Stay, which repeats in each frame a pointer rests on an
  // object.
  Journal Without(const std::string& event) const {
    Journal out;
    for (const auto& e : journal)
      if (!e.ends_with("." + event)) out.push_back(e);
    return out;
  }
};

TEST_F(PointerInputTest, ATouchPressesAndClicksTheColliderUnderIt) {
  Box("line", {100, 100}, 20);
  engine.input().Tap({105, 95}, 1);
  engine.Step();
  // Press and release are both handled in one step. A lifted finger no longer hovers, so Exit
  // closes the list, and Stay never appears.
  EXPECT_EQ(journal, (Journal{"line.Enter", "line.Down", "line.Up", "line.Click", "line.Exit"}));

  journal.clear();
  engine.input().Tap({200, 200}, 1);
  engine.Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(PointerInputTest, TheColliderNearestTheCameraWinsAndInactiveOrDisabledOnesAreSkipped) {
  Box("back", {0, 0}, 50, 5);
  Box("front", {0, 0}, 50, -1);
  // A smaller z is nearer the camera. This box and the next would both beat the front one at -1 if
  // they were not skipped.
  SceneObject& hidden = Box("hidden", {0, 0}, 50, -5);
  hidden.SetActive(false);
  SceneObject& disabled = Box("disabled", {0, 0}, 50, -6);
  // Only the collider is disabled; the object and its Touchable stay on, so it is the collider's
  // own state that counts.
  disabled.GetComponent<BoxCollider2D>()->SetEnabled(false);
  engine.input().Press({0, 0}, 1);
  engine.Step();
  EXPECT_EQ(Without("Stay"), (Journal{"front.Enter", "front.Down"}));
}

TEST_F(PointerInputTest, TheMouseHoversEntersStaysAndExits) {
  Box("a", {0, 0}, 10);
  Box("b", {100, 0}, 10);
  engine.input().Move({1, 1});
  engine.Step();
  engine.Step();
  engine.input().Move({101, 0});
  engine.Step();
  engine.input().Move({300, 300});
  engine.Step();
  // A frame that enters an object also gives it a Stay, hence two for a over two frames. On moving
  // across, a is left before b is entered.
  EXPECT_EQ(journal, (Journal{"a.Enter", "a.Stay", "a.Stay", "a.Exit", "b.Enter", "b.Stay", "b.Exit"}));
}

TEST_F(PointerInputTest, DraggingPastTheThresholdGoesToThePressedObject) {
  Box("knob", {0, 0}, 10);
  engine.input().Press({0, 0});
  engine.input().Move({4, 0});   // under the threshold
  engine.input().Move({30, 0});  // leaves the knob, starts the drag
  engine.input().Move({40, 0});
  // All five inputs are handled in order within one step, so no intermediate position is lost.
  engine.input().Release({40, 0});
  engine.Step();
  // The drag stays with the knob after the pointer has left it. The moves to 30 and 40 give one
  // Drag each, EndDrag comes before Up, and there is no Click.
  EXPECT_EQ(Without("Stay"), (Journal{"knob.Enter", "knob.Down", "knob.Exit", "knob.BeginDrag", "knob.Drag",
                                      "knob.Drag", "knob.EndDrag", "knob.Up"}));
}

TEST_F(PointerInputTest, ReleasingElsewhereIsNoClick) {
  Box("a", {0, 0}, 10);
  Box("b", {50, 0}, 10);
  engine.input().Press({0, 0}, 1);
  engine.input().Release({50, 0}, 1);
  engine.Step();
  const Journal j = Without("Stay");
  // The release goes to the object that was pressed, not to the one under the finger; a click
  // needs both to be the same.
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.Up"), 1);
  EXPECT_EQ(std::count(j.begin(), j.end(), "a.Click"), 0);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b.Click"), 0);
}

TEST_F(PointerInputTest, WhatWasPressedGetsItsReleaseEvenWhenSwitchedOffMeanwhile) {
  SceneObject& knob = Box("knob", {0, 0}, 10);
  engine.input().Press({0, 0}, 1);
  engine.Step();
  knob.SetActive(false);
  engine.input().Release({0, 0}, 1);
  engine.Step();
  // Switched off, it is no longer under the finger: it is left, then released.
  EXPECT_EQ(Without("Stay"), (Journal{"knob.Enter", "knob.Down", "knob.Exit", "knob.Up"}));
}

TEST_F(PointerInputTest, TheCameraMapsScreenPixelsToTheWorld) {
  SceneObject& cam = scene().CreateObject("camera");
  cam.SetTag("MainCamera");
  cam.transform().localPosition = {0, 0, -10};
  auto& camera = cam.AddComponent<Camera>();
  camera.orthographicSize = 8;  // 16 units tall on a 540 x 960 screen
  SceneObject& o = scene().CreateObject("corner");
  // Half the height is 8 units, so half the width is 8 * 540 / 960 = 4.5, which puts this object
  // on the top-left corner of the view.
  o.transform().localPosition = {-4.5f, 8, 0};
  o.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
  o.AddComponent<Touchable>(&journal, "corner");
  // Top-left pixel is world (-4.5, 8).
  engine.input().Tap({0, 0}, 1);
  engine.Step();
  // The five are Enter, Down, Up, Click and Exit, as for a tap without a camera.
  EXPECT_EQ(Without("Stay").size(), 5u);
  const Vec2 back = camera.WorldToScreen({0, 0}, engine.screenSize());
  // The camera looks at the world origin, which therefore lands in the middle of the screen: 540 /
  // 2 and 960 / 2.
  EXPECT_NEAR(back.x, 270, 1e-3);
  EXPECT_NEAR(back.y, 480, 1e-3);

  camera.orthographic = false;
  camera.fieldOfView = 90;  // at distance 10: 10 units up and down
  // Half the angle is 45 degrees, and 10 * tan(45) is 10. The distance comes from the camera's z
  // of -10.
  EXPECT_NEAR(camera.HalfExtents(engine.screenSize()).y, 10, 1e-4);
}

TEST_F(PointerInputTest, TwoFingersArePressedAtOnceAndKeysLastOneFrame) {
  engine.input().Press({10, 10}, 1);
  engine.input().Press({20, 20}, 2);
  engine.input().KeyDown(Key::Escape);
  engine.Step();
  EXPECT_EQ(engine.input().pressedCount(), 2);
  EXPECT_TRUE(engine.input().GetKeyDown(Key::Escape));
  engine.input().Release({10, 10}, 1);
  engine.Step();
  EXPECT_EQ(engine.input().pressedCount(), 1);
  EXPECT_FALSE(engine.input().GetKeyDown(Key::Escape));
  // No key release was sent, so the key still counts as held; only its "went down" state ended
  // with the frame.
  EXPECT_TRUE(engine.input().GetKey(Key::Escape));
}

}  // namespace
}  // namespace puntos::testing
