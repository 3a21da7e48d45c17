#pragma once
// juegoConElementos: a table of element-beats-element rules (fire beats
// plant, plant beats water ...) for games whose kinds of units win against
// other kinds.
//
// NombreGanador(A, B) goes through ReglasElementos in order; the first rule
// that decides gives the answer: a rule for A that beats B answers A, a rule
// for B that beats A answers B, both in the caller's spelling. Names are
// compared upper-cased without regard to the language. No deciding rule: the
// empty text. A side wins when the answer is not empty and equals its name
// (so an empty name never "wins" for want of a rule).
// VentajaA logs one line: "<A> Vence A <B>", "<B> Vence A <A>" or
// "<A> Neutral <B>".

#include <cstdint>
#include <string>
#include <vector>

#include "Tavix/elementos/Elemento.h"
#include "platform/engine/Component.h"

namespace puntos {

class juegoConElementos final : public ComponentOf<juegoConElementos> {
 public:
  juegoConElementos() = default;
  explicit juegoConElementos(std::vector<Elemento> reglas) : ReglasElementos(std::move(reglas)) {}

  std::vector<Elemento> ReglasElementos;  // authored with the scene

  std::string NombreGanador(const std::string& NombreElementoA, const std::string& NombreElementoB) const;
  bool GanaElementoA(const std::string& A, const std::string& B) const;
  bool GanaElementoB(const std::string& A, const std::string& B) const;
  // 1 when A wins, -1 when B wins, 0 otherwise; logs the outcome.
  std::int32_t VentajaA(const std::string& A, const std::string& B) const;
};

}  // namespace puntos
