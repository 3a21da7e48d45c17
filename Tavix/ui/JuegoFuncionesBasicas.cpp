#include "Tavix/ui/JuegoFuncionesBasicas.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

JuegoFuncionesBasicas::JuegoFuncionesBasicas() {
  receive("OnClickCerrarJuegoQuit", &JuegoFuncionesBasicas::OnClickCerrarJuegoQuit);
  receive("OnClickCerrarJuegoYCalificar", &JuegoFuncionesBasicas::OnClickCerrarJuegoYCalificar);
}

void JuegoFuncionesBasicas::OnClickCerrarJuegoQuit() { engine().Service<DeviceService>().Quit(engine()); }

void JuegoFuncionesBasicas::OnClickCerrarJuegoYCalificar() {
  engine().Service<DeviceService>().OpenStorePage(engine());
  Invoke("OnClickCerrarJuegoQuit", kEsperaCalificar);
}

}  // namespace puntos
