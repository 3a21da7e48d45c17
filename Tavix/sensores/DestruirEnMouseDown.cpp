/*
 * Hands the pressed object to the scene for destruction after a delay.
 */
#include "Tavix/sensores/DestruirEnMouseDown.h"

#include "platform/engine/Engine.h"

namespace puntos {

void DestruirEnMouseDown::OnPointerDown(const PointerEvent&) { scene().Destroy(owner(), tiempoDestruir); }

}  // namespace puntos
