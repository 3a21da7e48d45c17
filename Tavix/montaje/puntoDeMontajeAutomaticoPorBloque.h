#pragma once
// puntoDeMontajeAutomaticoPorBloque: when it starts, gives every mounting
// point on its object and below its catalogue and broadcasts "montar" with
// each id of its list (or of the range v_min up to, not including, v_max);
// each point mounts the ids it accepts.

#include <cstdint>
#include <vector>

#include "Tavix/montaje/contenedorDeObjetos.h"
#include "platform/engine/Component.h"

namespace puntos {

class puntoDeMontajeAutomaticoPorBloque final : public ComponentOf<puntoDeMontajeAutomaticoPorBloque> {
 public:
  std::vector<std::int32_t> v_listaID;
  bool v_usarRango = false;
  std::int32_t v_min = 0;
  std::int32_t v_max = 0;
  Ref<contenedorDeObjetos> v_contenedorDatos;

  void Start() override;
};

}  // namespace puntos
