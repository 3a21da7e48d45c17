#pragma once
// SensorRaya: the touch zone of one line of a cell. It sits on an object with a
// collider below the cell view (Punto); a press on that collider sends the
// upward message "Toque" with the zone's line kind, which the cell view answers.
// The zone never draws anything itself. The mode is the zone's own setting; the
// board and everything above it speak of lines by their Raya (RayaDe converts).

#include <cstdint>

#include "board/Jugada.h"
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

  // The board's line kind of a zone's mode, and the mode of a zone over a line kind.
  static constexpr Raya RayaDe(Modo modo) { return modo == Modo::Lado ? Raya::LADO : Raya::ARRIBA; }
  static constexpr Modo ModoDe(Raya raya) { return raya == Raya::LADO ? Modo::Lado : Modo::Arriba; }
};

}  // namespace puntos
