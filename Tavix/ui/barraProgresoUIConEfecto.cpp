/*
 * Animates a bar with a repeating by-name call: actualizarBarraProgreso stores the step and the
 * target and starts the call, and actualizar moves the main bar until it arrives, then cancels it.
 * The main bar's own fill amount is the running position, so other code that writes it during a
 * slide shifts the slide.
 */
#include "Tavix/ui/barraProgresoUIConEfecto.h"
#include "Tavix/Mensajes.h"

#include <algorithm>

namespace puntos {

barraProgresoUIConEfecto::barraProgresoUIConEfecto() {
  receive(mensajes::kActualizar, &barraProgresoUIConEfecto::actualizar);
}

void barraProgresoUIConEfecto::actualizarBarraProgreso(float _progresoAnterior, float _progresoActual) {
  // Comes before the early return below, so that a jump to the target also ends a slide still
  // running.
  CancelInvoke(mensajes::kActualizar);
  progresoAnterior = _progresoAnterior;
  // Signed: from 0.2 to 0.8 it is 0.6 / 30 = 0.02 a call, from 0.8 to 0.2 it is -0.02.
  progresoInterpolado = (_progresoActual - _progresoAnterior) / kPasos;
  progresoActual = _progresoActual;
  Image* principal = v_ImageBarraProgresoPrincipal.Get();
  if (principal) principal->SetFillAmount(_progresoAnterior);
  if (Image* segunda = v_ImageBarraProgresoSegundaria.Get()) segunda->SetFillAmount(_progresoActual);
  if (duracion <= 0) {
    if (principal) principal->SetFillAmount(_progresoActual);
    efectoActivo = false;
    return;
  }
  efectoActivo = true;
  InvokeRepeating(mensajes::kActualizar, 0, duracion / kPasos);
}

void barraProgresoUIConEfecto::actualizar() {
  Image* principal = v_ImageBarraProgresoPrincipal.Get();
  if (!principal) {
    CancelInvoke(mensajes::kActualizar);
    efectoActivo = false;
    return;
  }
  // A fill ends at 0 or 1, so a requested 1.5 counts as reached at 1; otherwise the calls might
  // never stop.
  const float objetivo = std::clamp(progresoActual, 0.f, 1.f);
  const float siguiente = principal->fillAmount() + progresoInterpolado;
  // The sign of the step picks the comparison. Equal old and new values give a step of 0, which
  // arrives on the first call.
  const bool llego = progresoInterpolado >= 0 ? siguiente >= objetivo : siguiente <= objetivo;
  principal->SetFillAmount(llego ? objetivo : siguiente);
  if (llego) {
    CancelInvoke(mensajes::kActualizar);
    efectoActivo = false;
  }
}

}  // namespace puntos
