/*
 * Binds rotate to a message name that the repeating call uses; OnRotar cancels the earlier
 * repetition before starting another.
 */
#include "Tavix/movimiento/Rotar.h"
#include "Tavix/Mensajes.h"

namespace puntos {

Rotar::Rotar() {
  receive(mensajes::kRotate, &Rotar::rotate);
  receive(mensajes::kOnRotar, &Rotar::OnRotar);
  receive(mensajes::kOffRotar, &Rotar::OffRotar);
}

void Rotar::OnRotar() {
  CancelInvoke(mensajes::kRotate);
  InvokeRepeating(mensajes::kRotate, 0, kPeriodo);
}

}  // namespace puntos
