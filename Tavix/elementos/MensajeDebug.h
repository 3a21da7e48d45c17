#pragma once
// MensajeDebug: a text label for debugging messages on screen.
// SetDebugText shows the text; SetDebugTextLog shows it followed by a line
// break. Both are receivers of a text; without a label nothing is shown.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class MensajeDebug final : public ComponentOf<MensajeDebug> {
 public:
  MensajeDebug();

  Ref<Text> DebugText;  // set when authored

  void SetDebugText(const std::string& text);
  void SetDebugTextLog(const std::string& text);
};

}  // namespace puntos
