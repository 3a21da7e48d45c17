/*
 * Quits the game at once or after opening the store page. The delayed quit is invoked by message
 * name, so it relies on the receiver registered in the constructor and ends in the same handler as
 * the direct one.
 */
#include "Tavix/ui/JuegoFuncionesBasicas.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

JuegoFuncionesBasicas::JuegoFuncionesBasicas() {
  receive(mensajes::kOnClickCerrarJuegoQuit, &JuegoFuncionesBasicas::OnClickCerrarJuegoQuit);
  receive(mensajes::kOnClickCerrarJuegoYCalificar, &JuegoFuncionesBasicas::OnClickCerrarJuegoYCalificar);
}

void JuegoFuncionesBasicas::OnClickCerrarJuegoQuit() { engine().Service<DeviceService>().Quit(engine()); }

void JuegoFuncionesBasicas::OnClickCerrarJuegoYCalificar() {
  engine().Service<DeviceService>().OpenStorePage(engine());
  Invoke(mensajes::kOnClickCerrarJuegoQuit, kEsperaCalificar);
}

}  // namespace puntos
