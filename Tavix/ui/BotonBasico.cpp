/*
 * Registers two by-name messages, so a button can load a scene through the engine or quit through
 * the device service without further wiring.
 */
#include "Tavix/ui/BotonBasico.h"

#include "Tavix/Mensajes.h"
#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

BotonBasico::BotonBasico() {
  receive(mensajes::kCargarScena, &BotonBasico::cargarScena);
  receive(mensajes::kCerrarJuego, &BotonBasico::cerrarJuego);
}

void BotonBasico::cargarScena(const std::string& scena) { engine().LoadScene(scena); }

void BotonBasico::cerrarJuego() { engine().Service<DeviceService>().Quit(engine()); }

}  // namespace puntos
