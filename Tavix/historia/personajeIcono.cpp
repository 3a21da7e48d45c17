/*
 * Maps an expression to a sprite name; the returned reference points into the component and must
 * not outlive it.
 */
#include "Tavix/historia/personajeIcono.h"

namespace puntos {

const std::string& personajeIcono::getIcono(std::string_view expresion) const {
  if (expresion == "feliz") return expresionFeliz;
  if (expresion == "triste") return expresionTriste;
  if (expresion == "molesto") return expresionMolesto;
  return expresionNormal;
}

}  // namespace puntos
