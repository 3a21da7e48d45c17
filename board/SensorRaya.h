#pragma once
// SensorRaya: the touch zone of one line of a cell. It sits on an object with a
// collider below the cell view (Punto); a press on that collider sends the
// upward message "Toque" with the zone's line kind, which the cell view answers.
// The zone never draws anything itself.

#include <cstdint>

#include "platform/engine/Component.h"

namespace puntos {

class SensorRaya final : public ComponentOf<SensorRaya> {
 public:
  // Which line a zone draws.
  enum class Modo : std::int32_t { Lado = 0, Arriba = 1 };

  SensorRaya() = default;
  explicit SensorRaya(Modo modo) : SensorDetectaToque(modo) {}

  Modo SensorDetectaToque = Modo::Lado;

  // Sends "Toque" upward with SensorDetectaToque.
  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace puntos
