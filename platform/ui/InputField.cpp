/*
 * Edits one line of UTF-8 text held in text_. Typed text and text set from code both end in Store,
 * which cuts to the limit, stops if nothing changed, refreshes the linked Text and only then
 * notifies. Update works while focused_ is set: a press outside ends the edit before that frame's
 * keys are read; otherwise typing is applied first and Return last, so onEndEdit gets the
 * characters of its own frame.
 */
#include "platform/ui/InputField.h"

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// Cuts `s` to at most `limit` code points; limit 0 keeps everything.
void CutTo(std::string& s, int limit) {
  if (limit <= 0) return;
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
    // The first byte of the character after the limit is where to cut, so no character is split:
    // with limit 2, "aéb" (4 bytes) is resized to 3.
    if (seen == static_cast<std::size_t>(limit)) {
      s.resize(i);
      return;
    }
    ++seen;
  }
}

void RemoveLastCodePoint(std::string& s) {
  while (!s.empty() && IsContinuation(static_cast<unsigned char>(s.back()))) s.pop_back();
  if (!s.empty()) s.pop_back();
}

bool IsEmailCharacter(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view(".!#$%&'*+-/=?^_`{|}~@").find(c) != std::string_view::npos;
}

// Splits typed text into characters (code points) for the filters.
template <class F>
void ForEachCodePoint(std::string_view s, F&& visit) {
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = i + 1;
    while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
    visit(s.substr(i, j - i));
    i = j;
  }
}

}  // namespace

// Listeners and focus are not carried over: a copy starts unfocused, with default-constructed
// events.
InputField::InputField(const InputField& other)
    : ComponentOf(other),
      characterLimit(other.characterLimit),
      contentType(other.contentType),
      textComponent(other.textComponent),
      text_(other.text_) {}

void InputField::SetText(std::string text) { Store(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Store(std::move(text), false); }

void InputField::Store(std::string text, bool notify) {
  CutTo(text, characterLimit);
  // Compared after the cut, so typing into a full field changes nothing and fires no event.
  if (text == text_) return;
  text_ = std::move(text);
  SyncTextComponent();
  if (notify) onValueChanged.Invoke(text_);
}

std::string InputField::displayText() const {
  if (contentType != InputContentType::Password) return text_;
  std::string out;
  for (std::size_t i = CodePoints(text_); i > 0; --i) out += "\xE2\x80\xA2";  // U+2022 bullet
  return out;
}

void InputField::Focus() {
  if (focused_ || !IsInteractable()) return;
  focused_ = true;
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so a listener that calls EndEdit again returns at once.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (ClickAllowed()) Focus();
}

bool InputField::PressedElsewhere() const {
  const RectTransform* rt = owner().GetComponent<RectTransform>();
  for (const auto& [id, at] : engine().input().pressesThisFrame()) {
    // Without a RectTransform every press counts as outside.
    if (!(rt && rt->Contains(at))) return true;
  }
  return false;
}

void InputField::Update() {
  if (!focused_) return;
  if (PressedElsewhere()) {
    EndEdit();
    return;
  }
  const PointerInput& input = engine().input();
  ApplyTyping(input.typedText(), input.GetKeyDown(Key::Backspace));
  if (input.GetKeyDown(Key::Return)) EndEdit();
}

void InputField::ApplyTyping(const std::string& typed, bool backspace) {
  if (typed.empty() && !backspace) return;
  std::string next = text_;
  // Backspace acts on the text from before this frame, so characters typed in the same frame are
  // kept.
  if (backspace) RemoveLastCodePoint(next);
  ForEachCodePoint(typed, [&](std::string_view ch) {
    if (ch == "\n" || ch == "\r") return;
    if (contentType == InputContentType::Email) {
      if (ch.size() != 1 || !IsEmailCharacter(ch[0])) return;
      // next already holds what this call has accepted, so a second "@" in the same batch is
      // dropped too.
      if (ch[0] == '@' && next.find('@') != std::string::npos) return;
    }
    next += ch;
  });
  SetText(std::move(next));  // cuts to the limit
}

void InputField::SyncTextComponent() {
  if (Text* t = textComponent.Get()) {
    t->text = displayText();
    t->richText = false;
  }
}

}  // namespace puntos
