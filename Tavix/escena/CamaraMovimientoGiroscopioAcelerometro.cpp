/*
 * Adds up the device's acceleration into two angles and applies them on top of the rotation taken
 * at start.
 */
#include "Tavix/escena/CamaraMovimientoGiroscopioAcelerometro.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/Accelerometer.h"

namespace puntos {

namespace {
// Clamps to [-limit, limit]; a negative limit counts as its size.
float Limitar(float value, float limit) {
  // std::clamp needs its lower bound not above the upper one; a limit of -5 would break that, so
  // it acts as 5.
  limit = std::fabs(limit);
  return std::clamp(value, -limit, limit);
}
}  // namespace

void CamaraMovimientoGiroscopioAcelerometro::Start() { RotacionInicial = transform().localRotation; }

void CamaraMovimientoGiroscopioAcelerometro::Aplicar() {
  // Update does not drive z; a value set from elsewhere is only held within its range here.
  MovimientoExtra.z = Limitar(MovimientoExtra.z, RangoLibertad.z);
  transform().localRotation = RotacionInicial + MovimientoExtra;
}

void CamaraMovimientoGiroscopioAcelerometro::Update() {
  const Vec3 a = engine().Service<Accelerometer>().acceleration();
  const float dt = static_cast<float>(engine().deltaTime());
  if (std::fabs(a.y) > Sensibilidad) {
    // With Velocidad 10, dt 0.02 and a.y 0.5 this adds 0.1 degrees before clamping.
    MovimientoExtra.x = Limitar(MovimientoExtra.x + Velocidad * dt * a.y, RangoLibertad.x);
    Aplicar();
  }
  if (std::fabs(a.x) > Sensibilidad) {
    MovimientoExtra.y = Limitar(MovimientoExtra.y + Velocidad * dt * a.x, RangoLibertad.y);
    Aplicar();
  }
}

}  // namespace puntos
