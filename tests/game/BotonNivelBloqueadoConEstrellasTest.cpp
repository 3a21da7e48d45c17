// Level cards: the record they show, the dimmed lock, the star colours, and
// how a press reaches the owner.

#include "game/BotonNivelBloqueadoConEstrellas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// An owner that loads levels through the interface.
class DuenioNiveles : public ComponentOf<DuenioNiveles>, public IBotonNivelBloqueadoConEstrellas {
 public:
  // This class registers no receiver for the message name, so an id in pedidos shows that the card
  // called the interface directly.
  void OnClickBotonNivelBloqueadoConEstrellas(const std::string& Id) override { pedidos.push_back(Id); }
  std::vector<std::string> pedidos;
};

// An owner that only answers the by-name message.
class DuenioPorMensaje : public ComponentOf<DuenioPorMensaje> {
 public:
  // The string has to match the name the card sends, letter for letter. Since the class does not
  // implement the interface, the card finds none here and has to fall back to the message.
  DuenioPorMensaje() { receive("OnClickBotonNivelBloqueadoConEstrellas", &DuenioPorMensaje::Cargar); }
  void Cargar(const std::string& id) { pedidos.push_back(id); }
  std::vector<std::string> pedidos;
};

// Each test builds on one switched-off template. Copia makes a live card from it, a test sets the
// card's state, and Pulsar stands in for the player's press.
class BotonNivelTest : public EngineTest {
 protected:
  // A card template: button, caption, lock, three stars.
  BotonNivelTest() {
    plantilla = &scene().CreateObject("BotonNivel");
    plantilla->AddComponent<Button>();
    auto& b = plantilla->AddComponent<BotonNivelBloqueadoConEstrellas>();
    b.EtiquetaText = scene().CreateObject("Etiqueta", plantilla).AddComponent<Text>();
    b.BloqueadoImagen = scene().CreateObject("Candado", plantilla).AddComponent<Image>("candado");
    for (int k = 0; k < 3; ++k)
      b.EstrellaImagen.emplace_back(scene().CreateObject("Estrella", plantilla).AddComponent<Image>("estrella"));
    // Switched off last, so the template itself is not a live card; each copy therefore has to be
    // switched on in Copia.
    plantilla->SetActive(false);
    lista = &scene().CreateObject("Lista");
  }

  // A copy under the list, as the challenge list makes them.
  BotonNivelBloqueadoConEstrellas& Copia(const std::string& id, SceneObject* duenio) {
    SceneObject& o = scene().Instantiate(*plantilla, lista);
    o.SetActive(true);
    auto* b = o.GetComponent<BotonNivelBloqueadoConEstrellas>();
    // Id and Duenio are filled in before the test's first engine.Step(), because the card looks up
    // its owner's interface when it starts.
    b->Id = id;
    b->Duenio = duenio;
    return *b;
  }
  static bool Candado(const BotonNivelBloqueadoConEstrellas& b) { return b.BloqueadoImagen->owner().activeSelf(); }
  static int EstrellasVisibles(const BotonNivelBloqueadoConEstrellas& b) {
    int n = 0;
    // Each activeSelf() adds 0 or 1, so the result runs from 0 to 3 for the template's three
    // stars.
    for (const auto& e : b.EstrellaImagen) n += e->owner().activeSelf();
    return n;
  }
  // Runs the button's listeners directly. The card adds its own when it starts, so a test must
  // call engine.Step() before pressing.
  static void Pulsar(BotonNivelBloqueadoConEstrellas& b) { b.boton->onClick.Invoke(); }

  SceneObject* plantilla = nullptr;
  SceneObject* lista = nullptr;
};

// The star colours, from the game's palette (Facil, Normal, Dificil).
const Color kSkyBlue = Color::FromRgb(0x56B4E9);
const Color kBluishGreen = Color::FromRgb(0x009E73);
const Color kVermillion = Color::FromRgb(0xD55E00);

TEST_F(BotonNivelTest, MuestraElRegistro) {
  const struct {
    const char* registro;
    bool candado;
    int estrellas;  // images on: all or none
    // Expected even with the stars off. The rows pin both sides of each change: 3 is still sky
    // blue and 4 bluish green, 6 still bluish green and 7 vermillion.
    Color color;
  } casos[] = {
      {"si,0", true, 0, kSkyBlue},      {"no,0", false, 0, kSkyBlue},
      {"no,2", false, 3, kSkyBlue},     {"no,3", false, 3, kSkyBlue},
      {"no,4", false, 3, kBluishGreen}, {"no,6", false, 3, kBluishGreen},
      {"no,7", false, 3, kVermillion},  {"no,9", false, 3, kVermillion},
      {"SI,0", true, 0, kSkyBlue},  // the lock reads "si" in any case
      {"x,5", false, 3, kBluishGreen},
  };
  // One card serves all the rows, so each record must also undo the one before: going from "no,9"
  // to "SI,0" switches three stars off, the lock on and the colour back to sky blue.
  auto& b = Copia("1", nullptr);
  for (const auto& c : casos) {
    NivelBloqueadoEstrellas datos;
    datos.FromStringDatos(c.registro);
    b.MostrarDatos(datos);
    EXPECT_EQ(Candado(b), c.candado) << c.registro;
    EXPECT_EQ(EstrellasVisibles(b), c.estrellas) << c.registro;
    for (const auto& e : b.EstrellaImagen) EXPECT_EQ(e->color, c.color) << c.registro;
  }
}

TEST_F(BotonNivelTest, UnaTarjetaBloqueadaSeAtenuaYSeAclaraAlAbrirse) {
  auto& b = Copia("2", nullptr);
  b.Bloqueado("si");
  // The template has no CanvasGroup, so the one found here was added by Bloqueado.
  const auto* grupo = b.owner().GetComponent<CanvasGroup>();
  ASSERT_NE(grupo, nullptr);
  EXPECT_FLOAT_EQ(grupo->alpha, BotonNivelBloqueadoConEstrellas::kAlphaBloqueado);
  EXPECT_LT(grupo->alpha, 1.f);
  EXPECT_GT(grupo->alpha, 0.f);      // dimmed, never invisible
  EXPECT_TRUE(grupo->interactable);  // the press still comes and only logs
  b.Bloqueado("no");
  EXPECT_FLOAT_EQ(grupo->alpha, 1.f);
  // Opening the card reuses the group that locking it added; a second group would make this 2.
  EXPECT_EQ(b.owner().GetComponents<CanvasGroup>().size(), 1u);
}

TEST_F(BotonNivelTest, SinCandadoNadaCambia) {
  auto& b = Copia("a6", nullptr);
  scene().Destroy(b.BloqueadoImagen->owner());
  // The step lets the destruction take effect before Bloqueado looks at the lock image.
  engine.Step();
  b.Bloqueado("si");
  EXPECT_EQ(b.owner().GetComponent<CanvasGroup>(), nullptr);
  // Without a lock image the call leaves the state alone too: "si" was asked for, yet the card
  // still counts as open.
  EXPECT_FALSE(b.estaBloqueado());
}

TEST_F(BotonNivelTest, EtiquetaEscribeElTexto) {
  auto& b = Copia("1", nullptr);
  b.setEtiqueta("6x6-0");
  EXPECT_EQ(b.EtiquetaText->text, "6x6-0");
  // The template's caption stays empty, which shows that the copy refers to its own child text and
  // not to the template's.
  EXPECT_EQ(plantilla->GetComponent<BotonNivelBloqueadoConEstrellas>()->EtiquetaText->text, "");
}

TEST_F(BotonNivelTest, UnaPulsacionAbiertaLlegaPorLaInterfazDelDuenio) {
  SceneObject& juego = scene().CreateObject("Juego");
  auto& duenio = juego.AddComponent<DuenioNiveles>();
  auto& b1 = Copia("1", &juego);
  auto& b2 = Copia("16", &juego);
  b1.Bloqueado("no");
  b2.Bloqueado("si");
  engine.Step();  // the cards start: button listener, owner's interface
  EXPECT_EQ(b1.interfazDuenio(), &duenio);

  Pulsar(b1);
  Pulsar(b2);
  EXPECT_EQ(duenio.pedidos, (std::vector<std::string>{"1"}));
  // Both presses are logged, the locked card's included, but only the open card's id reaches the
  // owner.
  EXPECT_EQ(capture.Count("on click click"), 2);
  EXPECT_TRUE(capture.Contains("bloqueado 16"));
}

TEST_F(BotonNivelTest, SinInterfazElDuenioRecibeElMensaje) {
  SceneObject& menuArcade = scene().CreateObject("Arcade");
  auto& duenio = menuArcade.AddComponent<DuenioPorMensaje>();
  auto& b = Copia("a6", &menuArcade);
  b.Bloqueado("no");
  engine.Step();
  // A null interface is what sends the press below down the by-name route.
  EXPECT_EQ(b.interfazDuenio(), nullptr);
  Pulsar(b);
  EXPECT_EQ(duenio.pedidos, (std::vector<std::string>{"a6"}));
}

TEST_F(BotonNivelTest, UnDuenioDestruidoNoSeLlama) {
  SceneObject& juego = scene().CreateObject("Juego");
  juego.AddComponent<DuenioNiveles>();
  auto& b = Copia("1", &juego);
  b.Bloqueado("no");
  engine.Step();
  // Destroyed only after the card has started and found the interface, so the test covers a
  // reference that was good once and has since gone stale.
  scene().Destroy(juego);
  engine.Step();
  Pulsar(b);  // neither crashes nor calls anything
  EXPECT_EQ(b.interfazDuenio(), nullptr);
  EXPECT_TRUE(capture.Contains("sin duenio"));
}

}  // namespace
}  // namespace puntos::testing
