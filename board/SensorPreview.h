#pragma once
// SensorPreview: shows an object while the pointer is over this object's
// collider. When it starts the preview is switched off; entering or staying over
// the collider switches it on; leaving schedules HideDelaye 0.5 s later, which
// switches it off. A pending hide is not cancelled when the pointer comes back:
// the preview blinks off once and the next frame over the collider shows it again.

#include "platform/engine/Component.h"

namespace puntos {

class SensorPreview final : public ComponentOf<SensorPreview> {
 public:
  SensorPreview();

  Ref<SceneObject> preview;

  void Start() override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerStay(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  // The delayed hide.
  void HideDelaye();

  static constexpr double kEsperaOcultar = 0.5;

 private:
  void Mostrar(bool visible);
};

}  // namespace puntos
