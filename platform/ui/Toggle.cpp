/*
 * Flips on an allowed click through SetIsOn, which stores the state before notifying listeners.
 */
#include "platform/ui/Toggle.h"

namespace puntos {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (ClickAllowed()) SetIsOn(!isOn_);
}

}  // namespace puntos
