/*
 * Decides which of two named elements beats the other. NombreGanador searches the rule table, and
 * the other queries call it and compare its answer with their own arguments, so they all follow
 * the same rule order.
 */
#include "Tavix/elementos/juegoConElementos.h"

#include <algorithm>

#include "Tavix/idioma/CambioMayusculas.h"
#include "platform/engine/Logger.h"

namespace puntos {

namespace {

// Only the rule's names are upper-cased here; ganador and perdedor must arrive already converted,
// or nothing matches.
bool Vence(const Elemento& regla, const std::string& ganador, const std::string& perdedor) {
  if (MayusculasInvariantes(regla.NombreElemento) != ganador) return false;
  return std::any_of(regla.VenceNombreElemento.begin(), regla.VenceNombreElemento.end(),
                     [&](const std::string& n) { return MayusculasInvariantes(n) == perdedor; });
}

}  // namespace

std::string juegoConElementos::NombreGanador(const std::string& NombreElementoA,
                                             const std::string& NombreElementoB) const {
  const std::string a = MayusculasInvariantes(NombreElementoA);
  const std::string b = MayusculasInvariantes(NombreElementoB);
  // The order of the table matters when rules contradict each other: if "X beats Y" stands before
  // "Y beats X", X wins whichever side it is on.
  for (const Elemento& regla : ReglasElementos) {
    if (Vence(regla, a, b)) return NombreElementoA;
    if (Vence(regla, b, a)) return NombreElementoB;
  }
  return "";
}

bool juegoConElementos::GanaElementoA(const std::string& A, const std::string& B) const {
  const std::string ganador = NombreGanador(A, B);
  // An exact comparison is enough, because the answer is a copy of one of the two arguments.
  return !ganador.empty() && ganador == A;
}

bool juegoConElementos::GanaElementoB(const std::string& A, const std::string& B) const {
  const std::string ganador = NombreGanador(A, B);
  return !ganador.empty() && ganador == B;
}

std::int32_t juegoConElementos::VentajaA(const std::string& A, const std::string& B) const {
  const std::string ganador = NombreGanador(A, B);
  if (!ganador.empty() && ganador == A) {
    log().Info(A + " Vence A " + B);
    return 1;
  }
  if (!ganador.empty() && ganador == B) {
    log().Info(B + " Vence A " + A);
    return -1;
  }
  log().Info(A + " Neutral " + B);
  return 0;
}

}  // namespace puntos
