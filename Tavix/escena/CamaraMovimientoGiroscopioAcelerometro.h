#pragma once
// CamaraMovimientoGiroscopioAcelerometro: tilts its object (the camera) a
// little with the device's acceleration (engine.Service<Accelerometer>()).
//
// Every frame: acceleration y beyond the dead zone Sensibilidad turns about x,
// acceleration x beyond it turns about y, each by Velocidad * dt * a degrees
// and clamped to +-RangoLibertad on its axis; the rotation is RotacionInicial
// (taken at start) plus that extra turn. The turn does not spring back. With
// RangoLibertad zero, as by default, it never turns; on a desktop without a
// sensor the acceleration is zero.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class CamaraMovimientoGiroscopioAcelerometro final : public ComponentOf<CamaraMovimientoGiroscopioAcelerometro> {
 public:
  Vec3 RangoLibertad;
  float Velocidad = 1;
  float Sensibilidad = 0.1f;
  Vec3 RotacionInicial;
  Vec3 MovimientoExtra;

  void Start() override;
  void Update() override;

 private:
  void Aplicar();
};

}  // namespace puntos
