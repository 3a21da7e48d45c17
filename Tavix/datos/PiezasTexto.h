#pragma once
// Small readers shared by the kit's stored-record parsers: a text cut at a
// separator, and decimal numbers read strictly (no locale, no partial reads).

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace puntos::piezas {

// The pieces of `texto` between separators, empty ones included ("a;;b" has
// three, "" has one).
std::vector<std::string_view> Partir(std::string_view texto, char separador);

// A decimal int32: blanks around it allowed, an optional sign, at least one
// digit; anything else, or a value out of range, gives nothing.
std::optional<std::int32_t> Entero(std::string_view texto);

// a + b, held at the int32 limits instead of overflowing.
std::int32_t SumaSaturada(std::int32_t a, std::int32_t b);

// Whether `texto` holds none of the characters of `separadores`.
bool SinSeparadores(std::string_view texto, std::string_view separadores);

}  // namespace puntos::piezas
