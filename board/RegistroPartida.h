#pragma once
// RegistroPartida: the lines of a match in the order they were drawn, each with
// the seat that drew it, and what a review needs of them. The board (Tablero)
// keeps one per match and clears it with every rebuild; the preset lines of a
// challenge are not moves and are not recorded.
//
// A review works on two seats: ParaRevisar finds the position the match began
// in (the final board without the recorded lines) and numbers the recorded
// lines as the coach does.

#include <cstdint>
#include <optional>
#include <vector>

#include "board/CoachBoard.h"
#include "board/Jugada.h"
#include "board/ModeloTablero.h"

namespace puntos {

struct JugadaRegistrada {
  std::int32_t asiento = 0;  // the seat that drew the line
  Jugada jugada;

  friend bool operator==(const JugadaRegistrada&, const JugadaRegistrada&) = default;
};

// A recorded match made ready for MatchReview.
struct PartidaParaRevisar {
  CoachBoard inicio;                 // the position before the first recorded line
  std::vector<std::int32_t> lineas;  // the recorded lines, CoachBoard's numbering
  std::int32_t primerAsiento = 0;    // the seat of the first line
};

class RegistroPartida {
 public:
  void Limpiar() { jugadas_.clear(); }
  void Anotar(std::int32_t asiento, const Jugada& jugada) { jugadas_.push_back({asiento, jugada}); }
  const std::vector<JugadaRegistrada>& Jugadas() const noexcept { return jugadas_; }
  bool Vacio() const noexcept { return jugadas_.empty(); }

  // The match on `final`, the board it ended on, ready for a review; empty
  // when there is nothing to review: no line recorded, a seat other than 0
  // or 1, or a recorded line that is not a drawn line of `final` or that
  // appears twice.
  std::optional<PartidaParaRevisar> ParaRevisar(const ModeloTablero& final) const;

 private:
  std::vector<JugadaRegistrada> jugadas_;
};

}  // namespace puntos
