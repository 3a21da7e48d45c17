#pragma once
// mecanica: the kind of an idle power. No operation of the kit interprets it;
// the game that uses the powers gives each kind its meaning.

namespace puntos {

enum class mecanica : int {
  toqueBase = 0,
  toqueDanioExtra = 1,
  toqueDanioExtraConSeleccion = 2,
  multiplicadorDanioDuracion = 3,
  pasivoContinuoBase = 4,
  multiplicadorPasivoContinuoBase = 5,
  multiplicadorOroDuracion = 6,
};

}  // namespace puntos
