/*
 * Chooses the title and one seat from the result, then takes the table's numbers from that seat,
 * so the seat must be settled before they are read.
 */
#include "game/ResumenFinJuego.h"

#include <algorithm>

namespace puntos {

ResumenFinJuego ResumenFinJuego::De(bool local, std::int32_t resultado, std::int32_t asientos,
                                    const std::array<std::int32_t, 4>& cajas,
                                    const std::array<std::int32_t, 4>& rachas) {
  // Keeps every seat index inside the four-slot arrays and leaves unused seats out of the total.
  const std::int32_t n = std::clamp<std::int32_t>(asientos, 2, 4);
  const bool esAsiento = resultado >= 0 && resultado < n;
  ResumenFinJuego r;
  if (!local) {
    r.titulo = resultado == 0    ? Titulo::Victoria
               : esAsiento       ? Titulo::Derrota
               : resultado == -1 ? Titulo::Empate
                                 : Titulo::Ninguno;
  } else if (esAsiento) {
    r.titulo = Titulo::GanaAsiento;
    r.asiento = resultado;
  } else {
    // r.asiento starts at 0 and moves only for a strictly larger count: boxes 4, 6, 6 pick seat 1.
    r.titulo = resultado == -1 ? Titulo::Empate : Titulo::Ninguno;
    // The first of the seats that share the most boxes.
    for (std::int32_t k = 1; k < n; ++k)
      if (cajas[k] > cajas[r.asiento]) r.asiento = k;
  }
  std::int32_t total = 0;
  for (std::int32_t k = 0; k < n; ++k) total += std::max<std::int32_t>(cajas[k], 0);
  r.cajas = cajas[r.asiento];
  r.mejorRacha = rachas[r.asiento];
  // No boxes at all gives 0 instead of a division by zero; 9 against 7 gives 0.5625.
  r.efectividad = total > 0 ? static_cast<double>(std::max<std::int32_t>(r.cajas, 0)) / total : 0.0;
  return r;
}

}  // namespace puntos
