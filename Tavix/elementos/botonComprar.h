#pragma once
// botonComprar: a buy button's slot for the game that uses it: it keeps the
// id of what it sells (actualizarCostoArma) and buying does nothing here.
// Both are receivers.

#include <cstdint>
#include <string>

#include "Tavix/Mensajes.h"
#include "platform/engine/Component.h"

namespace puntos {

class botonComprar final : public ComponentOf<botonComprar> {
 public:
  botonComprar() {
    receive(mensajes::kActualizarCostoArma, &botonComprar::actualizarCostoArma);
    receive(mensajes::kComprar, &botonComprar::comprar);
  }

  std::int32_t id = 0;
  std::string tipo;

  void actualizarCostoArma(std::int32_t nuevoId) { id = nuevoId; }
  void comprar() {}
};

}  // namespace puntos
