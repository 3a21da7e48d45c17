/*
 * Checks the language state by itself, without an engine or a component: which entries a resource
 * yields for the current code, and what a lookup gives when an entry is absent. The tests build a
 * loaded state through one helper and then query it. A lookup tries the current language's
 * entries, then the Spanish ones, and last returns the code in brackets followed by the id.
 */
#include "Tavix/idioma/IdiomaEstado.h"

#include <gtest/gtest.h>

#include <string>

namespace puntos {
namespace {

// The code is set before the load because the load picks entries for the code current at that
// moment; the other way round, a fresh state would load Spanish. The check is an EXPECT because an
// ASSERT does not compile in a function that returns a value.
IdiomaEstado Cargado(const std::string& codigo, std::string_view recurso) {
  IdiomaEstado estado;
  estado.setIdiomaActual(codigo);
  EXPECT_TRUE(estado.cargar(recurso).bienFormado);
  return estado;
}

TEST(IdiomaEstado, StartsInSpanishWithNothingLoaded) {
  IdiomaEstado estado;
  EXPECT_EQ(estado.idiomaActual(), "ES");
  EXPECT_EQ(estado.textoTraducido("victoria"), "[ES]victoria");
}

TEST(IdiomaEstado, IdsMatchWithoutRegardToCaseIncludingNonAscii) {
  const auto estado = Cargado("EN", R"(<r><EN><texto id="victoria">Victory</texto>
      <texto id="Dificil">Hard</texto><texto id="straße">Street</texto></EN></r>)");
  EXPECT_EQ(estado.textoTraducido("victoria"), "Victory");
  EXPECT_EQ(estado.textoTraducido("VICTORIA"), "Victory");
  EXPECT_EQ(estado.textoTraducido("dificil"), "Hard");
  // The match has to expand ß to SS, so a mapping of one character to one character would miss
  // this entry.
  EXPECT_EQ(estado.textoTraducido("STRASSE"), "Street");
}

TEST(IdiomaEstado, MissingIdGivesCodeAndIdAsWritten) {
  const auto estado =
      Cargado("EN", R"(<r><EN><texto id="empate">Draw</texto></EN><ES><texto id="victoria">V</texto></ES></r>)");
  EXPECT_EQ(estado.textoTraducido("derrota"), "[EN]derrota");
  // Matching ignores case, but the missing form repeats the id exactly as the caller passed it.
  EXPECT_EQ(estado.textoTraducido("Derrota"), "[EN]Derrota");
  EXPECT_EQ(estado.textoTraducido(""), "[EN]");
}

TEST(IdiomaEstado, TextsTheLanguageLacksComeFromSpanishOneByOne) {
  const auto estado = Cargado("EN", R"(<r>
      <ES><texto id="victoria">¡Victoria!</texto><texto id="empate">Empate</texto><texto id="x">equis</texto></ES>
      <EN><texto id="empate">Draw</texto><texto id="vacio"></texto></EN></r>)");
  EXPECT_EQ(estado.textoTraducido("empate"), "Draw");
  EXPECT_EQ(estado.textoTraducido("VICTORIA"), "¡Victoria!");
  EXPECT_EQ(estado.textoTraducido("vacio"), "") << "an empty translation is a translation";
  EXPECT_TRUE(estado.tieneTexto("empate"));
  EXPECT_FALSE(estado.tieneTexto("victoria")) << "shown in Spanish, still missing in English";
  // The gaps are the Spanish ids that English lacks, in upper case: empate is translated, which
  // leaves victoria and x. An entry with empty text, like vacio, is not a gap.
  EXPECT_EQ(estado.huecos().sinTraducir, (std::vector<std::string>{"VICTORIA", "X"}));
  EXPECT_FALSE(estado.huecos().sinIdioma);
  EXPECT_FALSE(estado.huecos().sinPorDefecto);
}

TEST(IdiomaEstado, LanguageElementsAtAnyDepthAreSearchedInDocumentOrder) {
  const auto estado = Cargado("EN", R"(<root>
      <grupo><EN><texto id="victoria">first</texto></EN></grupo>
      <EN><texto id="victoria">second</texto><texto id="derrota">Defeat</texto></EN>
      <en><texto id="empate">lower-case element is another language</texto></en>
    </root>)");
  EXPECT_EQ(estado.textoTraducido("victoria"), "first");
  EXPECT_EQ(estado.textoTraducido("derrota"), "Defeat");
  EXPECT_EQ(estado.textoTraducido("empate"), "[EN]empate");
  // Two ids remain from four entries: the second victoria loses to the first one, and the entry
  // under the lower-case element is not read for EN.
  EXPECT_EQ(estado.listaPalabrasEnXML().size(), 2u);
}

TEST(IdiomaEstado, EntriesAreDirectTextoChildrenWithAnId) {
  const auto estado = Cargado("EN", R"(<r><EN>
      <otro id="a">skipped: not a texto</otro>
      <bloque><texto id="b">skipped: not a direct child</texto></bloque>
      <texto>no id</texto>
      <texto id="c">one <b>two</b> <![CDATA[<three>]]> four</texto>
      <texto id="d"></texto>
    </EN></r>)");
  EXPECT_EQ(estado.textoTraducido("a"), "[EN]a");
  EXPECT_EQ(estado.textoTraducido("b"), "[EN]b");
  EXPECT_EQ(estado.textoTraducido("c"), "one two <three> four");
  EXPECT_EQ(estado.textoTraducido("d"), "");
}

TEST(IdiomaEstado, ChangingTheCodeKeepsTheLoadedEntriesUntilTheNextLoad) {
  const std::string recurso = R"(<r><ES><texto id="si">Sí</texto></ES><EN><texto id="si">Yes</texto></EN></r>)";
  IdiomaEstado estado = Cargado("ES", recurso);
  estado.setIdiomaActual("EN");
  EXPECT_EQ(estado.textoTraducido("si"), "Sí");
  // The bracketed code follows the current setting at once, while the entries still belong to the
  // language of the last load.
  EXPECT_EQ(estado.textoTraducido("no"), "[EN]no");
  estado.cargar(recurso);
  EXPECT_EQ(estado.textoTraducido("si"), "Yes");
}

// Not well formed, or not one document: nothing loads, even what came before
// the error, and every id shows the missing-text form.
TEST(IdiomaEstado, MalformedResourceLoadsNothing) {
  const char* malos[] = {
      "",
      "   ",
      "not xml at all",
      R"(<r><EN><texto id="victoria">Victory</texto></EN>)",
      R"(<r><EN><texto id="victoria">Victory</texto></EN></r><EN><texto id="x">X</texto></EN>)",
      R"(<r><EN><texto id="victoria">Victory</EN></texto></r>)",
      R"(<r><EN><texto id=victoria>Victory</texto></EN></r>)",
  };
  for (const char* malo : malos) {
    // Each round starts from a good load, so the checks also show that a failed load discards the
    // earlier entries instead of keeping them.
    IdiomaEstado estado = Cargado("EN", R"(<r><EN><texto id="victoria">before</texto></EN></r>)");
    const IdiomaEstado::Carga carga = estado.cargar(malo);
    EXPECT_FALSE(carga.bienFormado) << malo;
    EXPECT_FALSE(carga.error.empty()) << malo;
    EXPECT_EQ(estado.xmlDoc(), nullptr);
    EXPECT_EQ(estado.textoTraducido("victoria"), "[EN]victoria") << malo;
  }
}

}  // namespace
}  // namespace puntos
