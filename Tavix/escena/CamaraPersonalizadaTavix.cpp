/*
 * Runs an endless routine that renders, then waits for the delay that Update keeps current.
 */
#include "Tavix/escena/CamaraPersonalizadaTavix.h"

namespace puntos {

void CamaraPersonalizadaTavix::Start() {
  if (!cam) cam = owner().GetComponent<Camera>();
  StartRoutine(Bucle());
}

// 30 gives about 0.033 s; zero or less gives no delay instead of a division by zero.
void CamaraPersonalizadaTavix::Update() { DelayRender = TargetFPS > 0 ? 1 / TargetFPS : 0; }

Routine CamaraPersonalizadaTavix::Bucle() {
  for (;;) {
    Renderizar();
    co_await Wait(DelayRender);
  }
}

void CamaraPersonalizadaTavix::Renderizar() {
  Camera* camara = cam.Get();
  if (!camara) return;
  ++renders_;
  if (renderizar) renderizar(*camara);
}

}  // namespace puntos
