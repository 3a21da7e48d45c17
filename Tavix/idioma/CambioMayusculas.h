#pragma once
// Case changes of UTF-8 texts with ICU's full Unicode rules: é → É, ß → SS,
// ǆ → ǅ at the start of a word. Never byte-wise.
//
// `idioma` is a language code of the game ("ES", "DE", …; any case) naming
// the language whose rules apply, or empty for the culture-independent (root)
// rules. A text that is not valid UTF-8 comes back unchanged: there is no
// right way to change the case of bytes that are not text.

#include <string>
#include <string_view>

namespace puntos {

// Upper case with the culture-independent rules (used to compare text ids).
std::string MayusculasInvariantes(std::string_view texto);

// Upper case with the rules of `idioma`.
std::string Mayusculas(std::string_view texto, std::string_view idioma);

// Title case with the rules of `idioma`: in each word the first letter upper
// case (title case) and the rest lower case; a word that has capitals and no
// lower-case letter stays as it is ("NIVEL 3D" keeps "NIVEL" and "3D").
// Words are found with ICU's word boundaries, so "l'équipe" is one word.
std::string TituloPalabras(std::string_view texto, std::string_view idioma);

}  // namespace puntos
