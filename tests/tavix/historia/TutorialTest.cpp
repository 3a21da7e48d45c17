// The game's "how to play" story, read from the assets and played by taps on
// its choice buttons along each of its branches, in every language.

#include <fstream>
#include <set>
#include <sstream>

#include "Tavix/idioma/RecursoIdiomas.h"
#include "tests/tavix/historia/DialogoFixture.h"

namespace puntos::testing {
namespace {

using Strings = std::vector<std::string>;

// Returns the bytes of a file under the source tree's assets directory, read in binary mode so
// nothing in them is converted. A file that cannot be opened gives an empty string instead of an
// error, so it shows up later as a story or translation with nothing in it.
std::string Leer(const std::string& ruta) {
  std::ifstream in(std::string(PUNTOS_SOURCE_DIR) + "/assets/" + ruta, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class TutorialTest : public HistoriaDialogoTest {
 protected:
  // The base constructor has already made icons for "tavo", "lia" and "nombrejugador" and run a
  // frame. The tutorial names its speakers "Tavo" and "Lia", and portraits are matched with regard
  // to case, so those two need icons of their own; the player's icon is reused.
  TutorialTest() : HistoriaDialogoTest(Leer("historias/tutorial.xml"), Leer("idiomas.xml"), IdiomasDelJuego()) {
    JuegoGrabador& j = juego;
    // It sits on the same object as the fixture's recorder, so messages sent to the game object
    // can reach both.
    juegoObjeto.AddComponent<Grabador>(j);
    controladorImagenPersonaje& c = *imagen->owner().GetComponent<controladorImagenPersonaje>();
    for (const char* nombre : {"Tavo", "Lia"}) {
      personajeIcono& p = scene().CreateObject(nombre).AddComponent<personajeIcono>();
      p.nombre = nombre;
      p.expresionNormal = std::string(nombre) + "-normal";
      p.expresionFeliz = std::string(nombre) + "-feliz";
      p.expresionTriste = std::string(nombre) + "-triste";
      p.expresionMolesto = std::string(nombre) + "-molesto";
      c.personajes.emplace_back(&p);
    }
  }
  // The action that ends the story, recorded beside the fixture's messages.
  struct Grabador : ComponentOf<Grabador> {
    // Writes into the other recorder's list, so the order between the final action and the node
    // change can be checked in one place. The pointer is not owned; both components live on the
    // same object.
    explicit Grabador(JuegoGrabador& j) : juego(&j) { receive("jugarTutorial", &Grabador::Jugar); }
    void Jugar() { juego->mensajes.push_back("jugarTutorial"); }
    JuegoGrabador* juego;
  };

  // Presses "next" until the node's choices show; returns the lines seen.
  Strings HastaLasOpciones() {
    // The line already on screen counts as the first, so a node with three lines gives three
    // entries after two taps. The caption is compared in its translated form, which lets the loop
    // work in whatever language is loaded.
    Strings lineas{linea.text};
    while (Visible(0) && Rotulo(0) == idiomaV2::textoTraducido(engine, "siguiente")) {
      Pulsar(0);
      lineas.push_back(linea.text);
    }
    return lineas;
  }
  // Presses the choice whose label has the id `id`.
  void Elegir(const std::string& id) {
    // Buttons are told apart only by their caption, so the id is translated with the language now
    // loaded. FAIL ends just this helper; the calling test goes on to its own checks.
    const std::string rotulo = idiomaV2::textoTraducido(engine, id);
    for (int i = 0; i < 2; ++i) {
      if (Visible(i) && Rotulo(i) == rotulo) return Pulsar(i);
    }
    FAIL() << "no choice " << id << " on node " << dialogo.getNodoActual();
  }
};

TEST_F(TutorialTest, EveryNodeIsReachableAndEveryChoiceLeadsToANode) {
  // Node 1 is where the story starts, so it counts as reached without a choice leading to it. The
  // other ids are added as targets of the choices found in the list.
  std::set<std::string> ids, alcanzados{"1"};
  for (const nodoXML& n : historia.listaDeNodos) ids.insert(n.id);
  // The set drops repeated ids, so equal sizes mean that no id occurs twice.
  EXPECT_EQ(ids.size(), historia.listaDeNodos.size()) << "node ids are unique";
  EXPECT_GE(ids.size(), 6u);
  for (const nodoXML& n : historia.listaDeNodos) {
    EXPECT_FALSE(n.textos.empty()) << n.id;
    EXPECT_FALSE(n.opciones.empty()) << n.id;
    // The panel has two buttons, and a third choice would not be offered.
    EXPECT_LE(n.opciones.size(), 2u) << n.id;
    for (const opcionXML& o : n.opciones) {
      EXPECT_TRUE(ids.contains(o.nodo)) << n.id << " -> " << o.nodo;
      alcanzados.insert(o.nodo);
    }
  }
  EXPECT_EQ(alcanzados, ids);
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

TEST_F(TutorialTest, EveryLineLabelAndNameIsTranslatedInEveryLanguage) {
  // The "next" caption comes from the panel and not from the story, so it is added by hand.
  std::set<std::string> textos{"siguiente"};
  for (const nodoXML& n : historia.listaDeNodos) {
    for (const TextoXML& t : n.textos) {
      textos.insert(t.dialogo);
      // The player's lines show the name held by the panel, so this id needs no translation.
      if (t.personaje != "nombrejugador") textos.insert(t.personaje);
    }
    for (const opcionXML& o : n.opciones) textos.insert(o.textoOpcion);
  }
  for (const std::string& codigo : IdiomasDelJuego()) {
    idioma.onClickCambiarIdioma(codigo);
    for (const std::string& id : textos) {
      const std::string texto = idiomaV2::textoTraducido(engine, id);
      // An id without a translation comes back as the language code in brackets followed by the
      // id, such as "[ES]falta".
      EXPECT_FALSE(texto.starts_with("[" + codigo + "]")) << codigo << " lacks " << id;
    }
  }
}

TEST_F(TutorialTest, EachBranchIsPlayedByTapsToTheMatchItOpens) {
  // The two lists run in step: elecciones[i] is made on the current node and must lead to
  // nodos[i]. In the shortest branch, "tutorialYaSe" goes from node 1 to 6 and "tutorialJugar4x4"
  // from 6 back to 1.
  const struct {
    const char* nombre;
    Strings elecciones;
    Strings nodos;  // the node after each choice
  } ramas[] = {
      {"the whole lesson",
       {"tutorialEnsename", "tutorialEntendido", "tutorialCadenas", "tutorialLoTengo", "tutorialAJugar",
        "tutorialJugar4x4"},
       {"2", "3", "4", "5", "6", "1"}},
      {"skipping chains",
       {"tutorialEnsename", "tutorialEntendido", "tutorialAJugar", "tutorialJugar4x4"},
       {"2", "3", "6", "1"}},
      {"knowing the game", {"tutorialYaSe", "tutorialJugar4x4"}, {"6", "1"}},
  };
  for (const std::string& codigo : {std::string("ES"), std::string("DE"), std::string("AR")}) {
    idioma.onClickCambiarIdioma(codigo);
    for (const auto& rama : ramas) {
      juego.mensajes.clear();
      // Setting the id directly and showing the panel again starts the node afresh for each
      // branch, without a choice that would add messages.
      dialogo.nodoAcutal = "1";
      Mostrar();
      for (std::size_t i = 0; i < rama.elecciones.size(); ++i) {
        const Strings lineas = HastaLasOpciones();
        // The bracket is searched for in the whole line because the speaker's name and its colour
        // tag come before the text.
        for (const std::string& l : lineas) EXPECT_EQ(l.find('['), std::string::npos) << codigo << ": " << l;
        Elegir(rama.elecciones[i]);
        EXPECT_EQ(dialogo.getNodoActual(), rama.nodos[i]) << rama.nombre << " " << codigo;
      }
      // The last choice opens the match, then the story waits at its start.
      ASSERT_GE(juego.mensajes.size(), 2u) << rama.nombre;
      // Earlier choices leave messages too, so only the last two matter: the action, then the node
      // change. The size check above keeps this index from wrapping below zero.
      EXPECT_EQ(juego.mensajes[juego.mensajes.size() - 2], "jugarTutorial") << rama.nombre;
      EXPECT_EQ(juego.mensajes.back(), "actualizarNodoDeHistoria");
    }
  }
}

TEST_F(TutorialTest, TheSpeakersShowTheirPortraitsAndThePlayerIsNamed) {
  dialogo.NombreJugador = "Ana";
  Mostrar();
  EXPECT_EQ(imagen->sprite, "Tavo-feliz");
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the line begins with this prefix.
  EXPECT_EQ(linea.text.rfind("<color=#FFFF00>TAVO:</color> ", 0), 0u) << linea.text;
  Pulsar(0);
  EXPECT_EQ(imagen->sprite, "Lia-normal");
  EXPECT_EQ(linea.text.rfind("<color=#FFFF00>LÍA:</color> ", 0), 0u) << linea.text;
  Elegir("tutorialEnsename");
  // Node 2 is now on its first line; two taps on "next" bring up its third, which the player
  // speaks.
  Pulsar(0);
  Pulsar(0);
  EXPECT_EQ(linea.text.rfind("<color=#0010FF>Ana:</color> ", 0), 0u) << linea.text;
}

}  // namespace
}  // namespace puntos::testing
