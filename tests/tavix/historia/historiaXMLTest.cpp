// Reading a story resource, the serialized dialogue list and character
// record, and the portraits of the expressions.

#include <filesystem>
#include <fstream>

#include "Tavix/historia/listaTextoXML.h"
#include "Tavix/historia/personaje.h"
#include "tests/tavix/historia/DialogoFixture.h"

namespace puntos::testing {
namespace {

using Strings = std::vector<std::string>;

// Node 1 lies inside a chapter element and the others directly under the root, yet all four are
// found. In the expected value the choices come before the lines, and each line starts with an
// empty field because the story gives its lines no id.
TEST(historiaXMLLeer, NodesAtAnyDepthInDocumentOrderWithTheirLinesAndChoices) {
  const historiaXML::Lectura l = historiaXML::Leer(kHistoria);
  ASSERT_TRUE(l.bienFormado);
  EXPECT_TRUE(l.avisos.empty());
  ASSERT_EQ(l.nodos.size(), 4u);
  EXPECT_EQ(
      l.nodos[0],
      (nodoXML{"1",
               {{"2", "", "o_dos"}, {"3", "premio", "o_tres"}, {"4", "nada", "o_cuatro"}},
               {{"", "tavo", "feliz", "l1"}, {"", "nombrejugador", "normal", "l2"}, {"", "lia", "molesto", "l3"}}}));
  Strings ids;
  for (const nodoXML& n : l.nodos) ids.push_back(n.id);
  EXPECT_EQ(ids, (Strings{"1", "2", "3", "4"}));
  EXPECT_TRUE(l.nodos[3].textos.empty());
}

// A line needs a character and a choice needs a target; without them each is dropped with a
// warning. A missing expression or action only becomes empty, with no warning, and neither the
// unknown element nor the root's name causes one. The node without id goes as a whole, while the
// second node "a" is kept, which makes two.
TEST(historiaXMLLeer, OddContentIsSkippedOrDefaultedWithOneLineEach) {
  const historiaXML::Lectura l = historiaXML::Leer(R"(<cuento>
    <nodo id="a">
      <nota>skipped</nota>
      <texto personaje="tavo">
        sin_expresion
      </texto>
      <texto expresion="feliz">sin_personaje</texto>
      <opcion accion="x">sin_nodo</opcion>
      <opcion nodo="b">sin_accion</opcion>
    </nodo>
    <nodo><texto personaje="tavo" expresion="feliz">perdido</texto></nodo>
    <nodo id="a"><texto personaje="lia" expresion="feliz">segundo</texto></nodo>
  </cuento>)");
  ASSERT_EQ(l.nodos.size(), 2u);
  // The line break and indentation around "sin_expresion" are trimmed.
  EXPECT_EQ(l.nodos[0], (nodoXML{"a", {{"b", "", "sin_accion"}}, {{"", "tavo", "", "sin_expresion"}}}));
  EXPECT_EQ(l.avisos, (Strings{"Texto sin personaje en el nodo a", "Opcion sin nodo en el nodo a", "Nodo sin id"}));
}

// Covers an empty text, elements left open and plain text. In the second, a node has been opened
// before the text breaks off, and even that one is not returned.
TEST(historiaXMLLeer, ABrokenResourceGivesNoNode) {
  for (const char* roto : {"", "<historia><nodo id='1'>", "no es xml"}) {
    const historiaXML::Lectura l = historiaXML::Leer(roto);
    EXPECT_FALSE(l.bienFormado) << roto;
    EXPECT_TRUE(l.nodos.empty()) << roto;
  }
}

TEST_F(HistoriaDialogoTest, LoadingAgainReplacesTheNodesAndTheFirstOfTwoEqualIdsIsShown) {
  // The story was loaded once when the fixture started. Four nodes, and not eight, show that
  // loading clears the list first.
  historia.loadManual();
  EXPECT_EQ(historia.listaDeNodos.size(), 4u);
  historia.GameAsset = R"(<h><nodo id="1"><texto personaje="tavo" expresion="normal">l4</texto></nodo>
                             <nodo id="1"><texto personaje="tavo" expresion="normal">l5</texto></nodo></h>)";
  historia.loadHistoria("historia");
  // Both nodes with id 1 stay in the list. The panel shows l4, "Otra vez.", from the first; the
  // second would give "Fin.".
  ASSERT_EQ(historia.listaDeNodos.size(), 2u);
  Mostrar();
  EXPECT_EQ(linea.text, "<color=#FFFF00>TAVO:</color> Otra vez.");
}

TEST_F(HistoriaDialogoTest, PrintingLogsEveryNode) {
  // The log is compared as a whole, so what the fixture's start wrote must go first. It also means
  // that loading a well-formed story logs nothing itself.
  capture.Clear();
  historia.GameAsset = R"(<h><nodo id="7"><texto personaje="a" expresion="b">t1</texto>
                             <opcion nodo="1" accion="">o1</opcion></nodo></h>)";
  historia.loadManual();
  historia.ImprimirHistoria();
  EXPECT_EQ(capture.Lines(), (Strings{"Nodo: 7", "Texto: t1", "Opcion: o1", "------------------"}));
}

// Names are compared with regard to case, so "Feliz" falls back to the normal picture just as an
// empty or unknown expression does.
TEST(personajeIcono, EachExpressionHasItsPictureAndAnyOtherTheNormalOne) {
  Engine engine;
  personajeIcono& p = engine.scene().CreateObject("p").AddComponent<personajeIcono>();
  p.expresionNormal = "n";
  p.expresionFeliz = "f";
  p.expresionTriste = "t";
  p.expresionMolesto = "m";
  const std::pair<const char*, const char*> casos[] = {
      {"normal", "n"}, {"feliz", "f"}, {"triste", "t"}, {"molesto", "m"}, {"Feliz", "n"}, {"", "n"}, {"enfadado", "n"}};
  for (const auto& [expresion, imagen] : casos) EXPECT_EQ(p.getIcono(expresion), imagen) << expresion;
}

TEST_F(HistoriaDialogoTest, ThePortraitTakesTheLastMatchingEntryAndStaysWithoutOne) {
  controladorImagenPersonaje& c = *imagen->owner().GetComponent<controladorImagenPersonaje>();
  personajeIcono& otro = scene().CreateObject("otro").AddComponent<personajeIcono>();
  otro.nombre = "tavo";
  otro.expresionFeliz = "tavo2-feliz";
  // The fixture already has an entry for "tavo", so two now match and the one added later wins.
  c.personajes.emplace_back(&otro);
  c.cargarPersonaje("tavo", "feliz");
  EXPECT_EQ(imagen->sprite, "tavo2-feliz");
  // Neither name matches an entry, the second because of its capital letter, so the picture set
  // before remains.
  c.cargarPersonaje("nadie", "feliz");
  c.cargarPersonaje("Tavo", "feliz");
  EXPECT_EQ(imagen->sprite, "tavo2-feliz");
}

TEST(listaTextoXML, WrittenToAFileAndReadBack) {
  // The sample has markup characters, accents and empty fields, and entries in both lists, so a
  // loss in any of them breaks the comparison.
  const listaTextoXML lista{{{"1", "tavo", "feliz", "Hola & <adiós>"}, {"2", "nombrejugador", "", ""}},
                            {{"3", "lia", "triste", "¿Sí?"}}};
  // The process id in the name keeps test runs that go on at the same time from sharing a file.
  const std::filesystem::path ruta =
      std::filesystem::temp_directory_path() / ("lista_texto_" + std::to_string(::getpid()) + ".xml");
  ASSERT_TRUE(lista.Save(ruta));
  const std::optional<listaTextoXML> leida = listaTextoXML::Load(ruta);
  // Removed before the result is checked, so a failed read does not leave the file behind.
  std::filesystem::remove(ruta);
  ASSERT_TRUE(leida);
  EXPECT_EQ(*leida, lista);
  EXPECT_NE(lista.Escribir().find(R"(<texto id="1" personaje="tavo" expresion="feliz">)"), std::string::npos);
  EXPECT_NE(lista.Escribir().find("<dialogo>Hola &amp; &lt;adiós&gt;</dialogo>"), std::string::npos);
}

// A file that does not exist, another root element and an unclosed root each give no value. Inside
// a valid list, gaps are filled: absent attributes become empty strings, and an absent second list
// is empty.
TEST(listaTextoXML, OnlyADialogueListReads) {
  EXPECT_FALSE(listaTextoXML::Load("/nonexistent/lista.xml"));
  EXPECT_FALSE(listaTextoXML::Leer("<historia/>"));
  EXPECT_FALSE(listaTextoXML::Leer("<lista_texto>"));
  const std::optional<listaTextoXML> parcial =
      listaTextoXML::Leer(R"(<lista_texto><textos><texto personaje="a"/></textos></lista_texto>)");
  ASSERT_TRUE(parcial);
  EXPECT_EQ(*parcial, (listaTextoXML{{{"", "a", "", ""}}, {}}));
}

// The pictures are stored in one attribute with a space between them, and reading splits them
// again. A different root element gives no record.
TEST(personajeRecord, RoundTripsItsNameAndPictures) {
  const personaje p{"Tavo", {"tavo-normal", "tavo-feliz"}};
  EXPECT_EQ(p.Escribir(), "<personaje nombre=\"Tavo\" imagen_expresion=\"tavo-normal tavo-feliz\" />\n");
  EXPECT_EQ(personaje::Leer(p.Escribir()), p);
  EXPECT_FALSE(personaje::Leer("<otro/>"));
}

}  // namespace
}  // namespace puntos::testing
