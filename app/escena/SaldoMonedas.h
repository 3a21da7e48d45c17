#pragma once

#include "Tavix/inventario/inventarioOfflineV5.h"
#include "platform/ui/Text.h"

namespace puntos {

// Shows the inventory's coins on its label, every frame.
class SaldoMonedas final : public ComponentOf<SaldoMonedas> {
 public:
  Ref<inventarioOfflineV5> inventario;
  Ref<Text> etiqueta;

  void Update() override {
    if (inventario && etiqueta) etiqueta->text = std::to_string(inventario->getDinero());
  }
};

}  // namespace puntos
