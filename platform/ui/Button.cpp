/*
 * Passes a pointer click on to the onClick listeners when ClickAllowed agrees.
 */
#include "platform/ui/Button.h"

namespace puntos {

void Button::OnPointerClick(const PointerEvent&) {
  if (ClickAllowed()) onClick.Invoke();
}

}  // namespace puntos
