#pragma once
// TorneoDatos: the text form of a tournament (torneoTavix) - its name, the
// minimum level, the prizes by rank key and the participants - written and
// read. No engine.
//
// The text: name, "+", minimum level (decimal), "+", every prize as key,
// "-", value, "*", then "+", then every participant followed by "-".
// "Liga1+5+1-100*2-50*+jugador1-jugador2-" has two prizes and two
// participants; "Liga1+5++" has neither.
//
// Names, keys and values must not hold "+", "-" or "*" (TextoValido; the
// component's setters refuse them). Escribir leaves out whatever would read
// back as other entries - a name holding "+" (written empty), a prize whose
// key or value holds one of the three, a participant holding "+" or "-", an
// empty participant - and counts them, so the text always reads back as what
// was written; whatever Leer gives is written whole.
//
// Reading (Leer) replaces everything and keeps what it can:
//  - The text is cut at "+": name, level, prizes, participants; missing
//    pieces read as empty (level 0), pieces after the fourth are ignored.
//  - A level that is not a decimal int32 reads as 0.
//  - The prizes are cut at "*"; empty entries are skipped; each other entry
//    is cut at "-" into key and value. An entry without "-" is skipped, as is
//    a repeated key (the first stays); parts after the value are ignored.
//  - The participants are cut at "-"; every non-empty name is kept.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Tavix/inventario/MapaOrdenado.h"

namespace puntos {

struct TorneoDatos {
  struct Lectura {
    int piezasFaltantes = 0;  // of the four
    int piezasSobrantes = 0;  // after the fourth
    bool nivelLeido = true;
    int premiosDescartados = 0;  // without "-", or repeated
    int premiosRecortados = 0;   // with parts after the value

    bool completa() const {
      return piezasFaltantes == 0 && piezasSobrantes == 0 && nivelLeido && premiosDescartados == 0 &&
             premiosRecortados == 0;
    }
  };

  // Whether a name, key or value can be written: it holds no "+", "-" or "*".
  static bool TextoValido(std::string_view texto);

  std::string nombre;
  std::int32_t nivelMinimo = 0;
  MapaOrdenado<std::string> premios;
  std::vector<std::string> participantes;

  // The text; `omitidos`, when given, counts the entries left out.
  std::string Escribir(int* omitidos = nullptr) const;
  Lectura Leer(std::string_view texto);

  friend bool operator==(const TorneoDatos&, const TorneoDatos&) = default;
};

}  // namespace puntos
