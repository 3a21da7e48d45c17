// How matches are opened, restarted and brought back (FlujoPartida), as
// values: what a level id opens, what a restart plays again, which parts of
// a saved match the rebuilt board still lacks, and the question before an
// unfinished match is left.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/FlujoPartida.h"

namespace puntos::testing {
namespace {

using Modo = FlujoPartida::ModoJuego;
using Parte = ModeloTablero::Parte;
using Linea = ModeloTablero::Linea;

TEST(FlujoPartidaTest, ALevelIdOpensAnArcadeBoardOrAChallenge) {
  struct Caso {
    const char* id;
    FlujoPartida::Nivel nivel;
  };
  const Caso casos[] = {
      {"a7", {true, 7, "a7"}},   {"a15", {true, 15, "a15"}},
      {"aa6", {true, 6, "aa6"}},                        // every leading "a" is the prefix
      {"18", {false, 0, "18"}},  {"", {false, 0, ""}},  // the level table decides what an unknown id does
  };
  for (const Caso& c : casos) EXPECT_EQ(FlujoPartida::LeerNivel(c.id), c.nivel) << c.id;
  // An arcade id that names no board stops before anything changes.
  for (const char* malo : {"a", "ax", "a7b", "a 7", "a1", "a-3", "a99999999999"})
    EXPECT_THROW(FlujoPartida::LeerNivel(malo), std::invalid_argument) << malo;
}

TEST(FlujoPartidaTest, ARestartPlaysTheLevelAgainOnlyAgainstTheComputerWithALevelKnown) {
  using R = FlujoPartida::Reinicio;
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::arcade, "a6"), R::MismoNivel);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::desafio, "18"), R::MismoNivel);
  // No level id yet: the same board rather than the level table's 3 x 3 miss.
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::arcade, ""), R::MismoTablero);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::Multijugador, "a6"), R::MismoTablero);
  EXPECT_EQ(FlujoPartida::AlReiniciar(Modo::Online, "a6"), R::MismoTablero);
}

// A 3 x 3 challenge board with one preset line, played on by both seats.
struct Partida {
  ModeloTablero nivel{3, 3};
  ModeloTablero jugada{3, 3};
  PartidaGuardada guardada;
  Partida() {
    nivel.Preasignar(0, 0, Linea::Lado);
    jugada = nivel;
    jugada.Trazar(0, 0, Linea::Arriba, "1");  // seat 0
    jugada.Trazar(1, 0, Linea::Arriba, "7");  // seat 1
    jugada.Trazar(0, 1, Linea::Lado, "1");    // seat 0 closes box (0, 0)
    guardada.Modo = static_cast<std::int32_t>(Modo::desafio);
    guardada.X = 3;
    guardada.Y = 3;
    guardada.Tablero = jugada.CadenaMinima();
  }
};

TEST(FlujoPartidaTest, ASavedMatchDrawsOnlyWhatTheRebuiltBoardLacks) {
  const Partida p;
  const std::vector<FlujoPartida::Trazo> esperados = {
      {0, 0, Parte::Arriba, "1"}, {0, 0, Parte::Caja, "1"}, {0, 1, Parte::Lado, "1"}, {1, 0, Parte::Arriba, "7"}};
  // Over the level's preset lines: the preset line is not drawn again.
  EXPECT_EQ(FlujoPartida::PorDibujar(p.nivel, p.guardada), esperados);
  // Over a fresh board the preset line is drawn too, with its neutral owner.
  std::vector<FlujoPartida::Trazo> conPreset = esperados;
  conPreset.insert(conPreset.begin(), {0, 0, Parte::Lado, std::string(ModeloTablero::kDuenioNeutral)});
  EXPECT_EQ(FlujoPartida::PorDibujar(ModeloTablero(3, 3), p.guardada), conPreset);
  // Drawn over the fresh board, the result is the saved board, byte for byte.
  ModeloTablero vuelto(3, 3);
  for (const FlujoPartida::Trazo& t : conPreset) vuelto.FijarTexto(t.i, t.j, t.parte, t.duenio);
  EXPECT_EQ(vuelto.CadenaMinima(), p.guardada.Tablero);
  // The saved match already on the board: nothing to draw.
  EXPECT_TRUE(FlujoPartida::PorDibujar(p.jugada, p.guardada).empty());
}

TEST(FlujoPartidaTest, ASavedMatchThatDoesNotFitTheBoardIsRefused) {
  Partida p;
  EXPECT_THROW(FlujoPartida::PorDibujar(ModeloTablero(4, 4), p.guardada), std::invalid_argument);
  p.guardada.Tablero = "no,no,no|1,no,no|";
  EXPECT_THROW(FlujoPartida::PorDibujar(p.nivel, p.guardada), std::out_of_range);
}

// The unfinished match as a record of what the flow did to it.
class PartidaDePrueba final : public FlujoPartida::SinTerminar {
 public:
  bool hay = true;
  std::vector<std::string> hechos;
  bool Hay() const override { return hay; }
  void Reanudar() override {
    hechos.push_back("reanudada");
    hay = false;
  }
  void Descartar() override {
    hechos.push_back("descartada");
    hay = false;
  }
  FlujoPartida::Apertura Abrir(std::string cual) {
    return [this, cual] { hechos.push_back("abierta " + cual); };
  }
};

TEST(FlujoPartidaTest, WithNoMatchUnfinishedAStartOpensAtOnce) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  partida.hay = false;
  EXPECT_EQ(flujo.Pedir(partida, partida.Abrir("arcade")), FlujoPartida::Pedido::Abierta);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"abierta arcade"});
  // An answer with no question asked does nothing.
  flujo.EmpezarNueva(partida);
  flujo.Seguir(partida);
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"abierta arcade"});
}

TEST(FlujoPartidaTest, KeepingTheUnfinishedMatchBringsItBackAndForgetsTheStart) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  EXPECT_EQ(flujo.Pedir(partida, partida.Abrir("desafio 18")), FlujoPartida::Pedido::Pregunta);
  EXPECT_TRUE(flujo.Preguntando());
  // Asking drops nothing and opens nothing.
  EXPECT_TRUE(partida.hechos.empty());
  flujo.Seguir(partida);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"reanudada"});
  // The start was forgotten: a late "start anew" opens nothing.
  flujo.EmpezarNueva(partida);
  EXPECT_EQ(partida.hechos, std::vector<std::string>{"reanudada"});
}

TEST(FlujoPartidaTest, StartingAnewDropsTheUnfinishedMatchThenOpensTheLatestStart) {
  FlujoPartida flujo;
  PartidaDePrueba partida;
  flujo.Pedir(partida, partida.Abrir("arcade"));
  // The player backs out of the question and picks another start: the later one holds.
  flujo.Pedir(partida, partida.Abrir("multijugador"));
  EXPECT_TRUE(partida.hechos.empty());
  flujo.EmpezarNueva(partida);
  EXPECT_FALSE(flujo.Preguntando());
  EXPECT_EQ(partida.hechos, (std::vector<std::string>{"descartada", "abierta multijugador"}));
}

}  // namespace
}  // namespace puntos::testing
