/*
 * Checks the change of UTF-8 text to capitals and to title case under the rules of a language. A
 * table of inputs goes through one parameterized test, which gives the same text and language code
 * to both functions. Separate tests cover the variant without a language, malformed bytes and
 * unknown codes.
 */
#include "Tavix/idioma/CambioMayusculas.h"

#include <gtest/gtest.h>

#include <string>

namespace puntos {
namespace {

struct Caso {
  const char* entrada;
  const char* idioma;
  const char* mayusculas;
  const char* titulo;
};

class CambioMayusculasTest : public ::testing::TestWithParam<Caso> {};

TEST_P(CambioMayusculasTest, UpperAndTitleCase) {
  const Caso& c = GetParam();
  EXPECT_EQ(Mayusculas(c.entrada, c.idioma), c.mayusculas);
  EXPECT_EQ(TituloPalabras(c.entrada, c.idioma), c.titulo);
}

// Lengths can change: ß becomes SS in capitals but stays in title case, where it is not the first
// letter. An apostrophe does not start a new word, so "l'équipe" gives "L'équipe", while leading
// punctuation is passed over, as in "¡Nuevo".
INSTANTIATE_TEST_SUITE_P(
    Casos, CambioMayusculasTest,
    ::testing::Values(Caso{"victoria", "ES", "VICTORIA", "Victoria"},
                      Caso{"elige el tamaño", "ES", "ELIGE EL TAMAÑO", "Elige El Tamaño"},
                      Caso{"élan équipe", "FR", "ÉLAN ÉQUIPE", "Élan Équipe"},
                      Caso{"l'équipe", "FR", "L'ÉQUIPE", "L'équipe"}, Caso{"straße", "DE", "STRASSE", "Straße"},
                      Caso{"größe ärger übel", "DE", "GRÖSSE ÄRGER ÜBEL", "Größe Ärger Übel"},
                      // Words entirely in capitals stay; mixed or lower-case words are title-cased.
                      Caso{"NIVEL 3D de PRUEBA", "ES", "NIVEL 3D DE PRUEBA", "NIVEL 3D De PRUEBA"},
                      Caso{"hOLA mUNDO", "ES", "HOLA MUNDO", "Hola Mundo"},
                      Caso{"¡nuevo récord!", "ES", "¡NUEVO RÉCORD!", "¡Nuevo Récord!"},
                      Caso{"você ganhou", "PT", "VOCÊ GANHOU", "Você Ganhou"},
                      // A digraph letter takes its title-case form at the start of a word.
                      Caso{"ǆungla", "", "ǄUNGLA", "ǅungla"},
                      // Arabic has no case: unchanged.
                      Caso{"انتصار كبير", "AR", "انتصار كبير", "انتصار كبير"}, Caso{"", "EN", "", ""},
                      Caso{"  two  spaces ", "EN", "  TWO  SPACES ", "  Two  Spaces "}));

TEST(CambioMayusculas, InvariantUpperCaseIgnoresTheLanguage) {
  EXPECT_EQ(MayusculasInvariantes("victoria"), "VICTORIA");
  EXPECT_EQ(MayusculasInvariantes("Dificil"), "DIFICIL");
  EXPECT_EQ(MayusculasInvariantes("straße"), "STRASSE");
  // The dotless rules of Turkish are not applied: i becomes plain I.
  EXPECT_EQ(MayusculasInvariantes("siguiente"), "SIGUIENTE");
}

TEST(CambioMayusculas, InvalidUtf8ComesBackUnchanged) {
  // The bytes ff and fe do not occur in UTF-8, and the final c3 opens a two-byte character that is
  // cut off. The literal is split because a "c" directly after \xfe would be read as one more hex
  // digit.
  const std::string roto = std::string("ab\xff\xfe") + "c\xc3";
  EXPECT_EQ(Mayusculas(roto, "ES"), roto);
  EXPECT_EQ(TituloPalabras(roto, "ES"), roto);
  EXPECT_EQ(MayusculasInvariantes(roto), roto);
}

TEST(CambioMayusculas, UnknownLanguageCodeUsesGeneralRules) {
  EXPECT_EQ(Mayusculas("é", "X-1"), "É");
  EXPECT_EQ(TituloPalabras("hola", "zz"), "Hola");
}

}  // namespace
}  // namespace puntos
