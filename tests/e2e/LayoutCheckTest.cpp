// The layout check sees what a player sees: texts and controls of one part
// of the screen drawn over another's, a card hiding what is no part of it,
// the UI over a board's lines, and texts the screen's language does not give.
#include "app/LayoutCheck.h"

#include <algorithm>

#include "Tavix/idioma/idiomaV2.h"
#include "Tavix/idioma/textoIdiomaV2.h"
#include "app/piezas/Piezas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/e2e/JuegoE2E.h"

namespace puntos::testing {
namespace {

using piezas::Elemento;
using piezas::Imagen;

// Whether one of the problems holds every part.
bool Dice(const std::vector<std::string>& problemas, const std::vector<std::string>& partes) {
  return std::any_of(problemas.begin(), problemas.end(), [&](const std::string& p) {
    return std::all_of(partes.begin(), partes.end(),
                       [&](const std::string& s) { return p.find(s) != std::string::npos; });
  });
}

std::string Todos(const std::vector<std::string>& problemas) {
  std::string out;
  for (const std::string& p : problemas) out += "\n  " + p;
  return out;
}

// A screen of two parts on a 540 x 960 window: "Juego" with a button and a
// score low in the window, and "Pregunta" over it.
class ComprobacionPantalla : public ::testing::Test {
 protected:
  ComprobacionPantalla() {
    engine.SetScreenSize({540, 960});
    SceneObject& lienzo = engine.scene().CreateObject("Canvas");
    lienzo.AddComponent<Canvas>();
    lienzo.AddComponent<RectTransform>();
    raiz = &lienzo;
    SceneObject& juego = Elemento(engine.scene(), "Juego", lienzo);
    SceneObject& boton = Elemento(engine.scene(), "Boton", juego, {0.1f, 0.8f}, {0.9f, 0.9f});
    Imagen(boton, "boton", Color::FromRgb(0xE69F00), true);
    boton.AddComponent<Button>();
    Texto(Elemento(engine.scene(), "Etiqueta", boton), "Reiniciar");
    Texto(Elemento(engine.scene(), "Puntos", juego, {0.3f, 0.6f}, {0.7f, 0.7f}), "02");
  }
  Text& Texto(SceneObject& o, const std::string& texto) {
    Text& t = o.AddComponent<Text>();
    t.text = texto;
    t.fontSize = 40;
    t.alignment = TextAlignment::Center;
    return t;
  }
  // The question's part: a card over the lower half, its sentence over the button.
  void Pregunta(float opacidadCarta, bool velo) {
    SceneObject& p = Elemento(engine.scene(), "Pregunta", *raiz);
    if (velo) Imagen(p, "", Color{0, 0, 0, 0.9f}, true);
    SceneObject& carta = Elemento(engine.scene(), "Carta", p, {0.05f, 0.5f}, {0.95f, 0.95f});
    Imagen(carta, "panel", Color{0.2f, 0.2f, 0.3f, opacidadCarta});
    Texto(Elemento(engine.scene(), "Frase", carta, {0, 0.6f}, {1, 0.9f}), "¿Empezar de nuevo?");
  }
  std::vector<std::string> Problemas() {
    engine.Advance(0.1, 60);
    return LayoutProblems(engine);
  }

  Engine engine;
  SceneObject* raiz = nullptr;
};

TEST_F(ComprobacionPantalla, OnlyWhatAPlayerSeesOverlappingIsAProblem) {
  struct Caso {
    const char* que;
    float opacidadCarta;
    bool velo;
    std::vector<std::vector<std::string>> dice;  // each problem's parts; empty: no problem
  };
  const Caso casos[] = {
      {"a see-through card: its sentence over the button behind",
       0.3f,
       false,
       {{"text Pregunta/Carta/Frase", "is drawn over control Juego/Boton"}}},
      {"an opaque card with nothing veiled: it hides the score and the button",
       1,
       false,
       {{"text Juego/Puntos (\"02\") is hidden under Pregunta/Carta"}, {"control Juego/Boton is hidden under"}}},
      {"an opaque card over a veil: the screen below is out of play", 1, true, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    if (SceneObject* vieja = raiz->FindChild("Pregunta")) {
      vieja->SetActive(false);
      engine.scene().Destroy(*vieja);
      engine.Advance(0.1, 60);
    }
    Pregunta(c.opacidadCarta, c.velo);
    const std::vector<std::string> p = Problemas();
    for (const auto& partes : c.dice) EXPECT_TRUE(Dice(p, partes)) << Todos(p);
    if (c.dice.empty()) {
      EXPECT_TRUE(p.empty()) << Todos(p);
    }
  }
}

TEST_F(ComprobacionPantalla, ALabelOnItsOwnButtonIsNoProblem) {
  EXPECT_TRUE(Problemas().empty()) << Todos(Problemas());
}

TEST_F(ComprobacionPantalla, TextsTheScreensLanguageDoesNotGiveAreFound) {
  IdiomaEstado& idioma = idiomaV2::Estado(engine);
  idioma.setIdiomaActual("EN");
  idioma.cargar(R"(<idiomas>
    <ES><texto id="saludo">Hola</texto><texto id="adios">Adiós</texto><texto id="nombreIdioma">Español</texto></ES>
    <EN><texto id="saludo">Hello</texto><texto id="nombreIdioma">English</texto></EN>
  </idiomas>)");
  SceneObject& textos = Elemento(engine.scene(), "Textos", *raiz, {0, 0}, {1, 0.5f});
  const auto fila = [&](const std::string& nombre, float y) -> SceneObject& {
    SceneObject& o = Elemento(engine.scene(), nombre, textos, {0, y}, {1, y + 0.15f});
    Texto(o, "");
    return o;
  };
  fila("Saludo", 0).AddComponent<textoIdiomaV2>("saludo");
  fila("Adios", 0.2f).AddComponent<textoIdiomaV2>("adios");
  fila("Literal", 0.4f).GetComponent<Text>()->text = "Adiós";
  fila("Idioma", 0.6f).GetComponent<Text>()->text = "Español";  // a language named in itself
  const std::vector<std::string> p = Problemas();
  // The id without an English text, whether shown as its id or in Spanish.
  EXPECT_TRUE(Dice(p, {"text Textos/Adios", "adios"})) << Todos(p);
  EXPECT_TRUE(Dice(p, {"text Textos/Literal (\"Adiós\") is in ES"})) << Todos(p);
  EXPECT_EQ(p.size(), 2u) << Todos(p);
}

class TableroCheck : public JuegoE2E {};

TEST_F(TableroCheck, AMatchScreenIsCleanAndAnythingLaidOverTheBoardsLinesIsFound) {
  Abrir();
  Tocar("Principal/Arcade");
  Tocar("Arcade/a4");
  Pasar(1);
  ASSERT_EQ(Lado(), 4);
  EXPECT_TRUE(LayoutProblems(engine()).empty()) << Todos(LayoutProblems(engine()));
  // A banner laid over the middle of the board.
  SceneObject& cartel = Elemento(engine().scene(), "Cartel", e.lienzo->owner(), {0.1f, 0.45f}, {0.9f, 0.55f});
  Imagen(cartel, "boton", Color::FromRgb(0x2B2F3A));
  Text& t = cartel.AddComponent<Text>();
  t.text = "Oferta";
  t.fontSize = 40;
  Pasar(0.1);
  const std::vector<std::string> p = LayoutProblems(engine());
  EXPECT_TRUE(Dice(p, {"card Cartel is drawn over the board's line"})) << Todos(p);
}

}  // namespace
}  // namespace puntos::testing
