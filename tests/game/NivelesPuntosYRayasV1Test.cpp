/*
 * Loads preset levels by id and compares the resulting board with the level table. The fixture
 * builds a cell template, wires it to a board and puts the level loader on the same object; the
 * tests drive both and read the cells back as sets. Loading only draws the neutral lines. A
 * separate board call then claims the boxes they enclose, so tests that need those boxes make it
 * after CargarNivel.
 */
#include "game/NivelesPuntosYRayasV1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/ItemSpawnV2.h"
#include "board/Punto.h"
#include "board/Tablero.h"
#include "game/TablaNiveles.h"
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

// A game object with the board and the level table, the cells under its child
// "eje", and a cell template with one look per skin ("0", "1", "5000").
class NivelesTest : public EngineTest {
 protected:
  NivelesTest() {
    SceneObject& plantilla = scene().CreateObject("PlantillaPunto");
    Punto& punto = plantilla.AddComponent<Punto>();
    auto holder = [&](const char* nombre, std::vector<Ref<SceneObject>>& visuales) -> SceneObject& {
      SceneObject& h = scene().CreateObject(nombre, &plantilla);
      // The order matters: visuales is filled in this sequence, so front() is the look "0" and
      // back() is "5000", which the level test relies on.
      for (const char* id : {"0", "1", "5000"}) {
        SceneObject& look = scene().CreateObject(std::string(nombre) + "_" + id, &h);
        look.AddComponent<ItemSpawnV2>(id);
        visuales.emplace_back(look);
      }
      return h;
    };
    punto.Lado = holder("Lado", punto.VisualLado);
    punto.Arriba = holder("Arriba", punto.VisualArriba);
    punto.Completo = holder("Completo", punto.VisualCompleto);
    plantilla.SetActive(false);

    juego = &scene().CreateObject("Juego");
    tablero = &juego->AddComponent<Tablero>();
    niveles = &juego->AddComponent<NivelesPuntosYRayasV1>();
    tablero->puntoGameObjet = plantilla;
    tablero->eje = scene().CreateObject("eje", juego);
    engine.Step();
  }

  PuntoDatos Datos(int i, int j) const { return tablero->Puntos.at(i).at(j)->Datos(); }

  // Every drawn line of the board as (kind, x, y) with its owner text.
  std::set<std::tuple<int, int, int, std::string>> Lineas() const {
    // An edge counts as drawn when its text is not "no". Kinds 0 and 1 must agree with the numeric
    // values of LineaNivel::Tipo, because the level test casts that enum and compares the sets.
    std::set<std::tuple<int, int, int, std::string>> out;
    for (int i = 0; i < tablero->x; ++i)
      for (int j = 0; j < tablero->y; ++j) {
        if (Datos(i, j).LadoEstaCompleto != "no") out.insert({0, i, j, Datos(i, j).LadoEstaCompleto});
        if (Datos(i, j).ArribaEstaCompleto != "no") out.insert({1, i, j, Datos(i, j).ArribaEstaCompleto});
      }
    return out;
  }
  // The boxes owned by "5000".
  std::set<std::pair<int, int>> CajasNeutras() const {
    std::set<std::pair<int, int>> out;
    // There is one box fewer than cells per side: a 7x7 board is searched at indices 0 to 5,
    // skipping the last row and column.
    for (int i = 0; i < tablero->x - 1; ++i)
      for (int j = 0; j < tablero->y - 1; ++j)
        if (Datos(i, j).PuntoEstaCompleto == "5000") out.insert({i, j});
    return out;
  }
  void EsperarTablero3x3Vacio() {
    EXPECT_EQ(tablero->x, 3);
    EXPECT_EQ(tablero->y, 3);
    EXPECT_TRUE(Lineas().empty());
  }

  SceneObject* juego = nullptr;
  Tablero* tablero = nullptr;
  NivelesPuntosYRayasV1* niveles = nullptr;
};

TEST_F(NivelesTest, LoadsLevelsWithNeutralLinesAndTheirEnclosedBoxes) {
  struct Caso {
    std::string id;
    int n;
    std::string proximo;
    std::size_t lineas;
    int encerradas;
  };
  // The four loads share one board, so a line left over from the previous level would make the set
  // comparison fail.
  for (const Caso& c : std::vector<Caso>{
           {"19", 6, "3", 15, 0}, {"3", 7, "4", 36, 4}, {"8", 9, "28", 72, 16}, {"46", 13, "0", 170, 21}}) {
    SCOPED_TRACE("level " + c.id);
    capture.Clear();
    ASSERT_TRUE(niveles->CargarNivel(c.id));
    EXPECT_EQ(tablero->x, c.n);
    EXPECT_EQ(tablero->y, c.n);
    EXPECT_EQ(niveles->ProximoNivel(), c.proximo);
    EXPECT_EQ(capture.Count("cargo nivel"), 1);

    std::set<std::tuple<int, int, int, std::string>> esperadas;
    for (const LineaNivel& l : BuscarNivel(c.id)->lineas)
      esperadas.insert({static_cast<int>(l.tipo), l.x, l.y, "5000"});
    EXPECT_EQ(Lineas(), esperadas);
    // A set drops duplicates, so a line listed twice in the table would lower this count.
    EXPECT_EQ(esperadas.size(), c.lineas);
    // The neutral look of a preset line is on.
    const LineaNivel primera = BuscarNivel(c.id)->lineas.front();
    const Punto& celda = *tablero->Puntos.at(primera.x).at(primera.y);
    const auto& visuales = primera.tipo == LineaNivel::Tipo::Lado ? celda.VisualLado : celda.VisualArriba;
    EXPECT_TRUE(visuales.back()->activeSelf());
    EXPECT_FALSE(visuales.front()->activeSelf());

    // Loading leaves the boxes to the board's own check.
    EXPECT_TRUE(CajasNeutras().empty());
    tablero->VerificarTodoTableroNivel();
    EXPECT_EQ(static_cast<int>(CajasNeutras().size()), c.encerradas);
    EXPECT_FALSE(tablero->TurnoBloqueado);
  }
}

TEST_F(NivelesTest, LevelThreeEnclosesItsFourCorners) {
  ASSERT_TRUE(niveles->CargarNivel("3"));
  tablero->VerificarTodoTableroNivel();
  // With seven cells per side the last box index is 5, hence these corners. The extra parentheses
  // keep the macro from splitting its argument at the commas inside the braces.
  EXPECT_EQ(CajasNeutras(), (std::set<std::pair<int, int>>{{0, 0}, {0, 5}, {5, 0}, {5, 5}}));
  // A line next to a preset box scores nothing for the seat.
  tablero->ToqueArriba({2, 0});
  EXPECT_EQ(tablero->PuntosJugador()[0] + tablero->PuntosJugador()[1], 0);
  EXPECT_EQ(Datos(0, 0).PuntoEstaCompleto, "5000");
}

TEST_F(NivelesTest, UnknownIdsResetTheBoardAndKeepProximo) {
  ASSERT_TRUE(niveles->CargarNivel("19"));
  // "01", " 1" and "1 " check that ids match as exact text, not as numbers. Only the first pass
  // starts from the 6x6 board of level 19; later ones start from the reset 3x3 board.
  for (const char* malo : {"47", "01", "", " 1", "0", "1 "}) {
    SCOPED_TRACE(std::string("id \"") + malo + "\"");
    capture.Clear();
    EXPECT_FALSE(niveles->CargarNivel(malo));
    EsperarTablero3x3Vacio();
    EXPECT_EQ(niveles->proximo, 3);
    EXPECT_FALSE(capture.Contains("cargo nivel"));
  }
}

// "0" marks the end: feeding it back fails, resets the board and leaves the successor at "0".
TEST_F(NivelesTest, TheLadderEndsAfterFortySix) {
  ASSERT_TRUE(niveles->CargarNivel("46"));
  EXPECT_EQ(niveles->ProximoNivel(), "0");
  EXPECT_FALSE(niveles->CargarNivel(niveles->ProximoNivel()));
  EsperarTablero3x3Vacio();
  EXPECT_EQ(niveles->ProximoNivel(), "0");
}

TEST_F(NivelesTest, LoadingAgainClearsWhatWasPlayed) {
  ASSERT_TRUE(niveles->CargarNivel("19"));
  tablero->VerificarTodoTableroNivel();
  const auto nuevo = Lineas();
  tablero->ToqueLado({2, 0});  // a free line, drawn for seat 0
  tablero->ToqueLado({2, 1});
  // Guards against a false pass: if neither touch drew anything, the later equality would prove
  // nothing about clearing.
  ASSERT_NE(Lineas(), nuevo);
  ASSERT_TRUE(niveles->CargarNivel("19"));
  EXPECT_EQ(Lineas(), nuevo);
  EXPECT_EQ(tablero->PuntosJugador()[0] + tablero->PuntosJugador()[1], 0);
}

// The loader sits on an object with no Tablero, so the load returns false, logs the reason and
// leaves proximo at 0.
TEST_F(NivelesTest, WithoutABoardNothingLoads) {
  SceneObject& solo = scene().CreateObject("Solo");
  auto& sinTablero = solo.AddComponent<NivelesPuntosYRayasV1>();
  engine.Step();
  EXPECT_FALSE(sinTablero.CargarNivel("1"));
  EXPECT_EQ(sinTablero.proximo, 0);
  EXPECT_TRUE(capture.Contains("sin Tablero"));
}

}  // namespace
}  // namespace puntos::testing
