#pragma once
// objetoInventarioManual: labels the scene object it sits on with an
// inventory id, set when the scene is authored. It has no behaviour; other
// components read v_idInventario.

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class objetoInventarioManual final : public ComponentOf<objetoInventarioManual> {
 public:
  objetoInventarioManual() = default;
  explicit objetoInventarioManual(std::string idInventario) : v_idInventario(std::move(idInventario)) {}

  std::string v_idInventario;
};

}  // namespace puntos
