#pragma once
// SelectorFecha: a date picker made of three selectors (days, months,
// years). It owns them (their value messages come to it) and keeps the day
// within the month of the year shown, so 31 February cannot be picked: the
// day drum of February offers 1 to 28, or 29 in a leap year, and a day past
// the end moves back to the month's last day. `etiqueta`, when set, shows
// the date as Value() gives it.

#include <string>

#include "Tavix/selector/SelectRotatorio.h"
#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class SelectorFecha final : public ComponentOf<SelectorFecha> {
 public:
  SelectorFecha();

  Ref<SelectRotatorio> dia;
  Ref<SelectRotatorio> mes;
  Ref<SelectRotatorio> anio;
  Ref<Text> etiqueta;

  // "YYYY-MM-DD", or empty while a part is missing or out of range.
  std::string Value() const;
  // Message from a selector: fits the day to the month and shows the date.
  void nuevoValorRotador();

  // Takes the three selectors over (also when they are set after creation).
  void Awake() override;
  void Start() override;
};

}  // namespace puntos
