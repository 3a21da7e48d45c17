/*
 * Edits single fields of a board string without building a grid of cells. Leer checks the form and
 * records where each entry starts, and Limites finds a field from those starts. Poner only queues
 * a change, so the starts stay true to the original text; Texto looks through the queue first, and
 * Escribir merges queue and text into a new string. The original is held as a view, so the
 * caller's string must outlive the object.
 */
#include "server/TableroTexto.h"

#include <algorithm>
#include <limits>

namespace puntos::server {

std::optional<TableroTexto> TableroTexto::Leer(std::string_view texto, std::int32_t x, std::int32_t y) {
  // Entry starts are kept in 32 bits, so a text too long for them is refused.
  if (x < 0 || y < 0 || texto.size() >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  const std::size_t celdas = static_cast<std::size_t>(x) * static_cast<std::size_t>(y);
  TableroTexto t(texto, x, y);
  t.inicios_.reserve(celdas + 1);
  t.inicios_.push_back(0);
  // Each entry: exactly two ',' before its '|'.
  int comas = 0;
  for (std::size_t k = 0; k < texto.size(); ++k) {
    const char c = texto[k];
    if (c == ',') {
      ++comas;
    } else if (c == '|') {
      if (comas != 2) return std::nullopt;
      comas = 0;
      t.inicios_.push_back(static_cast<std::uint32_t>(k + 1));
    }
  }
  // The last start must be the end of the text, which refuses anything after the final '|'.
  if (t.inicios_.size() != celdas + 1 || t.inicios_.back() != texto.size()) return std::nullopt;
  return t;
}

std::pair<std::size_t, std::size_t> TableroTexto::Limites(std::size_t celda, Campo campo) const {
  std::size_t inicio = inicios_[celda];
  const std::size_t fin = inicios_[celda + 1] - 1;  // the '|'
  // In "no,no,no|no,ana,no|" entry 1 starts at 9; kArriba skips one comma to 12 and ends at the
  // comma at 15, giving "ana".
  for (int f = 0; f < campo; ++f) inicio = texto_.find(',', inicio) + 1;
  const std::size_t coma = campo == kCaja ? fin : texto_.find(',', inicio);
  return {inicio, std::min(coma, fin)};
}

std::string_view TableroTexto::Texto(std::int32_t i, std::int32_t j, Campo campo) const {
  const std::size_t celda = Celda(i, j);
  // Newest first, so the last change wins. A view into a change holds only until the next Poner,
  // which may move the stored strings.
  for (auto it = cambios_.rbegin(); it != cambios_.rend(); ++it) {
    if (it->celda == celda && it->campo == campo) return it->texto;
  }
  const auto [inicio, fin] = Limites(celda, campo);
  return texto_.substr(inicio, fin - inicio);
}

void TableroTexto::Poner(std::int32_t i, std::int32_t j, Campo campo, std::string texto) {
  cambios_.push_back({Celda(i, j), campo, std::move(texto)});
}

bool TableroTexto::CajaCerrable(std::int32_t i, std::int32_t j) const {
  // Two sides are read from the next cells, which the last column and row lack.
  if (i >= x_ - 1 || j >= y_ - 1) return false;
  return !Dibujada(i, j, kCaja) && Dibujada(i, j, kLado) && Dibujada(i, j, kArriba) && Dibujada(i + 1, j, kArriba) &&
         Dibujada(i, j + 1, kLado);
}

std::string TableroTexto::Escribir() const {
  // The changed fields in text order; a later change of the same field wins.
  struct Tramo {
    std::size_t inicio, fin;
    std::string_view texto;
  };
  std::vector<Tramo> tramos;
  tramos.reserve(cambios_.size());
  for (std::size_t k = 0; k < cambios_.size(); ++k) {
    const Cambio& c = cambios_[k];
    const bool despues = std::any_of(cambios_.begin() + static_cast<std::ptrdiff_t>(k) + 1, cambios_.end(),
                                     [&](const Cambio& o) { return o.celda == c.celda && o.campo == c.campo; });
    if (despues) continue;
    const auto [inicio, fin] = Limites(c.celda, c.campo);
    tramos.push_back({inicio, fin, c.texto});
  }
  // With one span left per field none overlap, so a single pass in text order can copy the gaps
  // between them.
  std::sort(tramos.begin(), tramos.end(), [](const Tramo& a, const Tramo& b) { return a.inicio < b.inicio; });
  std::size_t size = texto_.size();
  for (const Tramo& t : tramos) size = size - (t.fin - t.inicio) + t.texto.size();
  std::string out;
  out.reserve(size);
  std::size_t desde = 0;
  for (const Tramo& t : tramos) {
    out.append(texto_, desde, t.inicio - desde);
    out.append(t.texto);
    desde = t.fin;
  }
  out.append(texto_, desde);
  return out;
}

}  // namespace puntos::server
