/*
 * Writes a tournament as one delimited text and rebuilds it from such a text. The writer drops
 * entries that its own delimiters would split and counts them; the reader goes the other way,
 * accepting damaged text and counting what was absent, extra or skipped. Both depend on the same
 * fixed order of four pieces.
 */
#include "Tavix/progreso/TorneoDatos.h"

#include "Tavix/datos/PiezasTexto.h"

namespace puntos {

bool TorneoDatos::TextoValido(std::string_view texto) { return piezas::SinSeparadores(texto, "+-*"); }

std::string TorneoDatos::Escribir(int* omitidos) const {
  int fuera = 0;
  std::string out;
  // Only what would read back as something else is left out: the name ends
  // at "+", a prize at "*", "-" or "+", a participant at "-" or "+".
  if (piezas::SinSeparadores(nombre, "+")) out += nombre;
  else ++fuera;
  // Written even when the name was left out, so the level stays the second piece: name "A+B" with
  // level 5 and nothing else gives "+5++".
  out += '+';
  out += std::to_string(nivelMinimo);
  out += '+';
  for (const auto& [clave, valor] : premios) {
    if (!TextoValido(clave) || !TextoValido(valor)) {
      ++fuera;
      continue;
    }
    out += clave;
    out += '-';
    out += valor;
    out += '*';
  }
  out += '+';
  for (const std::string& p : participantes) {
    // An empty name would vanish on reading; it is left out as well.
    if (p.empty() || !piezas::SinSeparadores(p, "+-")) {
      ++fuera;
      continue;
    }
    out += p;
    out += '-';
  }
  if (omitidos) *omitidos = fuera;
  return out;
}

TorneoDatos::Lectura TorneoDatos::Leer(std::string_view texto) {
  Lectura l;
  const std::vector<std::string_view> partes = piezas::Partir(texto, '+');
  if (partes.size() < 4) l.piezasFaltantes = static_cast<int>(4 - partes.size());
  if (partes.size() > 4) l.piezasSobrantes = static_cast<int>(partes.size() - 4);
  // Stands in empty text for a missing piece: "Liga1+5" counts 2 as missing and reads no prizes or
  // participants.
  const auto parte = [&](std::size_t k) { return k < partes.size() ? partes[k] : std::string_view(); };

  nombre = std::string(parte(0));
  const std::optional<std::int32_t> nivel = piezas::Entero(parte(1));
  nivelMinimo = nivel.value_or(0);
  // An absent level is already counted in piezasFaltantes, so nivelLeido turns false just for a
  // level that is present but unreadable.
  l.nivelLeido = nivel.has_value() || partes.size() < 2;

  premios.Vaciar();
  for (std::string_view entrada : piezas::Partir(parte(2), '*')) {
    if (entrada.empty()) continue;
    const std::vector<std::string_view> kv = piezas::Partir(entrada, '-');
    // "1-100-x" gives key "1" and value "100" and counts as cut short; "1" alone, or a second
    // entry with key "1", is discarded.
    if (kv.size() < 2 || !premios.Agregar(std::string(kv[0]), std::string(kv[1]))) {
      ++l.premiosDescartados;
      continue;
    }
    if (kv.size() > 2) ++l.premiosRecortados;
  }

  participantes.clear();
  for (std::string_view p : piezas::Partir(parte(3), '-'))
    if (!p.empty()) participantes.emplace_back(p);
  return l;
}

}  // namespace puntos
