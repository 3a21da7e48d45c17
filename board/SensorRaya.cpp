/*
 * Turns a pointer press into an upward message with the mode.
 */
#include "board/SensorRaya.h"
#include "board/Mensajes.h"

namespace puntos {

void SensorRaya::OnPointerDown(const PointerEvent&) {
  owner().SendMessageUpwards(mensajes::kToque, SensorDetectaToque);
}

}  // namespace puntos
