#pragma once
// EnergiaDatos: the stored record of an energy pool (juegoConEnergia) - the
// units and the moment of the next recharge - written and read. No engine.
//
// The record: the units as a decimal integer, ";", the moment in UTC as
// "2026-12-17T19:12:07Z" (whole seconds), for example "2;2026-12-17T19:12:07Z".
// Earlier records wrote the moment as the device culture's general
// date-and-time text ("2;12/17/2026 7:12:07 PM" under a United States
// culture), which another culture cannot read back; they still read, in the
// device's culture or else the United States one, and are rewritten in the
// UTC form at the next save.
//
// Reading (Leer): the text is cut at ";"; the first part is the units (0
// when it is not a decimal int32), the second the moment (the zero date,
// 0001-01-01, when no form reads it, which refills the pool at load); parts
// after the second are ignored. A text without ";" gives the zero date.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/services/Calendar.h"

namespace puntos {

struct EnergiaDatos {
  enum class Forma { Utc, Cultura, Ninguna };

  struct Lectura {
    bool unidadesLeidas = true;
    Forma forma = Forma::Utc;  // how the moment was read; Ninguna: the zero date
    bool sinSeparador = false;
    int partesSobrantes = 0;

    bool completa() const { return unidadesLeidas && forma == Forma::Utc && !sinSeparador && partesSobrantes == 0; }
  };

  std::int32_t unidades = 0;
  UtcTime recarga = Calendar::kZero;

  std::string Escribir() const;
  // Replaces both fields with what `texto` holds; `cultura` is the device's.
  Lectura Leer(std::string_view texto, const Culture& cultura);

  friend bool operator==(const EnergiaDatos&, const EnergiaDatos&) = default;
};

}  // namespace puntos
