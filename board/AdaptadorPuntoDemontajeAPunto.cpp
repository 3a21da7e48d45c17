/*
 * Looks up the Punto at every mount rather than keeping a pointer, and silently ignores the id
 * without one.
 */
#include "board/AdaptadorPuntoDemontajeAPunto.h"

#include "board/Punto.h"

namespace puntos {

void AdaptadorPuntoDemontajeAPunto::montar(const std::string& id) {
  if (Punto* punto = owner().GetComponent<Punto>()) punto->PuntoCompleto(id);
}

void AdaptadorPuntoDemontajeAPunto::montar(std::int32_t) {}

void AdaptadorPuntoDemontajeAPunto::desmontar() {}

}  // namespace puntos
