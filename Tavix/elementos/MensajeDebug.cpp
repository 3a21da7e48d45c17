/*
 * Puts received texts into the label. Each text replaces the one before it, in the log variant
 * too, so lines do not accumulate.
 */
#include "Tavix/elementos/MensajeDebug.h"
#include "Tavix/Mensajes.h"

namespace puntos {

MensajeDebug::MensajeDebug() {
  receive(mensajes::kSetDebugText, &MensajeDebug::SetDebugText);
  receive(mensajes::kSetDebugTextLog, &MensajeDebug::SetDebugTextLog);
}

void MensajeDebug::SetDebugText(const std::string& text) {
  if (DebugText) DebugText->text = text;
}

void MensajeDebug::SetDebugTextLog(const std::string& text) {
  if (DebugText) DebugText->text = text + "\n";
}

}  // namespace puntos
