#pragma once
// CamaraPersonalizadaTavix: renders its camera by itself TargetFPS times a
// second, whatever the game's frame rate. A routine renders once, waits
// DelayRender (1 / TargetFPS, recomputed every frame) and goes on for the
// component's life; the first render is at its start, and the first wait is
// 0 s because no frame has set DelayRender yet.
//
// Rendering one camera is the render backend's business: the routine calls
// `renderizar` (when set) and counts the renders. The backend's own frame
// drawing goes on as before.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/render/Camera.h"

namespace puntos {

class CamaraPersonalizadaTavix final : public ComponentOf<CamaraPersonalizadaTavix> {
 public:
  float TargetFPS = 30;
  Ref<Camera> cam;
  float DelayRender = 0;

  // Draws the camera's view once; set by the backend that can.
  std::function<void(Camera&)> renderizar;
  long renders() const { return renders_; }

  void Start() override;
  void Update() override;

 private:
  Routine Bucle();
  void Renderizar();

  long renders_ = 0;
};

}  // namespace puntos
