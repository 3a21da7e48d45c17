#include "board/SensorPreview.h"

namespace puntos {

SensorPreview::SensorPreview() { receive("HideDelaye", &SensorPreview::HideDelaye); }

void SensorPreview::Start() { Mostrar(false); }
void SensorPreview::OnPointerEnter(const PointerEvent&) { Mostrar(true); }
void SensorPreview::OnPointerStay(const PointerEvent&) { Mostrar(true); }
void SensorPreview::OnPointerExit(const PointerEvent&) { Invoke("HideDelaye", kEsperaOcultar); }
void SensorPreview::HideDelaye() { Mostrar(false); }

void SensorPreview::Mostrar(bool visible) {
  // A preview that was never set, or is gone, is skipped.
  if (SceneObject* p = preview.Get()) p->SetActive(visible);
}

}  // namespace puntos
