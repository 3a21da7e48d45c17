#pragma once
// botonComprar: a buy button's slot for the game that uses it: it keeps the
// id of what it sells (actualizarCostoArma) and buying does nothing here.
// Both are receivers.

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class botonComprar final : public ComponentOf<botonComprar> {
 public:
  botonComprar() {
    receive("actualizarCostoArma", &botonComprar::actualizarCostoArma);
    receive("comprar", &botonComprar::comprar);
  }

  std::int32_t id = 0;
  std::string tipo;

  void actualizarCostoArma(std::int32_t nuevoId) { id = nuevoId; }
  void comprar() {}
};

}  // namespace puntos
