#pragma once
// ObjetoCapturableEfectoMasSonido: plays a particle effect and a sound effect
// together (activarEfectos, also as a by-name message). Either one left empty
// is filled, at start and at every activarEfectos, with the first of its kind
// on the object or its active descendants.

#include "Tavix/audio/efectoSonidoV1.h"
#include "Tavix/efectos/efectoParticulas.h"
#include "platform/engine/Component.h"

namespace puntos {

class ObjetoCapturableEfectoMasSonido final : public ComponentOf<ObjetoCapturableEfectoMasSonido> {
 public:
  ObjetoCapturableEfectoMasSonido();

  Ref<efectoParticulas> particulas;
  Ref<efectoSonidoV1> sonidos;

  void activarEfectos();

  void Start() override { Buscar(); }

 private:
  void Buscar();
};

}  // namespace puntos
