#pragma once
// A one-line text entry.
//
// A click gives it the focus (when it takes input, see Selectable). While
// focused, each frame's Update takes the keyboard: the typed text
// (PointerInput::typedText) is appended up to characterLimit characters
// (UTF-8 code points; 0 means no limit) and Backspace removes the last
// character. Return ends the editing; so does a press anywhere outside the
// field. Ending the editing drops the focus and fires onEndEdit(text).
// onValueChanged(text) fires on every change of the text, typed or set by
// SetText from code (SetTextWithoutNotify is silent); text set from code is cut
// to the limit too.
//
// Content types: Standard takes any text; Email takes only the characters of
// an address (ASCII letters, digits, ".!#$%&'*+-/=?^_`{|}~" and one "@");
// Password takes any text and shows one bullet per character in displayText().
//
// When textComponent is set, its text is kept equal to displayText(), with its
// rich text off, so that what the player types is shown as typed.

#include <string>

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace puntos {

enum class InputContentType { Standard, Password, Email };

class InputField final : public ComponentOf<InputField, Selectable> {
 public:
  InputField() = default;
  InputField(const InputField& other);

  int characterLimit = 0;
  InputContentType contentType = InputContentType::Standard;
  Ref<Text> textComponent;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // The text as shown: bullets for a password.
  std::string displayText() const;

  bool isFocused() const { return focused_; }
  // Gives the focus as a click would (when the field takes input).
  void Focus();
  // Ends the editing: drops the focus and fires onEndEdit.
  void EndEdit();

  void Start() override { SyncTextComponent(); }
  void Update() override;
  void OnPointerClick(const PointerEvent& e) override;

 private:
  // Whether a pointer pressed for the first time since the last frame lies
  // outside the field.
  bool PressedElsewhere() const;
  void ApplyTyping(const std::string& typed, bool backspace);
  void Store(std::string text, bool notify);
  void SyncTextComponent();

  std::string text_;
  bool focused_ = false;
};

}  // namespace puntos
