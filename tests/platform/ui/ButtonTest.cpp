/*
 * Sends presses, moves and releases at screen points and checks which object receives them: the
 * button, its label, a background or the world behind the UI. The fixture nests a button in a
 * panel on a canvas and puts a collider over the whole screen behind them, with a log of the
 * presses that get through. Clicks are counted by a listener on the button. Tables of cases switch
 * off one thing at a time, so a failure points to the setting that caused it.
 */
#include <functional>

#include "platform/engine/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    // Counts the clicks of the original button only; a copy made later needs its own listener.
    button.onClick.AddListener([this] { ++clicks; });
    // A world object covering the whole screen behind the UI (without a
    // camera, world units are screen pixels).
    world.transform().localPosition = {270, 480, 0};
    world.AddComponent<BoxCollider2D>().size = {540, 960};
  }

  // The order of these members matters: each is built from the ones above it, canvas, then panel,
  // then the button's object.
  SceneObject& canvas = MakeCanvas();
  SceneObject& panel = Element("panel", canvas, {});
  SceneObject& buttonObject = Box("button", panel, {100, 100, 200, 80});
  Button& button = buttonObject.AddComponent<Button>();
  SceneObject& world = scene().CreateObject("world");
  PointerLog& worldLog = world.AddComponent<PointerLog>();
  int clicks = 0;

  // The button covers x from 100 to 300 and y from 100 to 180, so the first point lies inside and
  // the second well outside.
  const Vec2 onButton{150, 130};
  const Vec2 offButton{400, 600};
};

TEST_F(ButtonTest, ClicksOnlyWhenItAndEveryEnclosingGroupAreInteractable) {
  CanvasGroup& outer = canvas.AddComponent<CanvasGroup>();
  CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
  // The last case repeats the outer group that is not interactable, but with the group itself
  // disabled, and expects the click to come back.
  const struct {
    const char* label;
    bool button, outer, inner, outerEnabled;
    int clicks;
  } cases[] = {
      {"all interactable", true, true, true, true, 1},
      {"button not interactable", false, true, true, true, 0},
      {"outer group not interactable", true, false, true, true, 0},
      {"inner group not interactable", true, true, false, true, 0},
      {"a disabled group counts for nothing", true, false, true, false, 1},
  };
  for (const auto& c : cases) {
    // Each case sets all four switches, so nothing carries over from the one before.
    button.interactable = c.button;
    outer.interactable = c.outer;
    inner.interactable = c.inner;
    outer.SetEnabled(c.outerEnabled);
    clicks = 0;
    Tap(onButton);
    EXPECT_EQ(clicks, c.clicks) << c.label;
    // Interactable or not, the button keeps the touch from the world.
    EXPECT_EQ(worldLog.downs, 0) << c.label;
  }
}

TEST_F(ButtonTest, PressedFromPressToReleaseAndClickOnlyWhenReleasedOverIt) {
  Press(onButton);
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(clicks, 0);
  Release(onButton);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 1);

  // Sliding off before lifting is no click.
  Press(onButton);
  Move(offButton);
  // The release happens away from the button: it ends the press, but the count stays at 1 from the
  // first part.
  Release(offButton);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APressTakenWhileDisabledDoesNotClickOnceEnabled) {
  button.interactable = false;
  Press(onButton);
  EXPECT_FALSE(button.isPressed());
  // Enabled between press and release. The click depends on a press the button accepted, and this
  // one it did not.
  button.interactable = true;
  Release(onButton);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AClickOnTheLabelReachesTheButton) {
  SceneObject& label = Element("label", buttonObject, {});
  label.AddComponent<Text>("Jugar");
  // The label lies over the button and could take the press itself; its log must stay empty while
  // the button gets the click.
  PointerLog& labelLog = label.AddComponent<PointerLog>();
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(labelLog.downs, 0);
}

TEST_F(ButtonTest, TheWorldGetsThePressOnlyWhereNoUiCatchesIt) {
  SceneObject& background = Box("background", canvas, {0, 500, 540, 200});
  // Dereferenced unchecked: the test relies on Box giving its object an Image.
  Image& backgroundImage = *background.GetComponent<Image>();
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  const Vec2 onBackground{270, 600};
  const struct {
    const char* label;
    Vec2 at;
    std::function<void()> change;
    int worldDowns;
  } cases[] = {
      {"on the button", onButton, [] {}, 0},
      {"on a panel background without widget", onBackground, [] {}, 0},
      {"beside every UI element", {270, 900}, [] {}, 1},
      {"background not a raycast target", onBackground, [&] { backgroundImage.raycastTarget = false; }, 1},
      {"background graphic disabled", onBackground, [&] { backgroundImage.SetEnabled(false); }, 1},
      {"group lets raycasts through", onButton, [&] { group.blocksRaycasts = false; }, 1},
      {"canvas disabled", onButton, [&] { canvas.GetComponent<Canvas>()->SetEnabled(false); }, 1},
      {"button inactive", onButton, [&] { buttonObject.SetActive(false); }, 1},
  };
  // The changes act on shared objects, so every switch is put back before the next change is
  // applied. Without that, a canvas disabled in one case would also let through the press in the
  // next.
  for (const auto& c : cases) {
    backgroundImage.raycastTarget = true;
    backgroundImage.SetEnabled(true);
    group.blocksRaycasts = true;
    canvas.GetComponent<Canvas>()->SetEnabled(true);
    buttonObject.SetActive(true);
    c.change();
    worldLog.downs = 0;
    Tap(c.at);
    EXPECT_EQ(worldLog.downs, c.worldDowns) << c.label;
  }
  // One click in the whole table, from the first case. The other taps on the button's place pass
  // through it because the group, the canvas or the button is switched off.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ACopyCallsItsOwnListenersNotTheTemplates) {
  SceneObject& copy = scene().Instantiate(buttonObject, &panel);
  Button& copied = *copy.GetComponent<Button>();
  // Instantiate copies the button but not the listeners added to it at run time.
  EXPECT_EQ(copied.onClick.listenerCount(), 0u);
  int copyClicks = 0;
  copied.onClick.AddListener([&] { ++copyClicks; });
  Tap(onButton);  // the copy is later in the hierarchy, so on top
  // The copy lies exactly over the original, so a single tap shows both that the copy calls its
  // own listener and that the template's stays silent.
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace puntos::testing
