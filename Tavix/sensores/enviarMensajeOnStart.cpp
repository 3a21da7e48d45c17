/*
 * Sends one configured message by name when the component starts, translating its own mode into
 * the shared delivery direction.
 */
#include "Tavix/sensores/enviarMensajeOnStart.h"

#include "Tavix/sensores/EntregaPorModo.h"
#include "platform/engine/Engine.h"

namespace puntos {

void enviarMensajeOnStart::Start() {
  if (mensaje.empty()) {
    log().Warning("enviarMensajeOnStart on '" + owner().name() + "' has no message to send");
    return;
  }
  // A mode other than hermano or hijo goes upward.
  const Entrega entrega = modo == modoMensaje::hermano ? Entrega::MismoObjeto
                          : modo == modoMensaje::hijo  ? Entrega::Abajo
                                                       : Entrega::Arriba;
  EntregarMensaje(owner(), entrega, mensaje, usarID ? &id : nullptr);
}

}  // namespace puntos
