/*
 * Checks that a toggle flips on a tap or a setter call, and which of those changes reach its
 * listener. The fixture records each report in a list, which the tests compare with the flips they
 * caused.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

class ToggleTest : public UiTest {
 protected:
  ToggleTest() {
    toggle.onValueChanged.AddListener([this](bool on) { changes.push_back(on); });
  }
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Box("music", canvas, {100, 100, 80, 80});
  Toggle& toggle = object.AddComponent<Toggle>();
  std::vector<bool> changes;
  const Vec2 onToggle{140, 140};
};

TEST_F(ToggleTest, AClickFlipsItAndEveryFlipIsReported) {
  Tap(onToggle);
  EXPECT_TRUE(toggle.isOn());
  Tap(onToggle);
  EXPECT_FALSE(toggle.isOn());
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));

  // The group sits on the parent canvas, so the toggle must heed an ancestor's setting as well as
  // its own.
  canvas.AddComponent<CanvasGroup>().interactable = false;
  Tap(onToggle);
  EXPECT_FALSE(toggle.isOn());
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleTest, SettingFromCodeReportsOnlyRealChanges) {
  const struct {
    bool notify, value;
    std::vector<bool> reported;
  } steps[] = {
      {true, false, {}},     // already off
      {true, true, {true}},  // a change, reported
      {true, true, {}},      // the same again
      {false, false, {}},    // silent change
      {true, false, {}},     // already off after the silent change
      {true, true, {true}},
  };
  for (const auto& s : steps) {
    // Only the list is cleared; the toggle keeps its state, which the next row depends on.
    changes.clear();
    if (s.notify) {
      toggle.SetIsOn(s.value);
    } else {
      toggle.SetIsOnWithoutNotify(s.value);
    }
    EXPECT_EQ(toggle.isOn(), s.value);
    EXPECT_EQ(changes, s.reported);
  }
}

}  // namespace
}  // namespace puntos::testing
