// The dialogue panel played through taps on its choice buttons: lines one
// after another, the speaker's name and portrait, choices, actions, node
// changes, and the dead ends a story can hold.

#include "tests/tavix/historia/DialogoFixture.h"

namespace puntos::testing {
namespace {

using Strings = std::vector<std::string>;

// Speakers from the story are named in yellow and in capitals; the player is named in blue, as
// typed.
constexpr const char* kAmarillo = "<color=#FFFF00>";
constexpr const char* kAzul = "<color=#0010FF>";

// The fixture has already run one frame, in which the panel hid itself once. Showing it adds the
// second event.
TEST_F(HistoriaDialogoTest, StartsHiddenOnTheFirstLineOfNodeOne) {
  EXPECT_FALSE(dialogo.dialogoVisible);
  EXPECT_EQ(respuestas.events, (Strings{"hideMenu"}));
  EXPECT_EQ(dialogo.getNodoActual(), "1");
  EXPECT_EQ(dialogo.TextoActual, 0);
  Mostrar();
  EXPECT_EQ(respuestas.events, (Strings{"hideMenu", "showMenu"}));
}

TEST_F(HistoriaDialogoTest, ANodeShowsNextUntilItsLastLineThenItsFirstTwoChoices) {
  Mostrar();
  const struct {
    std::string linea, retrato;
    Strings botones;
  } pasos[] = {
      {std::string(kAmarillo) + "TAVO:</color> Hola.", "tavo-feliz", {"Siguiente"}},
      {std::string(kAzul) + "Ana:</color> ¿Qué tal?", "nombrejugador-normal", {"Siguiente"}},
      // The third choice is not offered.
      {std::string(kAmarillo) + "LÍA:</color> Vamos.", "lia-molesto", {"A dos", "A tres"}},
  };
  for (std::size_t i = 0; i < std::size(pasos); ++i) {
    if (i > 0) Pulsar(0);
    EXPECT_EQ(linea.text, pasos[i].linea) << "line " << i;
    EXPECT_EQ(imagen->sprite, pasos[i].retrato) << "line " << i;
    EXPECT_EQ(Ofrece(), pasos[i].botones) << "line " << i;
  }
  EXPECT_EQ(dialogo.getNodoActual(), "1");
  EXPECT_TRUE(juego.mensajes.empty());
}

TEST_F(HistoriaDialogoTest, ChoosingSendsTheActionBeforeTheNodeChangeAndStartsTheNode) {
  const struct {
    int boton;
    Strings mensajes;
  } casos[] = {
      {0, {"actualizarNodoDeHistoria"}},            // accion="" sends nothing
      {1, {"premio", "actualizarNodoDeHistoria"}},  // any other action is sent first
  };
  for (const auto& c : casos) {
    // The case before leaves the panel on another node, so the id is put back to 1 before the
    // panel is shown again.
    dialogo.nodoAcutal = "1";
    juego.mensajes.clear();
    Mostrar();
    Pulsar(0);
    Pulsar(0);
    Pulsar(c.boton);
    EXPECT_EQ(juego.mensajes, c.mensajes) << "button " << c.boton;
    EXPECT_EQ(dialogo.getNodoActual(), c.boton == 0 ? "2" : "3");
    EXPECT_EQ(dialogo.TextoActual, 0);
  }
  EXPECT_TRUE(capture.Contains("nuevo nodo es valido: 3"));
}

// Node 2 has a single line, so index 0 is both its first and its last line and "Siguiente" does
// not appear.
TEST_F(HistoriaDialogoTest, OneLineNodeOffersItsChoicesAtOnceAndAChoiceIntoItselfOffersThemAgain) {
  dialogo.nodoAcutal = "2";
  Mostrar();
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "LÍA:</color> Otra vez.");
  EXPECT_EQ(imagen->sprite, "lia-triste");
  EXPECT_EQ(Ofrece(), (Strings{"Otra", "Volver"}));
  // "Otra" leads to node 2 itself: it advances instead of restarting, and at
  // the last line that keeps the choices on offer.
  Pulsar(0);
  EXPECT_EQ(dialogo.getNodoActual(), "2");
  EXPECT_EQ(dialogo.TextoActual, 0);
  EXPECT_EQ(Ofrece(), (Strings{"Otra", "Volver"}));
  EXPECT_TRUE(juego.mensajes.empty()) << "staying in the node is no node change";
  Pulsar(1);
  EXPECT_EQ(dialogo.getNodoActual(), "1");
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "TAVO:</color> Hola.");
  EXPECT_EQ(Ofrece(), (Strings{"Siguiente"}));
}

TEST_F(HistoriaDialogoTest, GoingBackStopsAtTheFirstLineAndLeavesTheButtons) {
  Mostrar();
  // At index 0 there is no earlier line, so the index stays where it is and does not become
  // negative.
  dialogo.textoAnterior();
  EXPECT_EQ(dialogo.TextoActual, 0);
  Pulsar(0);
  Pulsar(0);
  dialogo.textoAnterior();
  EXPECT_EQ(dialogo.TextoActual, 1);
  EXPECT_EQ(linea.text, std::string(kAzul) + "Ana:</color> ¿Qué tal?");
  EXPECT_EQ(Ofrece(), (Strings{"A dos", "A tres"}));
}

TEST_F(HistoriaDialogoTest, AChoiceMadeWhileHiddenIsRememberedUntilShown) {
  // While the panel is hidden, the node id changes and the game is told at once, but the text
  // stays as loaded at the start. The new node's line is drawn when the panel is shown.
  dialogo.nuevoNodo("2");
  EXPECT_EQ(dialogo.getNodoActual(), "2");
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "TAVO:</color> Hola.") << "nothing shows while hidden";
  EXPECT_EQ(juego.mensajes, (Strings{"actualizarNodoDeHistoria"}));
  Mostrar();
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "LÍA:</color> Otra vez.");
}

TEST_F(HistoriaDialogoTest, ShowingAgainRestartsTheNodeAndAnUnknownNodeKeepsThePreviousOne) {
  Mostrar();
  Pulsar(0);
  dialogo.ocultarDialogo();
  Mostrar();
  EXPECT_EQ(dialogo.TextoActual, 0);
  // No node has this id. The requested id is stored all the same, while the loaded node and its
  // text stay on node 1, so after this call getNodoActual() and nodoXMLAcual name different nodes.
  dialogo.nuevoNodo("99");
  EXPECT_EQ(dialogo.getNodoActual(), "99");
  EXPECT_EQ(dialogo.nodoXMLAcual->id, "1");
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "TAVO:</color> Hola.");
}

// With no choice to offer, button 0 becomes "Cerrar". Pressing it hides the panel and leaves the
// current node at 3, so nothing moves the story on.
TEST_F(HistoriaDialogoTest, ANodeEndingWithoutAChoiceOffersToCloseTheDialogue) {
  dialogo.nodoAcutal = "3";
  Mostrar();
  EXPECT_EQ(linea.text, std::string(kAmarillo) + "TAVO:</color> Fin.");
  EXPECT_EQ(imagen->sprite, "tavo-normal") << "an unknown expression shows the normal portrait";
  EXPECT_EQ(Ofrece(), (Strings{"Cerrar"}));
  Pulsar(0);
  EXPECT_FALSE(dialogo.dialogoVisible);
  EXPECT_EQ(respuestas.events.back(), "hideMenu");
  EXPECT_EQ(dialogo.getNodoActual(), "3");
}

TEST_F(HistoriaDialogoTest, ANodeWithoutLinesOffersItsChoicesAtOnce) {
  Mostrar();
  Pulsar(0);
  Pulsar(0);
  Pulsar(1);  // node 3, then go on to node 4 by hand
  // The line must be emptied here, or node 3's "Fin." would stay on screen above node 4's choice.
  dialogo.nuevoNodo("4");
  EXPECT_EQ(linea.text, "");
  EXPECT_EQ(Ofrece(), (Strings{"Volver"}));
  Pulsar(0);
  EXPECT_EQ(dialogo.getNodoActual(), "1");
}

TEST_F(HistoriaDialogoTest, WithoutAGameObjectChoicesStillMoveOn) {
  // An empty reference stands for a scene without a game object. The action has nowhere to go and
  // is logged, yet the change to node 3 still happens; the recorder remains in the scene and
  // receives nothing.
  dialogo.juego = Ref<SceneObject>();
  Mostrar();
  Pulsar(0);
  Pulsar(0);
  Pulsar(1);
  EXPECT_EQ(dialogo.getNodoActual(), "3");
  EXPECT_TRUE(capture.Contains("Sin objeto juego para la accion premio"));
  EXPECT_TRUE(juego.mensajes.empty());
}

TEST_F(HistoriaDialogoTest, ThePlayersNameIsPlainTextEvenWithColourTags) {
  dialogo.NombreJugador = "<color=#FF0000>Eva</color>";
  Mostrar();
  Pulsar(0);
  // The runs are the line after its colour tags have been read. If the tags in the name took
  // effect, "Eva" would form a red run of its own; two runs mean one blue part for name and colon,
  // and one for the spoken text.
  const std::vector<TextRun> runs = linea.runs();
  ASSERT_EQ(runs.size(), 2u) << linea.text;
  // The blue tag is 0010FF, and its middle byte 0x10 is 16 out of 255.
  EXPECT_EQ(runs[0].color, (Color{0, 16 / 255.f, 1, 1}));
  // The name shows as typed (word joiners are invisible), all in blue.
  std::string nombre = runs[0].text;
  // The word joiner U+2060 takes three bytes in UTF-8, so three are erased for each one found,
  // until none is left.
  for (std::size_t at; (at = nombre.find("\xE2\x81\xA0")) != std::string::npos;) nombre.erase(at, 3);
  EXPECT_EQ(nombre, "<color=#FF0000>Eva</color>:");
  EXPECT_EQ(runs[1].text, " ¿Qué tal?");
}

// The fixture's recorder has no tag set, so the search must replace that reference with the tagged
// object.
TEST_F(HistoriaDialogoTest, TheGameIsFoundByItsTag) {
  SceneObject& otro = scene().CreateObject("Juego");
  otro.SetTag("Juego");
  dialogo.buscarJuegoAutomatico = true;
  dialogo.buscarJuego();
  EXPECT_EQ(dialogo.juego.Get(), &otro);
}

class HistoriaSinNodosTest : public HistoriaDialogoTest {
 protected:
  // The root element is well formed but holds no node. The base constructor runs a frame with it,
  // so both messages are in the log before the test body starts.
  HistoriaSinNodosTest() : HistoriaDialogoTest("<historia/>") {}
};

TEST_F(HistoriaSinNodosTest, AnEmptyStoryLogsAndShowsNothing) {
  EXPECT_TRUE(capture.Contains("No hay nodos"));
  EXPECT_TRUE(capture.Contains("Nodo Actual nulo"));
  Mostrar();
  EXPECT_EQ(linea.text, "");
  // Neither button is shown, not even the one that closes the dialogue.
  EXPECT_EQ(Ofrece(), Strings{});
}

}  // namespace
}  // namespace puntos::testing
