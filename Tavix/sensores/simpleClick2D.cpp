/*
 * Turns a press into a configured message and keeps a lock, activo, that a delayed call opens
 * again.
 */
#include "Tavix/sensores/simpleClick2D.h"

#include "Tavix/Mensajes.h"
#include "Tavix/sensores/EntregaPorModo.h"

namespace puntos {

simpleClick2D::simpleClick2D() {
  receive(mensajes::kActivarBotonDespuesCoolDown, &simpleClick2D::ActivarBotonDespuesCoolDown);
  receive(mensajes::kNinguno, &simpleClick2D::ninguno);
}

void simpleClick2D::OnPointerDown(const PointerEvent&) {
  if (!activo) return;
  // The lock closes before delivery, so a press raised by a receiver of the message finds it
  // closed.
  activo = false;
  Invoke(mensajes::kActivarBotonDespuesCoolDown, CooldDownBloqueo);
  const Entrega entrega = modo == modoMensaje::padre   ? Entrega::Arriba
                          : modo == modoMensaje::hijos ? Entrega::Abajo
                                                       : Entrega::MismoObjeto;
  EntregarMensaje(owner(), entrega, metedo, usarID ? &id : nullptr);
}

}  // namespace puntos
