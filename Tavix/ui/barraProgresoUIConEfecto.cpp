#include "Tavix/ui/barraProgresoUIConEfecto.h"

#include <algorithm>

namespace puntos {

barraProgresoUIConEfecto::barraProgresoUIConEfecto() { receive("actualizar", &barraProgresoUIConEfecto::actualizar); }

void barraProgresoUIConEfecto::actualizarBarraProgreso(float _progresoAnterior, float _progresoActual) {
  CancelInvoke("actualizar");
  progresoAnterior = _progresoAnterior;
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
  InvokeRepeating("actualizar", 0, duracion / kPasos);
}

void barraProgresoUIConEfecto::actualizar() {
  Image* principal = v_ImageBarraProgresoPrincipal.Get();
  if (!principal) {
    CancelInvoke("actualizar");
    efectoActivo = false;
    return;
  }
  const float objetivo = std::clamp(progresoActual, 0.f, 1.f);
  const float siguiente = principal->fillAmount() + progresoInterpolado;
  const bool llego = progresoInterpolado >= 0 ? siguiente >= objetivo : siguiente <= objetivo;
  principal->SetFillAmount(llego ? objetivo : siguiente);
  if (llego) {
    CancelInvoke("actualizar");
    efectoActivo = false;
  }
}

}  // namespace puntos
