#pragma once
// TableroTexto: a minimum board string ("Lado,Arriba,box|" per cell in grid order)
// read and changed in place. The entries are located once; a move then reads and
// replaces the few fields it touches and the text is written back with every other
// byte as it was, so a move costs the same on a board of any size, give or take a
// scan of the text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puntos::server {

class TableroTexto {
 public:
  enum Campo : int { kLado = 0, kArriba = 1, kCaja = 2 };

  // The text of an x-by-y board, when it is in the form the server writes: exactly
  // x * y entries, each of three fields, each closed by '|'. Empty otherwise.
  static std::optional<TableroTexto> Leer(std::string_view texto, std::int32_t x, std::int32_t y);

  // The text of field `campo` of cell (i, j), with the changes made so far.
  std::string_view Texto(std::int32_t i, std::int32_t j, Campo campo) const;
  bool Dibujada(std::int32_t i, std::int32_t j, Campo campo) const { return Texto(i, j, campo) != "no"; }
  // Replaces the field; `texto` holds no ',' or '|'.
  void Poner(std::int32_t i, std::int32_t j, Campo campo, std::string texto);
  // Whether box (i, j) has its four sides drawn and no owner; false in the last
  // column or row, where there is no box.
  bool CajaCerrable(std::int32_t i, std::int32_t j) const;
  // The whole text with the changes.
  std::string Escribir() const;

 private:
  TableroTexto(std::string_view texto, std::int32_t x, std::int32_t y) : texto_(texto), x_(x), y_(y) {}
  std::size_t Celda(std::int32_t i, std::int32_t j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(y_) + static_cast<std::size_t>(j);
  }
  // Where field `campo` of entry `celda` starts and ends in the original text.
  std::pair<std::size_t, std::size_t> Limites(std::size_t celda, Campo campo) const;

  struct Cambio {
    std::size_t celda;
    Campo campo;
    std::string texto;
  };
  std::string_view texto_;
  std::int32_t x_, y_;
  std::vector<std::uint32_t> inicios_;  // where each entry starts; one more for the end
  std::vector<Cambio> cambios_;
};

}  // namespace puntos::server
