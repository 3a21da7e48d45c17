/*
 * Puts a ladder level on the board: it looks the id up in the table, rebuilds the board at the
 * level's size and then draws the preset lines on the new cells. The rebuild has to come first,
 * since the lines are drawn on the cells found in Puntos afterwards.
 */
#include "game/NivelesPuntosYRayasV1.h"

#include "game/TablaNiveles.h"
#include "platform/engine/Logger.h"
#include "platform/engine/SceneObject.h"

namespace puntos {

void NivelesPuntosYRayasV1::Start() { _Tablero.Reset(owner().GetComponent<Tablero>()); }

bool NivelesPuntosYRayasV1::CargarNivel(const std::string& _IdNivel) {
  // A load before this component started still finds the board.
  if (!_Tablero) _Tablero.Reset(owner().GetComponent<Tablero>());
  Tablero* tablero = _Tablero.Get();
  if (!tablero) {
    log().Warning("CargarNivel sin Tablero " + _IdNivel);
    return false;
  }
  const NivelDesafio* nivel = BuscarNivel(_IdNivel);
  if (!nivel) {
    tablero->ReiniciarTablero(3, 3);
    return false;
  }
  tablero->ReiniciarTablero(nivel->n, nivel->n);
  // Set only once the level is found, so a failed load leaves the ladder position alone.
  proximo = nivel->siguiente;
  for (const LineaNivel& l : nivel->lineas) {
    // at() throws for a cell outside the board instead of touching foreign memory.
    Punto& celda = *tablero->Puntos.at(static_cast<std::size_t>(l.x)).at(static_cast<std::size_t>(l.y)).Get();
    if (l.tipo == LineaNivel::Tipo::Lado) {
      celda.LadoCompleto("5000");
    } else {
      celda.ArribaCompleto("5000");
    }
  }
  log().Info("cargo nivel ");
  return true;
}

std::string NivelesPuntosYRayasV1::ProximoNivel() const { return std::to_string(proximo); }

}  // namespace puntos
