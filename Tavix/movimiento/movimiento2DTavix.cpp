/*
 * Interpolates an object between two points by elapsed engine time. mover2D records the start
 * time, the ends and the length, and Update derives the position from those each frame until the
 * end is near enough. Both paths finish in Llegar, which ends the move and sends the report.
 */
#include "Tavix/movimiento/movimiento2DTavix.h"

#include <algorithm>
#include <cmath>

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"

namespace puntos {

movimiento2DTavix::movimiento2DTavix() {
  receive(mensajes::kMovimientoCompleto, &movimiento2DTavix::movimientoCompleto);
}

void movimiento2DTavix::mover2D(Vec3 posInicial, Vec3 posFinal, float) {
  tiempoInicioMovimiento = static_cast<float>(engine().time());
  inicioMovimiento = posInicial;
  destinoMovimiento = posFinal;
  const Vec3 d = posFinal - posInicial;
  distancia = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  movimientoActivo = true;
  // No length to cover (or no speed to cover it): there already.
  if (distancia < kLlegada || !(velocidad > 0)) {
    // Finishing here also keeps Update from dividing by a zero distancia.
    transform().SetPosition(destinoMovimiento);
    Llegar();
  }
}

void movimiento2DTavix::Update() {
  if (!movimientoActivo) return;
  const float ahora = static_cast<float>(engine().time());
  // Covered length over total length: at speed 2 over distance 4, one second gives 0.5. The clamp
  // stops a long frame from overshooting the end.
  const float f = std::clamp((ahora - tiempoInicioMovimiento) * velocidad / distancia, 0.f, 1.f);
  const Vec3 p = inicioMovimiento + (destinoMovimiento - inicioMovimiento) * f;
  transform().SetPosition(p);
  const Vec3 resto = destinoMovimiento - p;
  if (std::sqrt(resto.x * resto.x + resto.y * resto.y + resto.z * resto.z) < kLlegada) Llegar();
}

void movimiento2DTavix::Llegar() {
  // Cleared before the report, so a receiver that starts a new move while handling it does not
  // have that move switched off.
  movimientoActivo = false;
  switch (reporte) {
    case modoReporte::ninguno: break;
    case modoReporte::hermanos: owner().SendMessage(mensajes::kMovimientoCompleto); break;
    case modoReporte::padres: owner().SendMessageUpwards(mensajes::kMovimientoCompleto); break;
    case modoReporte::hijos: owner().BroadcastMessage(mensajes::kMovimientoCompleto); break;
  }
}

}  // namespace puntos
