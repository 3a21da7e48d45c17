#include "app/escena/EstrellasEnSecuencia.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace puntos {

float EstrellasEnSecuencia::Tamano(int k, double t) {
  const double u = (t - kPrimera - kRetraso * k) / kCrecida;
  if (u <= 0) return 0;
  if (u >= 1) return 1;
  // Up to 1.2 in the first 70 %, back to 1 in the rest.
  return static_cast<float>(u < 0.7 ? 1.2 * u / 0.7 : 1.2 - 0.2 * (u - 0.7) / 0.3);
}

void EstrellasEnSecuencia::Update() {
  std::vector<bool> encendidas;
  for (const Ref<SceneObject>& e : estrellas) encendidas.push_back(e && e->activeSelf());
  const bool enEstado = animador && !estado.empty() && animador->IsInState(estado);
  if (inicio_ < 0 || encendidas != encendidas_ || (enEstado && !enEstado_)) inicio_ = engine().time();
  encendidas_ = std::move(encendidas);
  enEstado_ = enEstado;

  const double t = engine().time() - inicio_;
  // Stars switched on count in order: the first lit one fills first.
  int turno = 0;
  for (std::size_t k = 0; k < estrellas.size(); ++k) {
    SceneObject* e = estrellas[k].Get();
    if (!e || !e->activeSelf()) continue;
    auto* rt = e->GetComponent<RectTransform>();
    if (!rt) continue;
    const float s = sinAnimacion ? 1.f : Tamano(turno++, t);
    // The star fills its outline's rectangle (anchors at its corners); the
    // offsets grow or shrink it about its centre, in reference pixels.
    const Rect r = rt->parentRect();
    const float f = rt->scaleFactor() > 0 ? rt->scaleFactor() : 1;
    const Vec2 medio{r.width / f / 2, r.height / f / 2};
    rt->offsetMin = {medio.x * (1 - s), medio.y * (1 - s)};
    rt->offsetMax = {-medio.x * (1 - s), -medio.y * (1 - s)};
  }
}

}  // namespace puntos
