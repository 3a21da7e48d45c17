#pragma once
// NivelesPuntosYRayasV1: the challenge ladder on the game's scene object. It
// loads a level of the compiled-in table (TablaNiveles) onto the board next to
// it and remembers which level follows.
//
// Loading rebuilds the board at the level's size and draws every preset line
// with the neutral owner "5000" (no effect plays for it). It does not close the
// boxes those lines enclose: the game controller asks the board for that
// (VerificarTodoTableroNivel) when it starts the match. An unknown id, and the
// id "0" that follows the last level, reset the board to 3 x 3 dots and answer
// false; proximo then keeps its value.

#include <cstdint>
#include <string>

#include "board/Tablero.h"
#include "platform/engine/Component.h"

namespace puntos {

class NivelesPuntosYRayasV1 final : public ComponentOf<NivelesPuntosYRayasV1> {
 public:
  Ref<Tablero> _Tablero;     // the board of the same object, found at start
  std::int32_t proximo = 0;  // id of the level after the last one loaded; 0 for none

  // Finds the board on its own object.
  void Start() override;
  // Loads the level with exactly this id; whether it is in the table. Without a
  // board nothing is loaded: one log line, false, proximo unchanged.
  bool CargarNivel(const std::string& _IdNivel);
  // proximo as decimal text, "0" when no level follows.
  std::string ProximoNivel() const;
};

}  // namespace puntos
