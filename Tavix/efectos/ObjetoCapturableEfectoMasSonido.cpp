/*
 * Plays both effects after searching again for whichever is missing, so one added after Start is
 * still found.
 */
#include "Tavix/efectos/ObjetoCapturableEfectoMasSonido.h"
#include "Tavix/Mensajes.h"

namespace puntos {

ObjetoCapturableEfectoMasSonido::ObjetoCapturableEfectoMasSonido() {
  receive(mensajes::kActivarEfectos, &ObjetoCapturableEfectoMasSonido::activarEfectos);
}

void ObjetoCapturableEfectoMasSonido::Buscar() {
  // A reference that is already set is kept; the search only fills an empty one.
  if (!particulas) particulas = owner().GetComponentInChildren<efectoParticulas>();
  if (!sonidos) sonidos = owner().GetComponentInChildren<efectoSonidoV1>();
}

void ObjetoCapturableEfectoMasSonido::activarEfectos() {
  Buscar();
  if (efectoParticulas* p = particulas.Get()) p->activarEfecto();
  if (efectoSonidoV1* s = sonidos.Get()) s->activarEfecto();
}

}  // namespace puntos
