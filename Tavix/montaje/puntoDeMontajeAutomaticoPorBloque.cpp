/*
 * Assigns the catalogue to the points before broadcasting, since a point without one cannot mount.
 */
#include "Tavix/montaje/puntoDeMontajeAutomaticoPorBloque.h"

#include "Tavix/Mensajes.h"
#include "Tavix/montaje/puntoDeMontaje.h"

namespace puntos {

void puntoDeMontajeAutomaticoPorBloque::Start() {
  if (v_usarRango) {
    // The range replaces the authored list: 1001 to 1004 gives 1001, 1002 and 1003.
    v_listaID.clear();
    for (std::int64_t i = v_min; i < v_max; ++i) v_listaID.push_back(static_cast<std::int32_t>(i));
  }
  for (puntoDeMontaje* punto : owner().GetComponentsInChildren<puntoDeMontaje>(true)) punto->datos = v_contenedorDatos;
  for (std::int32_t id : v_listaID) owner().BroadcastMessage(mensajes::kMontar, static_cast<int>(id));
}

}  // namespace puntos
