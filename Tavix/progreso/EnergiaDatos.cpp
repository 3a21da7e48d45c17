/*
 * Converts an energy record to and from text. Reading overwrites both fields whatever the input,
 * and the returned Lectura tells how much of the text was understood.
 */
#include "Tavix/progreso/EnergiaDatos.h"

#include "Tavix/datos/PiezasTexto.h"

namespace puntos {

std::string EnergiaDatos::Escribir() const { return std::to_string(unidades) + ";" + Calendar::FormatUtc(recarga); }

EnergiaDatos::Lectura EnergiaDatos::Leer(std::string_view texto, const Culture& cultura) {
  Lectura l;
  const std::vector<std::string_view> partes = piezas::Partir(texto, ';');
  const std::optional<std::int32_t> n = piezas::Entero(partes[0]);
  unidades = n.value_or(0);
  l.unidadesLeidas = n.has_value();
  l.sinSeparador = partes.size() < 2;
  if (partes.size() > 2) l.partesSobrantes = static_cast<int>(partes.size() - 2);
  // Set before the early return, so a missing or unreadable moment leaves the zero date and not
  // the previous value: "2;abc" gives 2 units, kZero and Forma::Ninguna.
  recarga = Calendar::kZero;
  l.forma = Forma::Ninguna;
  if (partes.size() < 2) return l;
  // The order matters: the UTC form is tried first, then the device's culture, then the United
  // States one.
  if (const std::optional<UtcTime> t = Calendar::ParseUtc(partes[1])) {
    recarga = *t;
    l.forma = Forma::Utc;
  } else if (std::optional<WallSeconds> c = cultura.Parse(partes[1]);
             c || (c = Culture::UnitedStates().Parse(partes[1]))) {
    // The old form held the UTC moment in the culture's text.
    recarga = std::chrono::time_point_cast<std::chrono::milliseconds>(*c);
    l.forma = Forma::Cultura;
  }
  return l;
}

}  // namespace puntos
