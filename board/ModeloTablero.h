#pragma once
// ModeloTablero: the state of one match's board, free of the engine: the owner of
// every line and box, the seats, the seat whose turn it is and the boxes of each
// seat. Cells are (i, j) like MatrizPuntos: the Lado line of (i, j) runs to dot
// (i + 1, j), the Arriba line to dot (i, j + 1), and box (i, j) has (i, j) as its
// lower-left corner. Owners are texts: "no" means not drawn or not owned, any
// other text is the owner (a seat's skin id, or "5000" for a challenge's preset
// lines and the boxes they close).
//
// The model is the match's one record of turn and score: Trazar plays a line for
// the seat in turn: it closes the boxes beside the line that have four sides and
// no owner, scores them for the seat, which keeps the turn, or passes the turn
// when nothing closed. Preset lines and the boxes they close belong to no seat.
//
// The text formats are made from the model and read into it: the cell records
// (MatrizPuntos, each cell's three texts) and the minimum board string of
// PuntoDatos, byte for byte the same as the records' own writer and reader. Every
// cell keeps its three texts, the lines past the last column or row included, so
// that any grid read in is written out unchanged. Seats, turn and scores are not
// part of those formats: a model read from them has its turn at seat 0 and no
// box scored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/MatrizPuntos.h"
#include "board/PuntoDatos.h"

namespace puntos {

class ModeloTablero {
 public:
  enum class Linea : std::uint8_t { Lado, Arriba };
  // The three texts of a cell.
  enum class Parte : std::uint8_t { Lado, Arriba, Caja };
  static constexpr std::int32_t kMaxAsientos = 4;
  static constexpr std::string_view kSinDuenio = "no";
  static constexpr std::string_view kDuenioNeutral = "5000";

  // A 0 x 0 board with two seats.
  ModeloTablero() = default;
  // An x-by-y board of dots with nothing drawn. Throws std::invalid_argument for a
  // negative size or seats outside 1 to 4.
  ModeloTablero(std::int32_t x, std::int32_t y, std::int32_t asientos = 2);

  std::int32_t x() const noexcept { return x_; }
  std::int32_t y() const noexcept { return y_; }
  std::int32_t Asientos() const noexcept { return asientos_; }

  // Whether the line is on the board (no Lado in the last column, no Arriba in the
  // last row). False for a cell outside the grid.
  bool Existe(std::int32_t i, std::int32_t j, Linea l) const noexcept;
  // The owner texts; a cell outside the grid throws std::out_of_range.
  const std::string& DuenioLinea(std::int32_t i, std::int32_t j, Linea l) const;
  const std::string& DuenioCaja(std::int32_t i, std::int32_t j) const;
  bool Trazada(std::int32_t i, std::int32_t j, Linea l) const { return DuenioLinea(i, j, l) != kSinDuenio; }
  // A cell's text, and the text written as it stands, as on a record: no check, no
  // scoring (a cell view showing an owner, a board string drawn onto the board).
  const std::string& Texto(std::int32_t i, std::int32_t j, Parte p) const;
  void FijarTexto(std::int32_t i, std::int32_t j, Parte p, std::string texto);
  // Calls f(lado, arriba, caja) with the three texts of every cell in grid order
  // (i outer, j inner): a whole-board read without a check per cell.
  template <class F>
  void ParaCadaCelda(F&& f) const {
    for (const Celda& c : celdas_) f(c.lado, c.arriba, c.caja);
  }
  // Whether box (i, j) exists, has its four sides drawn and no owner.
  bool CajaPorCerrar(std::int32_t i, std::int32_t j) const;
  // Every box has an owner (true on a board without boxes).
  bool Terminado() const;
  // How many lines on the board are not drawn yet.
  std::int32_t LineasLibres() const;

  // The number of seats from now on: throws std::invalid_argument outside 1 to 4.
  // Seats leaving the match lose their boxes; when the seat in turn leaves, seat 0
  // takes the turn with no run.
  void FijarAsientos(std::int32_t asientos);

  // The seat whose turn it is; a seat outside the match throws std::out_of_range.
  // Giving the turn starts a new run.
  std::int32_t Turno() const noexcept { return turno_; }
  void FijarTurno(std::int32_t asiento);
  // Boxes the seat closed in this match.
  std::int32_t Puntos(std::int32_t asiento) const;
  // The boxes of every seat, 0 for the seats not in the match.
  const std::array<std::int32_t, kMaxAsientos>& Marcador() const noexcept { return puntos_; }
  // Boxes of the current seat's run since the turn last passed.
  std::int32_t Combo() const noexcept { return combo_; }
  // Turn and score as a saved or remote match states them. Throws, changing
  // nothing, std::out_of_range for a seat outside the match and
  // std::invalid_argument for a negative count; entries of seats not in the
  // match are read as 0.
  void FijarMarcador(const std::array<std::int32_t, kMaxAsientos>& puntos, std::int32_t turno, std::int32_t combo);

  // Draws the line for the seat in turn with the owner text `duenio`, gives it the
  // boxes the line closed (the order of PuntoDatos::CajasCerradas), keeps its turn
  // when any closed and passes it otherwise. Throws std::invalid_argument, changing
  // nothing, for a line off the board, a drawn line, or an owner "no" or holding
  // "," or "|".
  std::vector<Caja> Trazar(std::int32_t i, std::int32_t j, Linea l, const std::string& duenio);
  // Scores a line already on the board at cell (i, j) as Trazar does once it drew
  // it: the unowned boxes with four sides beside either line of the cell go to the
  // seat in turn, which keeps it, or the turn passes. Throws std::out_of_range for
  // a cell outside the grid and std::invalid_argument for an owner Trazar refuses,
  // changing nothing.
  std::vector<Caja> Puntuar(std::int32_t i, std::int32_t j, const std::string& duenio);
  // A challenge's preset line: drawn as "5000", no seat scores or moves.
  void Preasignar(std::int32_t i, std::int32_t j, Linea l);
  // Gives every box with four sides and no owner the owner "5000"; the boxes given.
  std::vector<Caja> CerrarCajasNeutrales();

  // The cell records of the board, new records every call.
  MatrizPuntos Registros() const;
  // A board holding the records' texts; `asientos` seats, turn 0, nothing scored.
  static ModeloTablero DesdeRegistros(const MatrizPuntos& registros, std::int32_t asientos = 2);
  // The minimum board string. Throws std::invalid_argument when a text holds "," or
  // "|" (only texts read in from records can).
  std::string CadenaMinima() const;
  // Merges a minimum board string, as PuntoDatos does: fields other than "no"
  // replace the cell's text, entries past the grid are ignored, a missing or short
  // entry throws std::out_of_range with the cells before it already merged.
  void CargarCadenaMinima(std::string_view cadena);

  friend bool operator==(const ModeloTablero&, const ModeloTablero&) = default;

 private:
  struct Celda {
    std::string lado{kSinDuenio};
    std::string arriba{kSinDuenio};
    std::string caja{kSinDuenio};
    friend bool operator==(const Celda&, const Celda&) = default;
  };

  std::size_t Indice(std::int32_t i, std::int32_t j) const;
  const Celda& At(std::int32_t i, std::int32_t j) const { return celdas_[Indice(i, j)]; }
  Celda& At(std::int32_t i, std::int32_t j) { return celdas_[Indice(i, j)]; }
  std::string& Linea_(std::int32_t i, std::int32_t j, Linea l);
  void ExigirLineaLibre(std::int32_t i, std::int32_t j, Linea l) const;
  static void ExigirDuenio(const std::string& duenio);
  std::int32_t ExigirAsiento(std::int32_t asiento) const;
  // Every cell's texts from records of the same size.
  void CopiarTextos(const MatrizPuntos& registros);

  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::int32_t asientos_ = 2;
  std::int32_t turno_ = 0;
  std::int32_t combo_ = 0;
  std::array<std::int32_t, kMaxAsientos> puntos_{};
  std::vector<Celda> celdas_;
};

}  // namespace puntos
