#include "Tavix/sensores/simpleClick2D.h"

#include "Tavix/sensores/EntregaPorModo.h"

namespace puntos {

simpleClick2D::simpleClick2D() {
  receive("ActivarBotonDespuesCoolDown", &simpleClick2D::ActivarBotonDespuesCoolDown);
  receive("ninguno", &simpleClick2D::ninguno);
}

void simpleClick2D::OnPointerDown(const PointerEvent&) {
  if (!activo) return;
  activo = false;
  Invoke("ActivarBotonDespuesCoolDown", CooldDownBloqueo);
  const Entrega entrega = modo == modoMensaje::padre   ? Entrega::Arriba
                          : modo == modoMensaje::hijos ? Entrega::Abajo
                                                       : Entrega::MismoObjeto;
  EntregarMensaje(owner(), entrega, metedo, usarID ? &id : nullptr);
}

}  // namespace puntos
