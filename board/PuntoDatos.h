#pragma once
// PuntoDatos: the logical record of one dot (i, j) of the board, three owner texts:
// the Lado line (horizontal, to dot (i + 1, j)), the Arriba line (vertical, to dot
// (i, j + 1)) and the box whose lower-left corner is the dot. "no" means not drawn or
// not owned; any other text is the owner: a seat's skin id, or "5000" for lines preset
// by a challenge level and the boxes they close. Comparisons with "no" are exact.
//
// The record is plain and mutable; grids share records by reference (MatrizPuntos).
// The static members are the grid operations: the box test, the end-of-game test,
// new and copied grids, and the minimum board string, one entry "Lado,Arriba,box|"
// per cell in grid order. The writer refuses owner texts holding "," or "|" (they
// would change the entry structure) and the reader merges: a field "no" never erases.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/MatrizPuntos.h"

namespace puntos {

// A box, named by the cell at its lower-left corner.
struct Caja {
  std::int32_t i = 0;
  std::int32_t j = 0;
  friend bool operator==(const Caja&, const Caja&) = default;
};

class PuntoDatos {
 public:
  std::string LadoEstaCompleto = "no";
  std::string ArribaEstaCompleto = "no";
  std::string PuntoEstaCompleto = "no";

  // A record with nothing drawn and no owner.
  PuntoDatos() = default;
  // Lado and Arriba read "5000" when drawn and "no" otherwise; the box text is Punto.
  PuntoDatos(bool Lado, bool Arriba, std::string Punto);

  // Whether the Lado line is drawn.
  bool EstaLadoActivo() const { return LadoEstaCompleto != "no"; }
  // Whether the Arriba line is drawn.
  bool EstaArribaActivo() const { return ArribaEstaCompleto != "no"; }
  // The box text.
  const std::string& EstaPuntoCompleto() const { return PuntoEstaCompleto; }

  // Whether box (i, j) has four drawn sides and no owner, with the grid's own sizes.
  static bool VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos);
  // The same with the sizes given by the caller. False in the last column or row
  // (no box there). The caller passes a cell of the grid.
  static bool VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos, std::int32_t x,
                                     std::int32_t y);
  // The boxes a line just drawn at cell (c, r) closed: of box (c, r), box (c - 1, r)
  // when c > 0 and box (c, r - 1) when r > 0, in that order, those the five-argument
  // box test answers true for. The three cover both boxes beside either line of the
  // cell, so the line's kind is not needed. The board and the game server score a
  // line with this.
  static std::vector<Caja> CajasCerradas(std::int32_t c, std::int32_t r, const MatrizPuntos& _Puntos, std::int32_t x,
                                         std::int32_t y);
  // Whether every box (i < x - 1, j < y - 1) has an owner; true without boxes.
  static bool VerificarFinDeJuego(const MatrizPuntos& _Puntos, std::int32_t x, std::int32_t y);
  // A new x-by-y grid of new records, every text "no".
  static MatrizPuntos CrearPuntos(std::int32_t x, std::int32_t y);
  // A grid of new records of the same size: drawn lines read "5000" whoever drew them,
  // undrawn ones "no", box texts are copied unchanged.
  static MatrizPuntos CopiaMatrizPuntosDatos(const MatrizPuntos& _Tablero);
  // The minimum board string of the grid. Throws std::invalid_argument, producing
  // nothing, when some text holds "," or "|".
  static std::string TransformarPuntosTableroLogicoAMinimo(const MatrizPuntos& TableroLogico);
  // Merges a minimum board string into the grid, cell by cell in grid order: every
  // field other than "no" replaces the cell's text. Entries past x * y are ignored.
  // An entry that is missing or has fewer than three fields throws std::out_of_range;
  // the cells before it keep their new texts, it and the later cells keep their old.
  static MatrizPuntos& TransformarPuntosTableroMinimoALogico(std::string_view TableroMinimo,
                                                             MatrizPuntos& TableroLogico);
};

}  // namespace puntos
