#pragma once
// UsuarioPuntosYCajasDatos: the local user's record on the game server: the
// user's id there and the id of the active online game (the online flow sets
// it to "555" when a match starts). Nothing else in the game reads either.

#include <string>

namespace puntos {

struct UsuarioPuntosYCajasDatos {
  std::string uid;          // the user's id on the game server
  std::string JuegoActivo;  // the id of the user's active online game
};

}  // namespace puntos
