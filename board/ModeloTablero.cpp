/*
 * Keeps one match's board as a grid of three owner texts per cell, together with the seat in turn,
 * its run and the score of each seat. A played line goes through Trazar, which checks it, writes
 * its owner and hands over to Puntuar, where boxes are closed and score, run and turn change
 * together. Preset lines take a separate path that leaves the score and turn alone. Loading and
 * saving go through cell records, which carry only texts, so turn and scores have to be set apart
 * from them. Cell lookups share one bounds check, and rules are checked before anything is
 * written.
 */
#include "board/ModeloTablero.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace puntos {

namespace {

// Shared by the error messages, so that a cell reads the same in each of them: 2 and 1 give "(2,
// 1)".
std::string NombreCelda(std::int32_t i, std::int32_t j) {
  return "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

}  // namespace

// Both limits are checked before the grid is allocated, since a negative size cast to std::size_t
// would ask for an enormous vector.
ModeloTablero::ModeloTablero(std::int32_t x, std::int32_t y, std::int32_t asientos)
    : x_(x), y_(y), asientos_(asientos) {
  if (x < 0 || y < 0) {
    throw std::invalid_argument("ModeloTablero: negative size " + std::to_string(x) + " x " + std::to_string(y));
  }
  if (asientos < 1 || asientos > kMaxAsientos) {
    throw std::invalid_argument("ModeloTablero: " + std::to_string(asientos) + " seats, 1 to 4 allowed");
  }
  // The factors are widened before the product, so it cannot overflow 32 bits. New cells start
  // with "no" in all three texts through Celda's initializers.
  celdas_.resize(static_cast<std::size_t>(x) * static_cast<std::size_t>(y));
}

// Cells lie column by column, i outer and j inner, the order ParaCadaCelda promises. On a 4 x 3
// board cell (2, 1) is at 2 * 3 + 1 = 7. Checking i and j separately matters: (0, 5) would
// otherwise land silently on cell (1, 2).
std::size_t ModeloTablero::Indice(std::int32_t i, std::int32_t j) const {
  if (i < 0 || i >= x_ || j < 0 || j >= y_) {
    throw std::out_of_range("ModeloTablero: cell " + NombreCelda(i, j) + " outside " + std::to_string(x_) + " x " +
                            std::to_string(y_));
  }
  return static_cast<std::size_t>(i) * static_cast<std::size_t>(y_) + static_cast<std::size_t>(j);
}

bool ModeloTablero::Existe(std::int32_t i, std::int32_t j, Linea l) const noexcept {
  if (i < 0 || i >= x_ || j < 0 || j >= y_) return false;
  // A Lado line needs a dot to its right and an Arriba line a dot above. A board of 4 x 3 dots
  // thus has 3 * 3 Lado and 4 * 2 Arriba lines, 17 in all.
  return l == Linea::Lado ? i < x_ - 1 : j < y_ - 1;
}

const std::string& ModeloTablero::DuenioLinea(std::int32_t i, std::int32_t j, Linea l) const {
  const Celda& c = At(i, j);
  return l == Linea::Lado ? c.lado : c.arriba;
}

std::string& ModeloTablero::Linea_(std::int32_t i, std::int32_t j, Linea l) {
  Celda& c = At(i, j);
  return l == Linea::Lado ? c.lado : c.arriba;
}

const std::string& ModeloTablero::DuenioCaja(std::int32_t i, std::int32_t j) const { return At(i, j).caja; }

const std::string& ModeloTablero::Texto(std::int32_t i, std::int32_t j, Parte p) const {
  const Celda& c = At(i, j);
  return p == Parte::Lado ? c.lado : p == Parte::Arriba ? c.arriba : c.caja;
}

// Turn, run and score stay as they are, even when the text written completes a box; closing it is
// left to a later Puntuar or CerrarCajasNeutrales.
void ModeloTablero::FijarTexto(std::int32_t i, std::int32_t j, Parte p, std::string texto) {
  Celda& c = At(i, j);
  (p == Parte::Lado ? c.lado : p == Parte::Arriba ? c.arriba : c.caja) = std::move(texto);
}

bool ModeloTablero::CajaPorCerrar(std::int32_t i, std::int32_t j) const {
  // Puntuar asks about neighbours at i - 1 and j - 1, which may be -1, so the range test must come
  // before At, which would throw. The last column and row hold dots but no boxes.
  if (i < 0 || j < 0 || i >= x_ - 1 || j >= y_ - 1) return false;
  const Celda& c = At(i, j);
  // The cell owns its bottom and left sides; the right side is the Arriba line of (i + 1, j) and
  // the top the Lado line of (i, j + 1).
  return c.caja == kSinDuenio && c.lado != kSinDuenio && c.arriba != kSinDuenio && At(i + 1, j).arriba != kSinDuenio &&
         At(i, j + 1).lado != kSinDuenio;
}

bool ModeloTablero::Terminado() const {
  // The bounds stop one short because boxes are one fewer than dots each way. On a 0 x 0 board
  // they are -1, the loops do not run and the answer is true.
  for (std::int32_t i = 0; i < x_ - 1; ++i) {
    for (std::int32_t j = 0; j < y_ - 1; ++j) {
      if (At(i, j).caja == kSinDuenio) return false;
    }
  }
  return true;
}

std::int32_t ModeloTablero::LineasLibres() const {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < x_; ++i) {
    for (std::int32_t j = 0; j < y_; ++j) {
      // Each test adds 0 or 1. Existe keeps out the texts stored past the last column or row,
      // which are not lines of the board.
      n += Existe(i, j, Linea::Lado) && !Trazada(i, j, Linea::Lado);
      n += Existe(i, j, Linea::Arriba) && !Trazada(i, j, Linea::Arriba);
    }
  }
  return n;
}

// Returns the seat it checked, so that callers can validate and use it in one expression.
std::int32_t ModeloTablero::ExigirAsiento(std::int32_t asiento) const {
  if (asiento < 0 || asiento >= asientos_) {
    throw std::out_of_range("ModeloTablero: seat " + std::to_string(asiento) + " not in the match");
  }
  return asiento;
}

void ModeloTablero::FijarAsientos(std::int32_t asientos) {
  if (asientos < 1 || asientos > kMaxAsientos) {
    throw std::invalid_argument("ModeloTablero: " + std::to_string(asientos) + " seats, 1 to 4 allowed");
  }
  asientos_ = asientos;
  // Scores of the seats that leave are cleared, so they start from 0 if the match grows again.
  // Going from 4 seats to 2 with turn 3 clears entries 2 and 3 and gives seat 0 the turn; with
  // turn 1, turn and run stay. Owner texts in the cells are not touched.
  for (std::int32_t k = asientos; k < kMaxAsientos; ++k) puntos_[static_cast<std::size_t>(k)] = 0;
  if (turno_ >= asientos_) FijarTurno(0);
}

void ModeloTablero::FijarTurno(std::int32_t asiento) {
  turno_ = ExigirAsiento(asiento);
  combo_ = 0;
}

std::int32_t ModeloTablero::Puntos(std::int32_t asiento) const {
  return puntos_[static_cast<std::size_t>(ExigirAsiento(asiento))];
}

void ModeloTablero::FijarMarcador(const std::array<std::int32_t, kMaxAsientos>& puntos, std::int32_t turno,
                                  std::int32_t combo) {
  ExigirAsiento(turno);
  if (combo < 0) throw std::invalid_argument("ModeloTablero: negative run " + std::to_string(combo));
  // The new scores are gathered in a local array and assigned after the last check, so a negative
  // count halfway leaves the old state whole. Entries past the seats in the match are not even
  // checked.
  std::array<std::int32_t, kMaxAsientos> nuevos{};
  for (std::int32_t k = 0; k < asientos_; ++k) {
    const std::int32_t n = puntos[static_cast<std::size_t>(k)];
    if (n < 0) throw std::invalid_argument("ModeloTablero: negative score " + std::to_string(n));
    nuevos[static_cast<std::size_t>(k)] = n;
  }
  puntos_ = nuevos;
  turno_ = turno;
  combo_ = combo;
}

void ModeloTablero::ExigirLineaLibre(std::int32_t i, std::int32_t j, Linea l) const {
  // Existence comes first: for a cell outside the grid Trazada would throw std::out_of_range
  // instead of the std::invalid_argument promised to callers.
  if (!Existe(i, j, l)) throw std::invalid_argument("ModeloTablero: no such line at cell " + NombreCelda(i, j));
  if (Trazada(i, j, l)) throw std::invalid_argument("ModeloTablero: line already drawn at cell " + NombreCelda(i, j));
}

// An owner "no" would leave the line reading as undrawn, and one holding "," or "|" would make
// CadenaMinima throw later. An empty text is refused as well.
void ModeloTablero::ExigirDuenio(const std::string& duenio) {
  if (duenio == kSinDuenio || duenio.empty() || duenio.find_first_of(",|") != std::string::npos) {
    throw std::invalid_argument("ModeloTablero: owner text \"" + duenio + "\" not allowed");
  }
}

// Both checks run before the write, so a refused line changes nothing, and Puntuar's own checks
// cannot fail after the line is drawn.
std::vector<Caja> ModeloTablero::Trazar(std::int32_t i, std::int32_t j, Linea l, const std::string& duenio) {
  ExigirDuenio(duenio);
  ExigirLineaLibre(i, j, l);
  Linea_(i, j, l) = duenio;
  return Puntuar(i, j, duenio);
}

std::vector<Caja> ModeloTablero::Puntuar(std::int32_t i, std::int32_t j, const std::string& duenio) {
  ExigirDuenio(duenio);
  // Called only for its exception, before any box or the turn changes.
  Indice(i, j);
  // The two boxes beside a Lado line are (i, j) and (i, j - 1), beside an Arriba
  // line (i, j) and (i - 1, j); the candidates of both, in the records' order.
  std::vector<Caja> cerradas;
  for (const Caja& c : {Caja{i, j}, Caja{i - 1, j}, Caja{i, j - 1}}) {
    if (CajaPorCerrar(c.i, c.j)) {
      // The owner is written at once, so the box no longer counts as open and cannot be scored
      // twice.
      At(c.i, c.j).caja = duenio;
      cerradas.push_back(c);
    }
  }
  if (cerradas.empty()) {
    combo_ = 0;
    // With 3 seats the turn goes 0, 1, 2, 0; with a single seat it stays at 0.
    turno_ = turno_ + 1 >= asientos_ ? 0 : turno_ + 1;
  } else {
    const auto n = static_cast<std::int32_t>(cerradas.size());
    // A line closing two boxes for a seat with score 5 and run 1 leaves score 7 and run 3, and
    // turn_ is not moved.
    combo_ += n;
    puntos_[static_cast<std::size_t>(turno_)] += n;
  }
  return cerradas;
}

// Closes no box, even when this is the fourth side. Until CerrarCajasNeutrales runs, such a box is
// open, and a line played beside it would give it to a player, so run that once the preset lines
// are in place.
void ModeloTablero::Preasignar(std::int32_t i, std::int32_t j, Linea l) {
  ExigirLineaLibre(i, j, l);
  Linea_(i, j, l) = kDuenioNeutral;
}

std::vector<Caja> ModeloTablero::CerrarCajasNeutrales() {
  std::vector<Caja> cerradas;
  for (std::int32_t i = 0; i < x_; ++i) {
    for (std::int32_t j = 0; j < y_; ++j) {
      if (CajaPorCerrar(i, j)) {
        At(i, j).caja = kDuenioNeutral;
        cerradas.push_back({i, j});
      }
    }
  }
  return cerradas;
}

MatrizPuntos ModeloTablero::Registros() const {
  return MatrizPuntos::FromCells(x_, y_, [&](std::int32_t i, std::int32_t j) {
    const Celda& c = At(i, j);
    auto r = std::make_shared<PuntoDatos>();
    r->LadoEstaCompleto = c.lado;
    r->ArribaEstaCompleto = c.arriba;
    r->PuntoEstaCompleto = c.caja;
    return r;
  });
}

// The texts are taken as they stand, without the owner checks of Trazar.
ModeloTablero ModeloTablero::DesdeRegistros(const MatrizPuntos& registros, std::int32_t asientos) {
  ModeloTablero m(registros.x(), registros.y(), asientos);
  m.CopiarTextos(registros);
  return m;
}

std::string ModeloTablero::CadenaMinima() const {
  // The records' writer is the format's one definition.
  return PuntoDatos::TransformarPuntosTableroLogicoAMinimo(Registros());
}

// Replaces whole cells, "no" included, so the records must match the model's size. Merging is the
// reader's work, not done here.
void ModeloTablero::CopiarTextos(const MatrizPuntos& registros) {
  for (std::int32_t i = 0; i < x_; ++i) {
    for (std::int32_t j = 0; j < y_; ++j) {
      const PuntoDatos& r = registros.at(i, j);
      At(i, j) = {r.LadoEstaCompleto, r.ArribaEstaCompleto, r.PuntoEstaCompleto};
    }
  }
}

void ModeloTablero::CargarCadenaMinima(std::string_view cadena) {
  // The reader merges into records, so it starts from the board's present texts: a cell owned by
  // "12" keeps it where the string says "no". Turn, run and scores are not changed by the load.
  MatrizPuntos registros = Registros();
  try {
    PuntoDatos::TransformarPuntosTableroMinimoALogico(cadena, registros);
  } catch (...) {
    // The reader keeps the cells it merged before a bad entry; so does the model.
    CopiarTextos(registros);
    throw;
  }
  CopiarTextos(registros);
}

}  // namespace puntos
