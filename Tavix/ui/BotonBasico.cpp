#include "Tavix/ui/BotonBasico.h"

#include "platform/engine/Engine.h"
#include "platform/services/DeviceService.h"

namespace puntos {

BotonBasico::BotonBasico() {
  receive("cargarScena", &BotonBasico::cargarScena);
  receive("cerrarJuego", &BotonBasico::cerrarJuego);
}

void BotonBasico::cargarScena(const std::string& scena) { engine().LoadScene(scena); }

void BotonBasico::cerrarJuego() { engine().Service<DeviceService>().Quit(engine()); }

}  // namespace puntos
