#pragma once
// An on/off switch. A click flips it when it takes input (see Selectable).
// onValueChanged(isOn) fires exactly when the value changes, whether by a
// click or by SetIsOn from code; SetIsOnWithoutNotify changes it silently
// (for showing a stored setting without acting on it again).
//
// The look: a check box at the start of its rectangle, or a switch (a
// rounded track, filled with accentColor while on, and a round knob at the
// end the value names: right for on, left under a right-to-left Canvas).

#include "platform/engine/Math.h"
#include "platform/ui/Event.h"
#include "platform/ui/Selectable.h"

namespace puntos {

enum class ToggleStyle { Checkbox, Switch };

class Toggle final : public ComponentOf<Toggle, Selectable> {
 public:
  Toggle() = default;
  explicit Toggle(bool on) : isOn_(on) {}

  Event<bool> onValueChanged;
  ToggleStyle style = ToggleStyle::Checkbox;
  Color accentColor = Color::FromRgb(0x0072B2);

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnPointerClick(const PointerEvent& e) override;

 private:
  bool isOn_ = false;
};

}  // namespace puntos
