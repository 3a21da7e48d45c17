/*
 * Checks a scrollbar's value, its change reports, its response to the pointer in four directions
 * and the anchors it gives its handle. The fixture puts one bar on a canvas and records reported
 * values in a list. Table rows share that bar, so its value carries from row to row unless reset.
 */
#include "platform/ui/Scrollbar.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

class ScrollbarTest : public UiTest {
 protected:
  ScrollbarTest() {
    bar.SetSize(0.2f);
    bar.onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  // References initialise in declaration order, so the canvas must come before the box on it, and
  // the box before its bar.
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Box("volume", canvas, {20, 100, 500, 40});
  Scrollbar& bar = object.AddComponent<Scrollbar>();
  std::vector<float> changes;
};

TEST_F(ScrollbarTest, ValueIsClampedAndReportedOnlyWhenItChanges) {
  // Each row starts from the value the last one left: 7 after 1.5 reports nothing because both
  // clamp to 1.
  const struct {
    bool notify;
    float set, value;
    std::vector<float> reported;
  } steps[] = {
      {true, 0.5f, 0.5f, {0.5f}}, {true, 0.5f, 0.5f, {}}, {true, 1.5f, 1, {1}}, {true, 7, 1, {}},
      {false, 0.2f, 0.2f, {}},    {true, 0.2f, 0.2f, {}}, {true, -1, 0, {0}},   {true, -3, 0, {}},
  };
  for (const auto& s : steps) {
    changes.clear();
    if (s.notify) {
      bar.SetValue(s.set);
    } else {
      bar.SetValueWithoutNotify(s.set);
    }
    EXPECT_FLOAT_EQ(bar.value(), s.value) << "set " << s.set;
    EXPECT_EQ(changes, s.reported) << "set " << s.set;
  }
}

TEST_F(ScrollbarTest, PressingAndDraggingPutTheHandleUnderThePointer) {
  // The handle is 0.2 of the bar (100 px of 500 along it), so its centre
  // travels over 400 px starting 50 px in.
  const struct {
    ScrollbarDirection direction;
    Rect rect;
    Vec2 press, drag, pastTheEnd;
    // Right to left, a drag to 370 is 300 px into the travel from 70: 1 - 300 / 400 = 0.25.
    float atPress, atDrag, atEnd;
  } cases[] = {
      {ScrollbarDirection::LeftToRight, {20, 100, 500, 40}, {70, 120}, {270, 125}, {900, 130}, 0, 0.5f, 1},
      {ScrollbarDirection::RightToLeft, {20, 100, 500, 40}, {70, 120}, {370, 125}, {900, 130}, 1, 0.25f, 0},
      {ScrollbarDirection::TopToBottom, {20, 100, 40, 500}, {40, 150}, {45, 350}, {40, 940}, 0, 0.5f, 1},
      {ScrollbarDirection::BottomToTop, {20, 100, 40, 500}, {40, 150}, {45, 350}, {40, 940}, 1, 0.5f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Apply(*object.GetComponent<RectTransform>(), At(c.rect));
    bar.SetDirection(c.direction);
    // From the second case on, the value left over equals the expected press value, so without
    // this reset a press that did nothing would pass.
    bar.SetValueWithoutNotify(0.5f);
    Press(c.press);
    EXPECT_FLOAT_EQ(bar.value(), c.atPress);
    Move(c.drag);
    EXPECT_FLOAT_EQ(bar.value(), c.atDrag);
    Move(c.pastTheEnd);
    EXPECT_FLOAT_EQ(bar.value(), c.atEnd);
    changes.clear();
    Move(c.pastTheEnd + Vec2{0, 5});  // still past the end: no change
    Release(c.pastTheEnd);
    EXPECT_TRUE(changes.empty());
  }
}

TEST_F(ScrollbarTest, ANonInteractableBarIgnoresThePointer) {
  bar.interactable = false;
  Press({70, 120});
  // An interactable bar would reach (400 - 70) / 400 = 0.825 here; the press alone aims at 0, the
  // value already held.
  Move({400, 120});
  Release({400, 120});
  EXPECT_FLOAT_EQ(bar.value(), 0);
  EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollbarTest, TheHandleSpansItsShareAtTheValue) {
  SceneObject& handle = Box("handle", object, {});
  bar.handleRect = handle.GetComponent<RectTransform>();
  // The lower anchor is value * (1 - size), with the value reversed for RightToLeft and
  // BottomToTop: 0.25 gives 0.75 * 0.8 = 0.6, and the size adds 0.2 for the upper one.
  const struct {
    ScrollbarDirection direction;
    float value;
    Vec2 anchorMin, anchorMax;
  } cases[] = {
      {ScrollbarDirection::LeftToRight, 0.5f, {0.4f, 0}, {0.6f, 1}},
      {ScrollbarDirection::LeftToRight, 1, {0.8f, 0}, {1, 1}},
      {ScrollbarDirection::RightToLeft, 0.25f, {0.6f, 0}, {0.8f, 1}},
      {ScrollbarDirection::TopToBottom, 0, {0, 0}, {1, 0.2f}},
      {ScrollbarDirection::BottomToTop, 0, {0, 0.8f}, {1, 1}},
  };
  for (const auto& c : cases) {
    bar.SetDirection(c.direction);
    bar.SetValue(c.value);
    const RectTransform& rt = *handle.GetComponent<RectTransform>();
    EXPECT_NEAR(rt.anchorMin.x, c.anchorMin.x, 1e-6) << c.value;
    EXPECT_NEAR(rt.anchorMin.y, c.anchorMin.y, 1e-6) << c.value;
    EXPECT_NEAR(rt.anchorMax.x, c.anchorMax.x, 1e-6) << c.value;
    EXPECT_NEAR(rt.anchorMax.y, c.anchorMax.y, 1e-6) << c.value;
  }
}

}  // namespace
}  // namespace puntos::testing
