#include "Tavix/elementos/MensajeDebug.h"

namespace puntos {

MensajeDebug::MensajeDebug() {
  receive("SetDebugText", &MensajeDebug::SetDebugText);
  receive("SetDebugTextLog", &MensajeDebug::SetDebugTextLog);
}

void MensajeDebug::SetDebugText(const std::string& text) {
  if (DebugText) DebugText->text = text;
}

void MensajeDebug::SetDebugTextLog(const std::string& text) {
  if (DebugText) DebugText->text = text + "\n";
}

}  // namespace puntos
