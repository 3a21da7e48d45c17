#include "board/SensorRaya.h"

namespace puntos {

void SensorRaya::OnPointerDown(const PointerEvent&) { owner().SendMessageUpwards("Toque", SensorDetectaToque); }

}  // namespace puntos
