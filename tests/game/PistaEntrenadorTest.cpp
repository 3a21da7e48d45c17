// The hint button of a match against the computer, on the controller's minimal game
// scene: a hint marks the coach's line for a moment and shows its reason; hints exist
// only on the player's turn in arcade and challenge matches; they are counted for the
// end screen and start again at zero with every match.

#include "game/PistaEntrenador.h"

#include "tests/game/EscenaJuego.h"

namespace puntos::testing {
namespace {

class PistaEntrenadorTest : public EscenaJuego {
 protected:
  PistaEntrenadorTest() {
    pista = &partida->AddComponent<PistaEntrenador>();
    boton = &scene().CreateObject("BotonPista");
    pista->Boton = boton;
    texto = &scene().CreateObject("TextoPista").AddComponent<Text>();
    pista->TextoPista = *texto;
    fila = &scene().CreateObject("FilaPistas");
    fin->PistasFila = fila;
    fin->PistasText = scene().CreateObject("Pistas", fila).AddComponent<Text>();
  }

  // An arcade match of 4 x 4 dots where box (0, 0) misses only its top, Lado (0, 1).
  void PartidaConCaja() {
    Empezar();
    controlador->OnClickCrearTableroCuadrado(4);
    engine.Step();
    Celda(0, 0).LadoCompleto("5000");
    Celda(0, 0).ArribaCompleto("5000");
    Celda(1, 0).ArribaCompleto("5000");
  }

  // Marks of the hint anywhere under the board.
  int Marcas() {
    int n = 0;
    for (auto* s : eje->GetComponentsInChildren<Sprite>(true))
      if (s->owner().name() == "MarcaPista" && !s->owner().destroying()) ++n;
    return n;
  }

  PistaEntrenador* pista = nullptr;
  SceneObject* boton = nullptr;
  Text* texto = nullptr;
  SceneObject* fila = nullptr;
};

TEST_F(PistaEntrenadorTest, MarksTheCoachsLineForAMomentAndSaysWhy) {
  PartidaConCaja();
  EXPECT_TRUE(boton->activeSelf());
  pista->OnClickPista();

  EXPECT_EQ(pista->PistasUsadas(), 1);
  EXPECT_EQ(pista->UltimaPista().move, (Jugada{0, 1, Raya::LADO}));
  EXPECT_EQ(pista->UltimaPista().reason, HintReason::TakesBox);
  EXPECT_EQ(texto->text, "Cierra la caja: es tuya y vuelves a jugar.");
  EXPECT_TRUE(texto->owner().activeSelf());
  // The mark sits on the line's holder, and nothing was drawn for the player.
  ASSERT_EQ(Marcas(), 1);
  EXPECT_NE(Celda(0, 1).Lado->FindChild("MarcaPista"), nullptr);
  EXPECT_FALSE(Celda(0, 1).EstaLadoActivo());
  EXPECT_EQ(tablero->Turno(), 0);

  engine.Advance(pista->DuracionMarca + 0.1, 60);
  EXPECT_EQ(Marcas(), 0);
  EXPECT_TRUE(texto->owner().activeSelf());
  engine.Advance(pista->DuracionTexto, 60);
  EXPECT_FALSE(texto->owner().activeSelf());
  EXPECT_EQ(texto->text, "");
}

TEST_F(PistaEntrenadorTest, ASecondHintReplacesTheFirstMark) {
  PartidaConCaja();
  pista->OnClickPista();
  engine.Advance(0.3, 60);
  pista->OnClickPista();
  engine.Step();
  EXPECT_EQ(Marcas(), 1);
  EXPECT_EQ(pista->PistasUsadas(), 2);
}

TEST_F(PistaEntrenadorTest, NoHintOnTheComputersTurnNorInLocalMatches) {
  PartidaConCaja();
  // The player's line passes the turn: the computer is thinking.
  Lado(2, 3);
  ASSERT_EQ(tablero->Turno(), 1);
  pista->OnClickPista();
  EXPECT_EQ(pista->PistasUsadas(), 0);
  EXPECT_EQ(Marcas(), 0);

  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  engine.Step();
  EXPECT_FALSE(boton->activeSelf());
  tablero->FijarTurno(0);  // even on the first seat's turn
  pista->OnClickPista();
  EXPECT_EQ(pista->PistasUsadas(), 0);
}

TEST_F(PistaEntrenadorTest, TheEndScreenCountsTheMatchsHintsAndANewMatchStartsAtZero) {
  PartidaConCaja();
  pista->OnClickPista();
  pista->OnClickPista();
  controlador->FinJuego("0");
  EXPECT_TRUE(fila->activeSelf());
  EXPECT_EQ(fin->PistasText->text, "2");

  controlador->OnClickReiniciarJuego();
  engine.Step();
  EXPECT_EQ(pista->PistasUsadas(), 0);

  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  engine.Step();
  controlador->FinJuego("-1");
  EXPECT_FALSE(fila->activeSelf());
}

TEST_F(PistaEntrenadorTest, EveryReasonHasASentenceInEveryLanguage) {
  for (HintReason r : {HintReason::TakesBox, HintReason::SafeLine, HintReason::KeepsControl, HintReason::OpensSmallest,
                       HintReason::ChangesParity}) {
    const std::string id = PistaEntrenador::TextoDe(r);
    EXPECT_NE(idiomaV2::textoTraducido(engine, id), id) << id;
  }
}

}  // namespace
}  // namespace puntos::testing
