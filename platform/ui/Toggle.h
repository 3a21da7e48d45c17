#pragma once
// An on/off switch. A click flips it when it takes input (see Selectable).
// onValueChanged(isOn) fires exactly when the value changes, whether by a
// click or by SetIsOn from code; SetIsOnWithoutNotify changes it silently
// (for showing a stored setting without acting on it again).

#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace puntos {

class Toggle final : public ComponentOf<Toggle, Selectable> {
 public:
  Toggle() = default;
  explicit Toggle(bool on) : isOn_(on) {}

  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool isOn_ = false;
};

}  // namespace puntos
