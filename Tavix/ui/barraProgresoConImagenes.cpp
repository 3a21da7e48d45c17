/*
 * Looks the segments up anew on every update, so none has to register; with progress 2, ids 0 to 2
 * show and 3 hides.
 */
#include "Tavix/ui/barraProgresoConImagenes.h"

#include "Tavix/ui/controladorImagenConId.h"

namespace puntos {

void barraProgresoConImagenes::actualizarBarra(int _progresoActual) {
  for (controladorImagenConId* segmento : owner().GetComponentsInChildren<controladorImagenConId>()) {
    if (_progresoActual < segmento->id) segmento->ocultarImagen();
    else segmento->mostrarImagen();
  }
}

}  // namespace puntos
