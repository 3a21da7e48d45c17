#include "Tavix/movimiento/Rotar.h"

namespace puntos {

Rotar::Rotar() {
  receive("rotate", &Rotar::rotate);
  receive("OnRotar", &Rotar::OnRotar);
  receive("OffRotar", &Rotar::OffRotar);
}

void Rotar::OnRotar() {
  CancelInvoke("rotate");
  InvokeRepeating("rotate", 0, kPeriodo);
}

}  // namespace puntos
