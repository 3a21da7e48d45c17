/*
 * Drives a text field through simulated touches, typing and key presses, and checks its focus,
 * text and events. The fixture's listeners record what the field reports in two lists, so the
 * tests can tell a change of text from the end of editing. Input is queued on the engine and takes
 * effect when a frame is stepped.
 */
#include "platform/ui/InputField.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() {
    field.onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
  }

  void Type(const std::string& text) {
    engine.input().Type(text);
    engine.Step();
  }
  // Steps once after the press and once after the release, so the two fall in different frames.
  void PressKey(Key key) {
    engine.input().KeyDown(key);
    engine.Step();
    engine.input().KeyUp(key);
    engine.Step();
  }

  // The order of these members matters: object is built under canvas, and field is added to
  // object.
  SceneObject& canvas = MakeCanvas();
  SceneObject& object = Box("email", canvas, {20, 200, 500, 60});
  InputField& field = object.AddComponent<InputField>();
  std::vector<std::string> changes;
  std::vector<std::string> ended;
  // The field covers x 20 to 520 and y 200 to 260, so this point is inside it and the next one, at
  // y 800, is below it.
  const Vec2 onField{100, 230};
  const Vec2 elsewhere{270, 800};
};

TEST_F(InputFieldTest, TakesTypingOnlyWhileFocused) {
  Type("lost");
  EXPECT_EQ(field.text(), "");
  Tap(onField);
  ASSERT_TRUE(field.isFocused());
  Type("ho");
  Type("lá");
  EXPECT_EQ(field.text(), "holá");
  PressKey(Key::Backspace);  // removes the two bytes of "á"
  EXPECT_EQ(field.text(), "hol");
  // The text typed before the tap left no entry here: without focus there is neither a change nor
  // a notification.
  EXPECT_EQ(changes, (std::vector<std::string>{"ho", "holá", "hol"}));
  EXPECT_TRUE(ended.empty());
}

TEST_F(InputFieldTest, ReturnEndsTheEditingOnce) {
  Tap(onField);
  Type("ana");
  PressKey(Key::Return);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ana"}));
  Type("x");
  // The field has already lost focus, so this second Return must not report another end of
  // editing.
  PressKey(Key::Return);
  EXPECT_EQ(field.text(), "ana");
  EXPECT_EQ(ended.size(), 1u);
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditingAPressOnItDoesNot) {
  Tap(onField);
  Press(onField);
  Release(onField);
  EXPECT_TRUE(field.isFocused());
  Type("ana");
  Press(elsewhere);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"ana"}));
  Release(elsewhere);
  Type("x");
  EXPECT_EQ(field.text(), "ana");

  // A tap elsewhere, pressed and released within one frame, ends it too.
  Tap(onField);
  ASSERT_TRUE(field.isFocused());
  Tap(elsewhere);
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
  field.interactable = false;
  Tap(onField);
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, TheLimitAndTheContentTypeFilterWhatIsTaken) {
  const struct {
    const char* label;
    InputContentType type;
    int limit;
    std::string typed;
    std::string text;
  } cases[] = {
      {"limit in characters", InputContentType::Standard, 3, "abcdef", "abc"},
      {"limit counts code points", InputContentType::Standard, 3, "ñandú", "ñan"},
      {"no limit", InputContentType::Standard, 0, "ñandú 🐦", "ñandú 🐦"},
      {"email takes address characters and one @", InputContentType::Email, 0, "a b@c@d.com ñ", "ab@cd.com"},
      {"email with a limit", InputContentType::Email, 4, "x y@z.es", "xy@z"},
      {"password takes anything", InputContentType::Password, 0, "p@s s", "p@s s"},
  };
  for (const auto& c : cases) {
    // The field is shared by all the cases, so the text left by the previous one is cleared first,
    // or it would count toward the next limit.
    field.SetTextWithoutNotify("");
    field.contentType = c.type;
    field.characterLimit = c.limit;
    field.Focus();
    Type(c.typed);
    EXPECT_EQ(field.text(), c.text) << c.label;
  }
  // Text set from code is cut to the limit as well.
  field.characterLimit = 4;
  field.SetText("toolong");
  EXPECT_EQ(field.text(), "tool");
}

TEST_F(InputFieldTest, APasswordShowsOneBulletPerCharacter) {
  SceneObject& shown = Element("shown", object, {});
  Text& label = shown.AddComponent<Text>();
  field.textComponent = label;
  field.contentType = InputContentType::Password;
  Tap(onField);
  Type("ñu<b>");
  EXPECT_EQ(field.text(), "ñu<b>");
  // Five bullets for five characters, although "ñ" takes two bytes; the tag-like "<b>" is counted
  // as three plain characters.
  EXPECT_EQ(field.displayText(), "•••••");
  EXPECT_EQ(label.text, "•••••");

  field.contentType = InputContentType::Standard;
  field.SetText("<color=#FF0000>a</color>");
  EXPECT_EQ(label.shownText(), "<color=#FF0000>a</color>");  // typed text is never markup
}

}  // namespace
}  // namespace puntos::testing
