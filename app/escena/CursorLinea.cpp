/*
 * Chooses where a highlight goes by scanning the free lines once and keeping the best so far,
 * compared by integer grid position. The list may come in any order; on equal distance the earlier
 * entry wins.
 */
#include "app/escena/CursorLinea.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace puntos {

namespace {

struct Sitio {
  int x, y;
};

// Doubling keeps the positions whole and distinct: for cell (1, 2) the LADO line sits at (3, 4)
// and the other at (2, 5).
Sitio SitioDe(const LineaTablero& l) {
  return l.raya == Raya::LADO ? Sitio{2 * l.i + 1, 2 * l.j} : Sitio{2 * l.i, 2 * l.j + 1};
}

}  // namespace

std::optional<LineaTablero> CursorLinea::Siguiente(const std::vector<LineaTablero>& libres, const LineaTablero& desde,
                                                   Direccion direccion) {
  const Sitio o = SitioDe(desde);
  std::optional<LineaTablero> mejor;
  if (direccion == Direccion::Derecha || direccion == Direccion::Izquierda) {
    // Reading order: by row, then by column.
    const bool derecha = direccion == Direccion::Derecha;
    const auto antes = [](Sitio a, Sitio b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); };
    for (const LineaTablero& l : libres) {
      const Sitio s = SitioDe(l);
      if (!(derecha ? antes(o, s) : antes(s, o))) continue;
      // Keeps the closest line in reading order on the wanted side, so the end of a row leads into
      // the next.
      if (!mejor || (derecha ? antes(s, SitioDe(*mejor)) : antes(SitioDe(*mejor), s))) mejor = l;
    }
    return mejor;
  }
  // Since false sorts before true, a line inside the cone wins at any distance: 4 up and 2 across,
  // (false, 20), beats 1 up and 3 across, (true, 10).
  std::tuple<bool, int> clave{};
  for (const LineaTablero& l : libres) {
    const Sitio s = SitioDe(l);
    const int avance = direccion == Direccion::Arriba ? s.y - o.y : o.y - s.y;
    const int lateral = s.x - o.x;
    if (avance <= 0) continue;
    // Outside the 45-degree cone only when nothing is inside it; nearest first.
    const std::tuple<bool, int> c{std::abs(lateral) > avance, avance * avance + lateral * lateral};
    if (!mejor || c < clave) {
      mejor = l;
      clave = c;
    }
  }
  return mejor;
}

std::optional<LineaTablero> CursorLinea::MasCercana(const std::vector<LineaTablero>& libres,
                                                    const LineaTablero& desde) {
  const Sitio o = SitioDe(desde);
  std::optional<LineaTablero> mejor;
  // Read only once mejor holds a line, so the starting 0 never counts as a distance.
  int distancia = 0;
  for (const LineaTablero& l : libres) {
    const Sitio s = SitioDe(l);
    const int d = (s.x - o.x) * (s.x - o.x) + (s.y - o.y) * (s.y - o.y);
    if (!mejor || d < distancia) {
      mejor = l;
      distancia = d;
    }
  }
  return mejor;
}

}  // namespace puntos
