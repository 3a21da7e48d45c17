/*
 * Decides at press time whether the press is taken; release clears only pressed_, so a click that
 * follows can still consult pressTaken_.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"

namespace puntos {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(owner());
}

void Selectable::OnPointerDown(const PointerEvent&) {
  pressTaken_ = IsInteractable();
  pressed_ = pressTaken_;
}

void Selectable::OnPointerUp(const PointerEvent&) { pressed_ = false; }

}  // namespace puntos
