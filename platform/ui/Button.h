#pragma once
// A push button. A click (press and release of one pointer over the button)
// calls the onClick listeners when the button takes input (see Selectable:
// interactable, and every enclosing CanvasGroup interactable); otherwise the
// click is swallowed. The pressed state shows while a taken press lasts.

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace puntos {

class Button final : public ComponentOf<Button, Selectable> {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace puntos
