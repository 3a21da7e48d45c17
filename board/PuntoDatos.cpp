/*
 * Answers the scoring questions about a grid of records and converts grids to and from text. Once
 * a line's owner is written into its cell, CajasCerradas tests the boxes around it with
 * VerificarPuntoCompleto. The caller must then write an owner into each box returned: that stops
 * the box from being reported again and lets VerificarFinDeJuego reach true. The string's writer
 * and reader must walk the cells in the same order, i outside and j inside, because its entries
 * carry no cell index.
 */
#include "board/PuntoDatos.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

namespace puntos {

namespace {

constexpr std::string_view kNo = "no";
constexpr std::string_view kPreset = "5000";

bool HasSeparator(const std::string& text) { return text.find_first_of(",|") != std::string::npos; }

std::string CellName(std::int32_t i, std::int32_t j) {
  return "(" + std::to_string(i) + ", " + std::to_string(j) + ")";
}

}  // namespace

PuntoDatos::PuntoDatos(bool Lado, bool Arriba, std::string Punto)
    : LadoEstaCompleto(Lado ? kPreset : kNo),
      ArribaEstaCompleto(Arriba ? kPreset : kNo),
      PuntoEstaCompleto(std::move(Punto)) {}

bool PuntoDatos::VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos) {
  return VerificarPuntoCompleto(i, j, _Puntos, _Puntos.x(), _Puntos.y());
}

bool PuntoDatos::VerificarPuntoCompleto(std::int32_t i, std::int32_t j, const MatrizPuntos& _Puntos, std::int32_t x,
                                        std::int32_t y) {
  // Must come before the lookups: the sides at (i + 1, j) and (i, j + 1) lie outside the grid for
  // the last column or row, and at() would throw. For the same reason x and y may not exceed the
  // grid's real sizes.
  if (i == x - 1 || j == y - 1) return false;
  const PuntoDatos& cell = _Puntos.at(i, j);
  // An owned box answers false even with four sides drawn, which is how a box is scored once.
  if (cell.PuntoEstaCompleto != kNo) return false;
  if (!cell.EstaLadoActivo()) return false;
  return cell.EstaArribaActivo() && _Puntos.at(i + 1, j).EstaArribaActivo() && _Puntos.at(i, j + 1).EstaLadoActivo();
}

// A Lado line at (1, 1) borders box (1, 1) above and box (1, 0) below; the third candidate, (0,
// 1), does not touch it. That one is harmless as long as owners are written after every line,
// since it would already have an owner if its four sides were drawn.
std::vector<Caja> PuntoDatos::CajasCerradas(std::int32_t c, std::int32_t r, const MatrizPuntos& _Puntos, std::int32_t x,
                                            std::int32_t y) {
  std::vector<Caja> candidatas{{c, r}};
  // Without these guards an index of -1 would reach at() and throw; the upper edges are left to
  // the box test.
  if (c > 0) candidatas.push_back({c - 1, r});
  if (r > 0) candidatas.push_back({c, r - 1});
  std::vector<Caja> cerradas;
  for (const Caja& caja : candidatas) {
    if (VerificarPuntoCompleto(caja.i, caja.j, _Puntos, x, y)) cerradas.push_back(caja);
  }
  return cerradas;
}

bool PuntoDatos::VerificarFinDeJuego(const MatrizPuntos& _Puntos, std::int32_t x, std::int32_t y) {
  // The last column and row hold dots but no boxes, so 3 x 3 dots mean four boxes to check.
  for (std::int32_t i = 0; i < x - 1; ++i) {
    for (std::int32_t j = 0; j < y - 1; ++j) {
      if (_Puntos.at(i, j).PuntoEstaCompleto == kNo) return false;
    }
  }
  return true;
}

MatrizPuntos PuntoDatos::CrearPuntos(std::int32_t x, std::int32_t y) { return MatrizPuntos(x, y); }

MatrizPuntos PuntoDatos::CopiaMatrizPuntosDatos(const MatrizPuntos& _Tablero) {
  return MatrizPuntos::FromCells(_Tablero.x(), _Tablero.y(), [&](std::int32_t i, std::int32_t j) {
    const PuntoDatos& source = _Tablero.at(i, j);
    return std::make_shared<PuntoDatos>(source.EstaLadoActivo(), source.EstaArribaActivo(), source.EstaPuntoCompleto());
  });
}

std::string PuntoDatos::TransformarPuntosTableroLogicoAMinimo(const MatrizPuntos& TableroLogico) {
  // Check every text first so that a bad owner yields no string at all.
  std::size_t length = 0;
  for (std::int32_t i = 0; i < TableroLogico.x(); ++i) {
    for (std::int32_t j = 0; j < TableroLogico.y(); ++j) {
      const PuntoDatos& cell = TableroLogico.at(i, j);
      for (const std::string* text : {&cell.LadoEstaCompleto, &cell.ArribaEstaCompleto, &cell.PuntoEstaCompleto}) {
        if (HasSeparator(*text)) {
          throw std::invalid_argument("minimum board string: owner text with ',' or '|' at cell " + CellName(i, j));
        }
        // The extra 1 is the separator that follows each text: "no,no,no|" takes 3 * (2 + 1) = 9
        // characters.
        length += text->size() + 1;
      }
    }
  }
  std::string out;
  out.reserve(length);
  for (std::int32_t i = 0; i < TableroLogico.x(); ++i) {
    for (std::int32_t j = 0; j < TableroLogico.y(); ++j) {
      const PuntoDatos& cell = TableroLogico.at(i, j);
      out += cell.LadoEstaCompleto;
      out += ',';
      out += cell.ArribaEstaCompleto;
      out += ',';
      out += cell.PuntoEstaCompleto;
      out += '|';
    }
  }
  return out;
}

MatrizPuntos& PuntoDatos::TransformarPuntosTableroMinimoALogico(std::string_view TableroMinimo,
                                                                MatrizPuntos& TableroLogico) {
  // `rest` is the text after the pieces taken so far; `exhausted` is set once the
  // piece after the final "|" (possibly empty) has been taken.
  std::string_view rest = TableroMinimo;
  bool exhausted = false;
  std::int32_t entry = 0;
  for (std::int32_t i = 0; i < TableroLogico.x(); ++i) {
    for (std::int32_t j = 0; j < TableroLogico.y(); ++j, ++entry) {
      // Reading "no,no,no|" into two cells does not fail here: the second cell takes the empty
      // piece after the bar and fails the field count with 1 of 3. A third cell would be the one
      // reported as missing.
      if (exhausted) {
        throw std::out_of_range("minimum board string: entry " + std::to_string(entry) + " missing (cell " +
                                CellName(i, j) + ")");
      }
      std::string_view piece;
      if (const std::size_t bar = rest.find('|'); bar != std::string_view::npos) {
        piece = rest.substr(0, bar);
        rest.remove_prefix(bar + 1);
      } else {
        piece = rest;
        exhausted = true;
      }
      // Fields f0, f1, f2; anything after a third "," is ignored.
      std::array<std::string_view, 3> fields;
      std::size_t found = 0;
      while (found < fields.size()) {
        const std::size_t comma = piece.find(',');
        // Without a comma the length is npos, so substr takes the whole remaining piece as the
        // last field.
        fields[found++] = piece.substr(0, comma);
        if (comma == std::string_view::npos) break;
        piece.remove_prefix(comma + 1);
      }
      if (found < fields.size()) {
        throw std::out_of_range("minimum board string: entry " + std::to_string(entry) + " has " +
                                std::to_string(found) + " of 3 fields (cell " + CellName(i, j) + ")");
      }
      // Written after the field count is known, so a short entry leaves its cell untouched. The
      // assignments copy the text, so the grid does not depend on the input string afterwards.
      PuntoDatos& cell = TableroLogico.at(i, j);
      if (fields[0] != kNo) cell.LadoEstaCompleto = fields[0];
      if (fields[1] != kNo) cell.ArribaEstaCompleto = fields[1];
      if (fields[2] != kNo) cell.PuntoEstaCompleto = fields[2];
    }
  }
  return TableroLogico;
}

}  // namespace puntos
