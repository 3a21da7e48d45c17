#include "board/SensorPreview.h"
#include "board/Mensajes.h"

namespace puntos {

SensorPreview::SensorPreview() { receive(mensajes::kHideDelaye, &SensorPreview::HideDelaye); }

void SensorPreview::Start() { Mostrar(false); }
void SensorPreview::OnPointerEnter(const PointerEvent&) { Mostrar(true); }
void SensorPreview::OnPointerStay(const PointerEvent&) { Mostrar(true); }
void SensorPreview::OnPointerExit(const PointerEvent&) { Invoke(mensajes::kHideDelaye, kEsperaOcultar); }
void SensorPreview::HideDelaye() { Mostrar(false); }

void SensorPreview::Mostrar(bool visible) {
  // A preview that was never set, or is gone, is skipped.
  if (SceneObject* p = preview.Get()) p->SetActive(visible);
}

}  // namespace puntos
