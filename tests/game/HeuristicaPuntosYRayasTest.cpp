/*
 * Checks the computer opponent without the real board: how it reads its level from the
 * preferences, how the level button moves it on, and which line it answers on hand-made boards.
 * The fixture builds the opponent with scripted random draws and fills its icon and label lists
 * before the first engine step, so they are in place when it starts. The button test then follows
 * one level through the component, the preferences and the display.
 */
#include "game/HeuristicaPuntosYRayas.h"

#include <gtest/gtest.h>

#include <deque>

#include "Tavix/idioma/idiomaV2.h"
#include "board/PuntoDatos.h"
#include "platform/data/PreferenceStore.h"
#include "platform/engine/Engine.h"
#include "tests/board/RandomDraws.h"

namespace puntos {
namespace {

// The labels carry accents that the stored names lack ("Difícil" against "Dificil"), so a mix-up
// of the two shows in the button test.
constexpr const char* kTraducciones = R"(<?xml version="1.0" encoding="UTF-8"?>
<idiomas>
  <ES>
    <texto id="FACIL">Fácil</texto>
    <texto id="NORMAL">Normal</texto>
    <texto id="DIFICIL">Difícil</texto>
  </ES>
</idiomas>)";

class HeuristicaTest : public ::testing::Test {
 protected:
  // The game scene object with the opponent, two icons and two labels.
  HeuristicaPuntosYRayas& Make() {
    // Returns before any engine step, so the caller can still change the scene. The component
    // shares the source in draws, which lets a test supply its values later.
    SceneObject& juego = engine.scene().CreateObject("Juego");
    auto& h = juego.AddComponent<HeuristicaPuntosYRayas>(draws);
    // In level order, Facil, Normal, Dificil; the button test expects the sprite at the level's
    // position.
    h.SpriteDificultad = {"dificultad-facil", "dificultad-normal", "dificultad-dificil"};
    for (int i = 0; i < 2; ++i) {
      SceneObject& icono = engine.scene().CreateObject("icono", &juego);
      h.IconosDificultad.emplace_back(icono.AddComponent<Image>());
      SceneObject& texto = engine.scene().CreateObject("texto", &juego);
      h.TextosDificultad.emplace_back(texto.AddComponent<Text>());
    }
    return h;
  }
  void Shows(HeuristicaPuntosYRayas& h, const std::string& sprite, const std::string& label) {
    for (auto& i : h.IconosDificultad) EXPECT_EQ(i->sprite, sprite);
    for (auto& t : h.TextosDificultad) EXPECT_EQ(t->text, label);
  }

  Engine engine;
  std::shared_ptr<testing::ScriptedSource> draws = std::make_shared<testing::ScriptedSource>();
};

TEST_F(HeuristicaTest, StartReadsTheStoredLevelSpelledExactly) {
  const struct {
    const char* stored;
    Dificultad expected;
  } cases[] = {
      {"Dificil", Dificultad::Dificil}, {"Normal", Dificultad::Normal}, {"Facil", Dificultad::Facil},
      {"dificil", Dificultad::Facil},   {"DIFICIL", Dificultad::Facil}, {"", Dificultad::Facil},
      {"2", Dificultad::Facil},
  };
  for (const auto& c : cases) {
    // A fresh engine for each case keeps the preference and the component of the case before out
    // of this one.
    Engine e;
    e.preferences().SetString("dificultad", c.stored);
    auto& h = e.scene().CreateObject("Juego").AddComponent<HeuristicaPuntosYRayas>();
    e.Step();
    EXPECT_EQ(h.DificultadSelecionada, c.expected) << c.stored;
  }
}

TEST_F(HeuristicaTest, TheButtonCyclesStoresAndShowsTheLevel) {
  engine.scene().CreateObject("idioma").AddComponent<idiomaV2>(kTraducciones, std::vector<std::string>{"ES"});
  auto& h = Make();
  engine.Step();
  Shows(h, "dificultad-facil", "Fácil");
  EXPECT_FALSE(engine.preferences().HasKey("dificultad"));  // only the button writes it

  const struct {
    Dificultad level;
    const char* name;
    const char* sprite;
    const char* label;
  } presses[] = {
      {Dificultad::Normal, "Normal", "dificultad-normal", "Normal"},
      {Dificultad::Dificil, "Dificil", "dificultad-dificil", "Difícil"},
      {Dificultad::Facil, "Facil", "dificultad-facil", "Fácil"},
  };
  // The presses build on each other from Facil, and the third wraps round to it, so the order of
  // the cases matters.
  for (const auto& p : presses) {
    h.owner().SendMessage("OnClickCambiarDificultad");
    EXPECT_EQ(h.DificultadSelecionada, p.level);
    EXPECT_EQ(engine.preferences().GetString("dificultad"), p.name);
    Shows(h, p.sprite, p.label);
  }
}

TEST_F(HeuristicaTest, TheMoveIsAnUndrawnLineAtTheCurrentLevel) {
  auto& h = Make();
  engine.Step();
  // A 3 x 3 board where only Arriba(1, 0) closes a box, box (0, 0): Dificil
  // takes it.
  MatrizPuntos board = PuntoDatos::CrearPuntos(3, 3);
  // Box (0, 0) gets its bottom, left and top. Box (1, 0) gets its bottom and top, so Arriba(1, 0),
  // the side the two boxes share, closes the first and gives the second its third side.
  board.at(0, 0).LadoEstaCompleto = "0";
  board.at(0, 0).ArribaEstaCompleto = "1";
  board.at(0, 1).LadoEstaCompleto = "0";
  board.at(1, 0).LadoEstaCompleto = "1";
  board.at(1, 1).LadoEstaCompleto = "0";
  h.DificultadSelecionada = Dificultad::Dificil;
  const JugadaDatos jugada = h.CalculatJugada(board, "");
  EXPECT_EQ(jugada.x, 1);
  EXPECT_EQ(jugada.y, 0);
  EXPECT_EQ(jugada.raya, static_cast<int>(Raya::ARRIBA));

  // A full board has no move: every level answers (0, 0, 0).
  MatrizPuntos full = PuntoDatos::CrearPuntos(2, 2);
  // Two by two points make a single box with four lines, and these two statements draw them.
  full.at(0, 0).LadoEstaCompleto = full.at(0, 0).ArribaEstaCompleto = "0";
  full.at(0, 1).LadoEstaCompleto = full.at(1, 0).ArribaEstaCompleto = "1";
  full.at(0, 0).PuntoEstaCompleto = "1";
  draws->values.assign({1.0});  // Facil's draw between its random and its Normal move
  for (Dificultad d : {Dificultad::Facil, Dificultad::Normal, Dificultad::Dificil}) {
    EXPECT_EQ(h.CalculatJugada(full, d), (Jugada{0, 0, Raya::LADO}));
  }
}

}  // namespace
}  // namespace puntos
