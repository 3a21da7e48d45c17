#pragma once
// The device's language, read from the locale environment the way POSIX
// programs choose their message language: the first non-empty of LC_ALL,
// LC_MESSAGES and LANG. A value looks like "de_DE.UTF-8", "pt_BR", "fr",
// "es-ES" or "en_US@euro"; "C" and "POSIX" name no language.
//
// The game knows eight device languages, each selecting one language code:
// Spanish "ES", English "EN", Arabic "AR", Italian "IT", German "DE",
// French "FR", Indonesian "ID", Portuguese "PT".

#include <string>
#include <string_view>

namespace puntos {

// The lower-case ISO 639 language of a locale value ("de_DE.UTF-8" → "de"),
// or empty for "C", "POSIX", an empty value or one that names no language.
std::string LenguaDeLocale(std::string_view locale);

// The language code that a device language selects ("de" → "DE"), or empty
// when the game has no code for it. Indonesian's old code "in" counts too.
std::string CodigoDeLengua(std::string_view lengua);

// The device's current language from the environment, as LenguaDeLocale
// gives it; empty when unset or "C".
std::string LenguaDelDispositivo();

}  // namespace puntos
