#pragma once
// movimiento2DTavix: moves its object in a straight line at `velocidad` world
// units per second from one point to another (mover2D), every frame, and
// reports the arrival: "movimientoCompleto" to its own object (hermanos),
// upward (padres) or downward (hijos); nothing in mode ninguno. A move whose
// ends coincide arrives at once.

#include "platform/engine/Component.h"

namespace puntos {

class movimiento2DTavix final : public ComponentOf<movimiento2DTavix> {
 public:
  enum class modoReporte { ninguno = 0, hermanos = 1, padres = 2, hijos = 3 };
  static constexpr float kLlegada = 0.01f;  // closer than this to the end is there

  movimiento2DTavix();

  modoReporte reporte = modoReporte::ninguno;
  float velocidad = 1;
  float tiempoInicioMovimiento = 0;
  float distancia = 0;
  Vec3 inicioMovimiento;
  Vec3 destinoMovimiento;
  bool movimientoActivo = false;

  // `tiempo` is accepted for the callers' sake and not used.
  void mover2D(Vec3 posInicial, Vec3 posFinal, float tiempo = 0);
  void movimientoCompleto() {}
  void Update() override;

 private:
  void Llegar();
};

}  // namespace puntos
