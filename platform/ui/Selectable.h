#pragma once
// Base of the widgets a player acts on (Button, Toggle, Scrollbar,
// InputField): the interactable switch and the pressed state.
//
// A widget takes input only when it is interactable, its component is
// enabled, its object active in the hierarchy, and every enclosing
// CanvasGroup is interactable (IsInteractable). A non-interactable widget
// still catches pointer hits (HandlesPointer), so that a dimmed button keeps
// the touch from reaching the world below; it just ignores them.
//
// The pressed state runs from a press that the widget took to the release of
// that pointer. A click counts only when the press was taken and the widget is
// still interactable when it comes (ClickAllowed). Derived widgets that
// override the pointer hooks call these first.

#include "platform/engine/Component.h"

namespace puntos {

class Selectable : public Component {
 public:
  bool interactable = true;

  bool IsInteractable() const;
  // Pressed by a pointer now, and interactable.
  bool isPressed() const { return pressed_ && IsInteractable(); }

  bool HandlesPointer() const override { return true; }
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

 protected:
  Selectable() = default;
  // A copy starts unpressed.
  Selectable(const Selectable& other) : Component(other), interactable(other.interactable) {}

  // For OnPointerClick: the press was taken and the widget still takes input.
  bool ClickAllowed() const { return pressTaken_ && IsInteractable(); }

 private:
  bool pressed_ = false;
  bool pressTaken_ = false;
};

}  // namespace puntos
