#pragma once
// IPartida: what the components beside the game controller ask of the match
// under way, without depending on the controller (the hint button asks it
// whether the match is against the computer). JuegoPuntosYRayas implements it.

namespace puntos {

class IPartida {
 public:
  virtual ~IPartida() = default;
  // True in the modes played against the computer (arcade, desafio).
  virtual bool ContraComputadora() const = 0;
};

}  // namespace puntos
