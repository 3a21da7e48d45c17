// The game controller on a minimal game scene: start-up, the computer's skin,
// the turn relay on the manual clock, opening arcade boards and challenge
// levels, restarting, the end of a match with its stars, coins and unlocking,
// the level lists, loot boxes and equipping skins.

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "game/EscaleraDesafios.h"
#include "platform/services/DeviceService.h"

#include "tests/game/EscenaJuego.h"

namespace puntos::testing {
namespace {

using Modo = JuegoPuntosYRayas::ModoJuego;

// The helpers read the live board cells rather than keep counts of their own, so they hold for
// lines drawn by a player, by the computer, by a level's presets, or written into the cells by a
// test. Empezar() runs the controller's start, so saved preferences that a start should read must
// be in place before it is called.
class JuegoPuntosYRayasTest : public EscenaJuego {
 protected:
  // Lines drawn on the board, by anyone.
  int Lineas() {
    // Each cell adds 0, 1 or 2: its Lado line and its Arriba line. Every line belongs to one cell,
    // so none is counted twice, and a fresh board gives 0 unless the level has presets.
    int n = 0;
    for (int i = 0; i < tablero->x; ++i)
      for (int j = 0; j < tablero->y; ++j) n += Celda(i, j).EstaLadoActivo() + Celda(i, j).EstaArribaActivo();
    return n;
  }
  // Boxes owned by `id`.
  int Cajas(const std::string& id) {
    // Compares owners by skin id, not by seat number, so two seats with the same skin would be
    // counted together.
    int n = 0;
    for (int i = 0; i < tablero->x; ++i)
      for (int j = 0; j < tablero->y; ++j) n += Celda(i, j).EstaPuntoCompleto() == id;
    return n;
  }
  // Runs 1/100 s frames until the line count changes or `limite` seconds
  // pass; the engine time of the change, or -1.
  double HastaLaProximaLinea(double limite = 3) {
    // The count is compared for any difference, so opening a smaller or emptier board during the
    // wait would also end it. Take other starting values, such as the engine time, before the
    // call, because it moves the clock forward.
    const int antes = Lineas();
    for (double t = 0; t < limite; t += 0.01) {
      engine.Advance(0.01, 100);
      if (Lineas() != antes) return engine.time();
    }
    // Engine time is not negative here, so -1 cannot be mistaken for the moment of a line. Tests
    // use it both ways: as a failure when a move is due, and as the expected answer when nobody
    // should play.
    return -1;
  }
  // Sets the balance to `n` by adding the difference, which may be negative: from 150 coins,
  // Monedas(7) adds -143.
  void Monedas(int n) { inventario->agregarDinero(n - inventario->getDinero()); }
  // Needs at least one recorded event, since back() on an empty list is undefined. Where that is
  // in doubt, assert on Eventos() first.
  const AnalyticsEvent& UltimoEvento() { return Eventos().back(); }
};

// ---------------------------------------------------------------- start-up

TEST_F(JuegoPuntosYRayasTest, FirstStartEquipsSkinOneGivesCoinsAndUnlocksTheFirstLevels) {
  Empezar();

  // Fields are split by semicolons. The first is the coins, the third the owned items as id-count
  // pairs, and the last the equipped item of each slot, so skin "1" is both owned once and worn.
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "150;0;1-1|;SkinJugador-1|");
  EXPECT_EQ(tablero->VisualJugadorSeleccionada[0], "1");
  EXPECT_EQ(tablero->VisualJugadorDisponible, kSkins);
  EXPECT_EQ(controlador->ReglasDesafios.size(), 8u);
  EXPECT_EQ(controlador->ReglasDesafios.at("13x13"), "15,44,45,46");

  // These eight ids match the eight sizes of the ladder: "1" heads the 6x6 list, "3" the 7x7 list
  // and "15" the 13x13 list. A record is the lock word, "no" for open, then the best star score.
  for (const char* id : {"1", "3", "5", "7", "9", "11", "13", "15"}) EXPECT_EQ(Registro(id), "no,0") << id;
  // Levels further down a size get no record at all. "16" is the third of 6x6, so its id alone
  // does not tell its place.
  for (const char* id : {"2", "4", "16", "44", "46"}) EXPECT_EQ(Registro(id), "") << id;
  // Arcade ids are "a" plus the side of the board, and all twelve sizes from 4 to 15 begin open
  // with no stars.
  for (int n = 4; n <= 15; ++n) EXPECT_EQ(Registro("a" + std::to_string(n)), "no,0") << n;
  EXPECT_TRUE(capture.Contains("defino niveles"));
  // The display starts at zero, the previews show the two seats.
  EXPECT_EQ(marcador->getPuntosJugador1(), "00");
  EXPECT_EQ(marcador->getCombo(), "x00");
  EXPECT_EQ(SkinMostrado(*controlador->VistaPreviaJugador[0]), "1");
  EXPECT_TRUE(controlador->VistaPreviaJugador[1]->owner().activeSelf());
  EXPECT_FALSE(controlador->VistaPreviaJugador[2]->owner().activeSelf());
  // The board reports its matches to the controller.
  EXPECT_EQ(tablero->Juego(), controlador);
}

TEST_F(JuegoPuntosYRayasTest, LaterStartAddsOnlyTheCoinsAndKeepsEveryRecord) {
  prefs().SetString("inventarioOfflineV5test", "200;0;1-1|3-1|;SkinJugador-3|");
  // This marker makes the start skip the first run. Without it the missing levels would be filled
  // in, as the cut-short case below shows.
  prefs().SetInt("v1InicioCompleto", 1);
  Guardar("1", "no,5");
  Guardar("a4", "no,2");
  Empezar();

  // Each start adds 150 coins, here 200 + 150. Items and the worn skin stay as stored.
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "350;0;1-1|3-1|;SkinJugador-3|");
  EXPECT_EQ(tablero->VisualJugadorSeleccionada[0], "3");
  EXPECT_EQ(Registro("1"), "no,5");
  // "3" and "a5" are levels a first run would open. They stay without a record, which shows that
  // the marker decides and not the gaps in the records.
  EXPECT_EQ(Registro("3"), "");
  EXPECT_EQ(Registro("a4"), "no,2");
  EXPECT_EQ(Registro("a5"), "");
  EXPECT_FALSE(capture.Contains("defino niveles"));
}

// What a first start killed half-way by an older version left (records
// written one at a time): some levels open, skin "1" equipped but not owned.
// Without the marker the next start completes the first run, keeping what
// is there.
TEST_F(JuegoPuntosYRayasTest, AFirstStartCutShortIsCompletedByTheNextKeepingWhatIsThere) {
  // The third field is empty while the last names skin "1": worn but not owned. The marker is left
  // unset on purpose.
  prefs().SetString("inventarioOfflineV5test", "150;0;;SkinJugador-1|");
  Guardar("1", "no,5");
  Guardar("3", "no,0");
  Guardar("a4", "no,2");
  Empezar();

  // The coins are added again, 150 + 150, and the missing ownership of skin "1" is filled in with
  // a count of one.
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "300;0;1-1|;SkinJugador-1|");
  EXPECT_EQ(Registro("1"), "no,5");
  EXPECT_EQ(Registro("a4"), "no,2");
  // "3" was already there and the other ids were missing; both end as "no,0". The scores of "1"
  // and "a4" above prove that existing records are not overwritten.
  for (const char* id : {"3", "5", "7", "9", "11", "13", "15"}) EXPECT_EQ(Registro(id), "no,0") << id;
  for (int n = 5; n <= 15; ++n) EXPECT_EQ(Registro("a" + std::to_string(n)), "no,0") << n;
  // Once the marker is written, the next start takes the short path and adds coins without
  // touching the levels.
  EXPECT_EQ(prefs().GetInt("v1InicioCompleto"), 1);
}

TEST_F(JuegoPuntosYRayasTest, StartSendsTheDifficultyAndSeatCountEvents) {
  // Stored before Empezar() because the start reads the saved difficulty and reports it. The
  // comparison below also fixes the order: difficulty first, then seats.
  prefs().SetString("dificultad", "Dificil");
  Empezar();
  EXPECT_EQ(NombresEventos(), (std::vector<std::string>{"Dificultad Dificil", "Numero Jugadores 2"}));
}

// ---------------------------------------------------------------- the computer's skin

TEST_F(JuegoPuntosYRayasTest, ComputerSkinIsDrawnAmongSkinsFarFromThePlayers) {
  Empezar();
  // kSkins: "0", "1", "2", "3", "5000". Close pairs among them: "0"-"3"
  // (orange and yellow), "1"-"2" (sky blue and bluish green), and the grey
  // neutral with "1" and "2".
  const struct {
    std::string jugador;
    // The player's own skin, the skins close to it and the neutral "5000" all drop out before the
    // draw. For player "0" that removes "0", "3" and "5000", leaving "1" and "2", so index 1 gives
    // "2".
    std::vector<std::string> lejanas;  // what the draw's indices give, in order
  } casos[] = {
      {"0", {"1", "2"}}, {"1", {"0", "3"}}, {"2", {"0", "3"}}, {"3", {"1", "2"}}, {"5000", {"0", "3"}},
  };
  for (const auto& c : casos) {
    for (std::size_t k = 0; k < c.lejanas.size(); ++k) {
      SCOPED_TRACE(c.jugador + " draw " + std::to_string(k));
      tablero->VisualJugadorSeleccionada[0] = c.jugador;
      // Scripts the next draw and forgets earlier ones, so the check on Widths() sees this match
      // alone.
      azar->indices.assign({static_cast<std::int32_t>(k)});
      azar->calls.clear();
      controlador->InicializarJuego();
      EXPECT_EQ(tablero->VisualJugadorSeleccionada[1], c.lejanas[k]);
      // One draw over the filtered list is expected. Drawing from all skins and repeating until
      // one fits could give the same skin, but it would show other widths or more than one call.
      EXPECT_EQ(azar->Widths(), std::vector<std::int32_t>{static_cast<std::int32_t>(c.lejanas.size())});
      EXPECT_EQ(SkinMostrado(*controlador->VistaPreviaJugador[1]), c.lejanas[k]);
    }
  }
}

TEST_F(JuegoPuntosYRayasTest, ComputerSkinIsTheFarthestWhenNoneIsFarEnough) {
  Empezar();
  const struct {
    // List order matters in the second case: "11" stands before "3", so choosing "3" proves that
    // distance decides and not position. "5000" is not close to "0", yet it is not chosen, so the
    // neutral is left out of this fallback too.
    std::vector<std::string> disponibles;
    std::string oponente;
  } casos[] = {
      {{"0", "11", "5000"}, "11"}, {{"11", "0", "3", "5000"}, "3"},  // "11" and "3" both close to orange; "3" less so
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.oponente);
    tablero->VisualJugadorDisponible = c.disponibles;
    tablero->VisualJugadorSeleccionada[0] = "0";
    azar->calls.clear();
    controlador->InicializarJuego();  // must return, not draw forever
    EXPECT_EQ(tablero->VisualJugadorSeleccionada[1], c.oponente);
    // The fallback is a fixed choice: no random number is used up, so a scripted draw would still
    // be waiting for the next caller.
    EXPECT_TRUE(azar->calls.empty());
  }
}

TEST_F(JuegoPuntosYRayasTest, ComputerSkinStaysWhenNoOtherSkinIsAvailable) {
  Empezar();
  // The player wears "1" after a first start, so the neutral is the one other skin on offer, and
  // it does not count as a candidate.
  tablero->VisualJugadorDisponible = {"1", "5000"};
  // "3" is not in the list above. Keeping it shows that the old value is left alone rather than
  // replaced by some default.
  tablero->VisualJugadorSeleccionada[1] = "3";
  azar->calls.clear();
  controlador->InicializarJuego();  // must return, not draw forever
  EXPECT_EQ(tablero->VisualJugadorSeleccionada[1], "3");
  EXPECT_TRUE(azar->calls.empty());
}

// ---------------------------------------------------------------- turn relay

TEST_F(JuegoPuntosYRayasTest, ComputerAnswersAPassAfterAQuarterSecondAndPlaysOnAfterABox) {
  Empezar();
  // Set to the hard level so that the computer takes the open box at once; the checks below depend
  // on that choice.
  heuristica->DificultadSelecionada = Dificultad::Dificil;
  controlador->OnClickCrearTableroCuadrado(4);
  engine.Step();
  // Box (0, 0) has three sides; its top, Lado (0, 1), closes it.
  Celda(0, 0).LadoCompleto("5000");
  // Written straight into the cells with the neutral id, so no turn passes and nobody scores.
  // Together with Lado (0, 0) above and Arriba (1, 0) below, this leaves the box one line short.
  Celda(0, 0).ArribaCompleto("5000");
  Celda(1, 0).ArribaCompleto("5000");

  Lado(2, 3);  // the player's line closes nothing: the turn passes
  ASSERT_EQ(tablero->Turno(), 1);
  EXPECT_EQ(SkinMostrado(*controlador->JugadorActual), tablero->VisualJugadorSeleccionada[1]);
  partida->SendMessage("CambioTurno");  // a repeated relay schedules no second move
  // Both starting values are taken after the repeated relay, so a second scheduled move would show
  // up as an early or additional line.
  const double t0 = engine.time();
  const int antes = Lineas();
  const double primera = HastaLaProximaLinea();
  // The wait measured from the pass is 0.35 s. The tolerance of 0.011 is a little over one 0.01 s
  // frame, so a line seen one frame late still passes.
  EXPECT_NEAR(primera - t0, 0.35, 0.011);
  EXPECT_EQ(Lineas(), antes + 1);
  EXPECT_TRUE(Celda(0, 1).EstaLadoActivo());
  EXPECT_EQ(tablero->PuntosJugador()[1], 1);

  const double segunda = HastaLaProximaLinea();
  // After closing a box the computer keeps the turn and waits longer, 0.8 s. A duplicate move left
  // over from the repeated relay would have made this gap shorter.
  EXPECT_NEAR(segunda - primera, 0.8, 0.011);
  ASSERT_EQ(tablero->Turno(), 0);  // that line closed nothing
  // Two seconds is well past both waits, so silence here means that no further move is pending
  // once the turn is the player's.
  EXPECT_EQ(HastaLaProximaLinea(2), -1);
  EXPECT_EQ(SkinMostrado(*controlador->JugadorActual), "1");
}

TEST_F(JuegoPuntosYRayasTest, NoComputerMoveInMultiplayerOrOnlineMatches) {
  Empezar();
  const struct {
    const char* nombre;
    // A pointer to a member function fits this type with the controller as first argument, so one
    // call opens either kind of match.
    std::function<void(JuegoPuntosYRayas&, std::int32_t)> abrir;
    Modo modo;
  } casos[] = {
      {"multijugador", &JuegoPuntosYRayas::OnClickCrearTableroCuadradoMultijugador, Modo::Multijugador},
      {"online", &JuegoPuntosYRayas::CrearTableroCuadradoOnline, Modo::Online},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.abrir(*controlador, 4);
    engine.Step();
    EXPECT_EQ(controlador->ModoJuegoActual, c.modo);
    // Read before the turn passes: in these modes the indicator of the current player is expected
    // not to follow the turn, so the value is compared with itself later.
    const std::string indicador = SkinMostrado(*controlador->JugadorActual);
    // The turn carries over from one board to the next, and the first case ends on seat 1. Without
    // this reset the second case would start on the wrong seat.
    tablero->FijarTurno(0);
    Lado(0, 0);
    ASSERT_EQ(tablero->Turno(), 1);
    // A scheduled move would show up here at once; the two-second wait below also catches one
    // started by another route.
    EXPECT_FALSE(controlador->IsInvoking("OponenteJuega"));
    EXPECT_EQ(HastaLaProximaLinea(2), -1);
    EXPECT_EQ(SkinMostrado(*controlador->JugadorActual), indicador);
  }
}

TEST_F(JuegoPuntosYRayasTest, AMatchThatBeginsWithTheComputersTurnGetsItsMove) {
  Empezar();
  // Opening a board does not reset the turn, and no turn passes at the start, so the opening
  // itself has to schedule the computer's move.
  tablero->FijarTurno(1);  // the computer closed the last box of the previous match
  // Taken before the board opens, because the 0.35 s wait runs from the opening.
  const double t0 = engine.time();
  controlador->OnClickCrearTableroCuadrado(4);
  EXPECT_EQ(SkinMostrado(*controlador->JugadorActual), tablero->VisualJugadorSeleccionada[1]);
  EXPECT_NEAR(HastaLaProximaLinea() - t0, 0.35, 0.011);
  EXPECT_EQ(Lineas(), 1);
}

TEST_F(JuegoPuntosYRayasTest, TheComputersSeatIsASettingOfTheScene) {
  Empezar();
  // Has to be set before the match opens, since the opening looks at whose turn it is and
  // schedules the first move from that.
  controlador->AsientoComputadora = 0;
  tablero->FijarTurno(0);
  const double t0 = engine.time();
  controlador->OnClickCrearTableroCuadrado(4);
  // Seat 0 is the computer's now: it opens the match; seat 1 is left to a person.
  EXPECT_NEAR(HastaLaProximaLinea() - t0, 0.35, 0.011);
  ASSERT_EQ(tablero->Turno(), 1);
  EXPECT_FALSE(controlador->IsInvoking("OponenteJuega"));
  // Seat 1 is the computer's by default. No line for two seconds shows that its usual seat is now
  // left alone.
  EXPECT_EQ(HastaLaProximaLinea(2), -1);
}

TEST_F(JuegoPuntosYRayasTest, APauseDuringTheComputersWaitDelaysItsMoveUntilPlayGoesOn) {
  Empezar();
  controlador->OnClickCrearTableroCuadrado(4);
  engine.Step();
  Lado(0, 0);
  tablero->OnClickGamePlayPause();
  // Far longer than the usual 0.35 s wait, so the move falls due while the game is paused and must
  // be held back, not lost.
  engine.Advance(2, 100);
  EXPECT_EQ(Lineas(), 1);
  tablero->OnClickGamePlayContinue();
  // The limit of 0.4 s is tight on purpose: the held move has to come soon after play goes on, not
  // after a fresh long wait.
  EXPECT_NE(HastaLaProximaLinea(0.4), -1);
  EXPECT_EQ(Lineas(), 2);
  // A finished match is not polled: nothing is pending after its end.
  tablero->FijarTurno(1);
  // Pause together with a blocked turn marks a finished match, while a pause alone still leaves a
  // move to come. Calling OponenteJuega directly then checks that it does not schedule itself
  // again.
  tablero->GamePlayPause = tablero->TurnoBloqueado = true;
  controlador->OponenteJuega();
  EXPECT_FALSE(controlador->IsInvoking("OponenteJuega"));
}

TEST_F(JuegoPuntosYRayasTest, ThePlayersTouchesWaitWhileTheComputersMoveIsPending) {
  Empezar();
  controlador->OnClickCrearTableroCuadrado(4);
  engine.Step();
  Tocar(0, 0, Raya::LADO);  // passes the turn to the computer
  ASSERT_EQ(tablero->Turno(), 1);
  // A tap during the wait would otherwise draw a line as the computer's.
  Tocar(3, 0, Raya::ARRIBA);
  EXPECT_FALSE(Celda(3, 0).EstaArribaActivo());
  EXPECT_EQ(Lineas(), 1);
  // Asserted, not expected: if the computer never moved, the cell and turn checks that follow
  // would say nothing useful.
  ASSERT_NE(HastaLaProximaLinea(), -1);  // the computer plays
  EXPECT_EQ(Lineas(), 2);
  // Its line closed nothing: the player's touches count again.
  ASSERT_EQ(tablero->Turno(), 0);
  // The computer may itself have taken Arriba (3, 0). In that case (3, 1) must be free, because
  // just two lines have been drawn: the player's first and the computer's.
  const int j = Celda(3, 0).EstaArribaActivo() ? 1 : 0;
  Tocar(3, j, Raya::ARRIBA);
  EXPECT_EQ(Lineas(), 3);
}

TEST_F(JuegoPuntosYRayasTest, ALeftoverComputerMoveDoesNotPlayForAHumanSeat) {
  Empezar();
  controlador->OnClickCrearTableroCuadrado(4);
  engine.Step();
  Lado(0, 0);  // passes to the computer, whose move is now pending
  // Makes sure there really is a pending move before the mode changes; otherwise the empty board
  // at the end would prove nothing.
  ASSERT_TRUE(controlador->IsInvoking("OponenteJuega"));
  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  // One second covers the 0.35 s wait, so a leftover move would have fired by now and drawn on the
  // new board.
  engine.Advance(1, 100);
  EXPECT_EQ(Lineas(), 0);
}

// ---------------------------------------------------------------- opening boards and levels

TEST_F(JuegoPuntosYRayasTest, AnArcadeLevelIdOpensThatBoardAgainstTheComputer) {
  prefs().SetString("dificultad", "Normal");
  Empezar();
  controlador->ArcadeMenu->SetActive(true);
  // Mode and seat count are set to values an arcade match must not have, so the checks below pass
  // only if opening the level corrects them.
  controlador->ModoJuegoActual = Modo::Multijugador;
  tablero->FijarLimiteJugadores(3);
  OlvidarEventos();

  partida->SendMessage("OnClickCargarNivel", "a7");

  EXPECT_EQ(std::tie(tablero->x, tablero->y), std::make_tuple(7, 7));
  EXPECT_EQ(controlador->NivelActual, "a7");
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::arcade);
  EXPECT_EQ(tablero->LimiteJugadores(), 2);
  EXPECT_FALSE(tablero->TurnoBloqueado);
  EXPECT_FALSE(tablero->GamePlayPause);
  EXPECT_EQ(Paneles(), (Journal{"Principal.hideMenu", "Arcade.hideMenu"}));
  // Opening a level reports difficulty, seats and level, in that order. The events of the start
  // were dropped above, so these three belong to the level alone.
  ASSERT_EQ(Eventos().size(), 3u);
  EXPECT_EQ(Eventos()[0].name, "Dificultad Normal");
  EXPECT_EQ(Eventos()[1].name, "Numero Jugadores 2");
  EXPECT_EQ(UltimoEvento(), (AnalyticsEvent{"NivelDesafio", {{"NivelId", "a7"}, {"Tablero", "7x7"}}}));
}

TEST_F(JuegoPuntosYRayasTest, ABadArcadeIdFailsBeforeAnyChange) {
  Empezar();
  // Gives a known good state, a 5x5 board on level "a5", against which every bad id is compared.
  controlador->OnClickCargarNivel("a5");
  OlvidarEventos();
  journal.clear();
  // Covers no number, no digits, trailing characters, a space, sizes too small to play and a
  // number beyond 32 bits. A 1x1 board would have 2 * 1 * 0 = 0 lines, so its match could not be
  // played.
  for (const char* id : {"a", "ax", "a7b", "a 7", "a1", "a-3", "a99999999999"}) {
    SCOPED_TRACE(id);
    // The kind of exception is left open, so the parser may change as long as it fails before the
    // board, the level name or the events are touched.
    EXPECT_ANY_THROW(controlador->OnClickCargarNivel(id));
    EXPECT_EQ(tablero->x, 5);
    EXPECT_EQ(controlador->NivelActual, "a5");
    EXPECT_TRUE(Eventos().empty());
  }
  // Sent as a message, the error is logged at the boundary and the game goes on.
  partida->SendMessage("OnClickCargarNivel", "ax");
  EXPECT_EQ(tablero->x, 5);
}

TEST_F(JuegoPuntosYRayasTest, AChallengeLoadsWithItsPresetLinesAndNeutralBoxes) {
  Empezar();
  controlador->OnClickCargarDesafios("7x7");
  OlvidarEventos();
  // Clears what loading the list recorded, so the panel check below covers the opening of the
  // level alone.
  journal.clear();

  controlador->OnClickCargarNivel("3");

  EXPECT_EQ(tablero->x, 7);
  EXPECT_EQ(controlador->NivelActual, "3");
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::desafio);
  // The level after "3" in the 7x7 list. The button for the next challenge follows this order, not
  // simple counting: "19" is followed by "3".
  EXPECT_EQ(niveles->proximo, 4);
  EXPECT_EQ(Lineas(), 36);
  EXPECT_EQ(Cajas("5000"), 4);
  // A board of 7x7 points has 6x6 boxes with indices 0 to 5, so these are its four corners.
  for (auto [i, j] : {std::pair{0, 0}, {0, 5}, {5, 0}, {5, 5}}) EXPECT_EQ(Celda(i, j).EstaPuntoCompleto(), "5000");
  EXPECT_EQ(Paneles(), (Journal{"Principal.hideMenu", "DesafiosSeleccionar.hideMenu"}));
  EXPECT_EQ(UltimoEvento(), (AnalyticsEvent{"NivelDesafio", {{"NivelId", "3"}, {"Tablero", "7x7"}}}));
  // A neutral box is nobody's: the next line beside it scores nothing.
  Lado(0, 2);
  EXPECT_EQ(tablero->PuntosJugador()[0], 0);
}

TEST_F(JuegoPuntosYRayasTest, AnUnknownChallengeLeavesTheMenusAndTheLevelAsTheyWere) {
  Empezar();
  controlador->OnClickCargarNivel("a6");
  // Opening "a6" hid the main menu, so it is shown again; otherwise a wrong hide by the unknown
  // level could not be noticed.
  controlador->PrincipalMenu->SetActive(true);
  journal.clear();
  // The ladder has 46 levels with "46" as its last, which makes "47" the first id past the end.
  controlador->OnClickCargarNivel("47");
  // The board does change, to 3x3, and the event is still sent with that size. What stays is the
  // level name and the menus, so do not take the call for a complete no-op.
  EXPECT_EQ(tablero->x, 3);
  EXPECT_EQ(controlador->NivelActual, "a6");
  EXPECT_TRUE(controlador->PrincipalMenu->activeSelf());
  EXPECT_TRUE(Paneles().empty());
  EXPECT_EQ(UltimoEvento(), (AnalyticsEvent{"NivelDesafio", {{"NivelId", "47"}, {"Tablero", "3x3"}}}));
}

TEST_F(JuegoPuntosYRayasTest, MultiplayerOpensWithTheChosenSeatsAndReportsTheBoard) {
  Empezar();
  controlador->MultijugadorLocalMenu->SetActive(true);
  // Seat counts of 2 to 4 are accepted. Values outside leave the last good one in place, so 4
  // survives the two calls that follow.
  controlador->OnClickCambiarLimiteJugadores(4);
  controlador->OnClickCambiarLimiteJugadores(5);  // ignored
  controlador->OnClickCambiarLimiteJugadores(1);  // ignored
  OlvidarEventos();
  partida->SendMessage("OnClickCrearTableroCuadradoMultijugador", 5);

  EXPECT_EQ(tablero->LimiteJugadores(), 4);
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::Multijugador);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(controlador->VistaPreviaJugador[k]->owner().activeSelf()) << k;
    EXPECT_EQ(SkinMostrado(*controlador->VistaPreviaJugador[k]), tablero->VisualJugadorSeleccionada[k]) << k;
  }
  EXPECT_EQ(Paneles(), (Journal{"Principal.hideMenu", "Multijugador.hideMenu"}));
  // A local match reports just its board size under this name, while levels opened by id, arcade
  // ones included, use "NivelDesafio" with the id.
  EXPECT_EQ(UltimoEvento(), (AnalyticsEvent{"NivelArcade", {{"Tablero", "5x5"}}}));
  EXPECT_EQ(marcador->getPuntosJugador4(), "00");

  // An arcade match afterwards has two seats again.
  controlador->OnClickCrearTableroCuadrado(4);
  EXPECT_EQ(tablero->LimiteJugadores(), 2);
  EXPECT_FALSE(controlador->VistaPreviaJugador[2]->owner().activeSelf());
  // A seat that is not playing shows an empty text, unlike a playing seat with no points, which
  // shows "00".
  EXPECT_EQ(marcador->getPuntosJugador3(), "");
}

// ---------------------------------------------------------------- restart

TEST_F(JuegoPuntosYRayasTest, RestartPlaysTheSameMatchAgainInEveryMode) {
  Empezar();
  const struct {
    const char* nombre;
    std::function<void()> abrir;
    // `lineas` is the count after the restart: the challenge gets its 36 preset lines back, the
    // other two come back empty. `linea` is the word the log must hold for the mode.
    int lado, asientos, lineas;
    const char* nivel;
    const char* linea;
  } casos[] = {
      {"arcade", [&] { controlador->OnClickCargarNivel("a5"); }, 5, 2, 0, "a5", "arcade"},
      {"desafio",
       [&] {
         controlador->OnClickCargarDesafios("7x7");
         controlador->OnClickCargarNivel("3");
       },
       7, 2, 36, "3", "desafio"},
      {"multijugador",
       [&] {
         // The expected level "3" is left from the challenge case before, since a multiplayer
         // board does not set the level name. The cases therefore depend on their order.
         controlador->OnClickCambiarLimiteJugadores(3);
         controlador->OnClickCrearTableroCuadradoMultijugador(6);
       },
       6, 3, 0, "3", "multijugador"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.abrir();
    engine.Step();
    // The turn carries over between boards, so it is set by hand to start each case from the same
    // seat.
    tablero->FijarTurno(0);
    Arriba(0, 4);
    // Leaves the match paused with its end panel showing, so the restart has to undo both and not
    // just rebuild the board.
    tablero->OnClickGamePlayPause();
    controlador->FinJuegoMenu->owner().SetActive(true);
    journal.clear();
    capture.Clear();

    partida->SendMessage("OnClickReiniciarJuego");

    EXPECT_EQ(tablero->x, c.lado);
    EXPECT_EQ(tablero->LimiteJugadores(), c.asientos);
    EXPECT_EQ(controlador->NivelActual, c.nivel);
    EXPECT_FALSE(tablero->GamePlayPause);
    EXPECT_EQ(Lineas(), c.lineas);
    EXPECT_TRUE(capture.Contains("reiniciar"));
    EXPECT_TRUE(capture.Contains(c.linea));
    EXPECT_FALSE(controlador->FinJuegoMenu->owner().activeSelf());
    EXPECT_TRUE(controlador->CargaMenu->owner().activeSelf());
    // An interstitial may show; no banner is left over the new match.
    const Journal p = Paneles();
    // Asserted because back() on the next line needs at least one entry.
    ASSERT_GE(p.size(), 1u);
    EXPECT_EQ(p.back(), "showInterstitial");
    EXPECT_EQ(std::count(p.begin(), p.end(), "showBanner"), 0);
  }
}

TEST_F(JuegoPuntosYRayasTest, AnArcadeBoardOpenedBySizeIsTheLevelThatIsRestartedAndRecorded) {
  Empezar();
  controlador->OnClickCargarDesafios("6x6");
  // A challenge comes first so that a stale level name would show: restarting would bring "18"
  // back, and the win would be recorded there instead of under "a5".
  controlador->OnClickCargarNivel("18");
  controlador->OnClickCrearTableroCuadrado(5);
  EXPECT_EQ(controlador->NivelActual, "a5");
  controlador->OnClickReiniciarJuego();
  EXPECT_EQ(tablero->x, 5);
  EXPECT_EQ(Lineas(), 0);
  // Writes the share directly instead of playing a match. 0.8 is above 0.7 and earns three stars,
  // which the record below shows as a score of 3.
  tablero->Efectividad = 0.8f;
  controlador->FinJuego("0");
  EXPECT_EQ(Registro("a5"), "no,3");
  EXPECT_EQ(Registro("18"), "");
}

TEST_F(JuegoPuntosYRayasTest, NextChallengeLoadsTheFollowingLevelBehindTheLoadingScreen) {
  Empezar();
  controlador->OnClickCargarDesafios("6x6");
  // "19" is the last level of 6x6, so the next one crosses into the following size: id "3" on a
  // 7x7 board, without loading the 7x7 list first.
  controlador->OnClickCargarNivel("19");
  journal.clear();
  controlador->OnClickContinuarSiguienteDesafio();
  EXPECT_EQ(controlador->NivelActual, "3");
  EXPECT_EQ(tablero->x, 7);
  EXPECT_TRUE(controlador->CargaMenu->owner().activeSelf());
  EXPECT_EQ(Paneles().back(), "showInterstitial");
}

// ---------------------------------------------------------------- end of a match

// The title names the player's result, or the winning seat of a local match;
// the table shows the player's numbers, or the local winner's.
TEST_F(JuegoPuntosYRayasTest, EndTitleAndTableFollowTheModeTheResultAndTheSeats) {
  Empezar();
  const struct {
    Modo modo;
    const char* r;
    int asientos;
    // One entry per seat, and seats left out of the braces are zero. The offline rows add up to
    // 16, the number of boxes on 5x5 points, so 5 boxes give 31.25, shown as "31%", and 11 give
    // 68.75, shown as "69%".
    std::array<std::int32_t, 4> cajas, rachas;
    std::string titulo;
    const char *puntos, *parte, *racha;
  } casos[] = {
      {Modo::arcade, "0", 2, {10, 6}, {4, 2}, "¡Victoria!", "10", "62%", "4"},
      {Modo::arcade, "1", 2, {5, 11}, {2, 5}, "Derrota", "5", "31%", "2"},
      {Modo::desafio, "-1", 2, {8, 8}, {3, 1}, "¡Empate!", "8", "50%", "3"},
      {Modo::Multijugador, "1", 2, {5, 11}, {3, 6}, "¡Gana el jugador 2!", "11", "69%", "6"},
      {Modo::Multijugador, "2", 3, {4, 5, 7}, {1, 2, 3}, "¡Gana el jugador 3!", "7", "44%", "3"},
      {Modo::Multijugador, "0", 4, {5, 4, 4, 3}, {2, 4, 1, 1}, "¡Gana el jugador 1!", "5", "31%", "2"},
      {Modo::Multijugador, "3", 4, {2, 4, 3, 7}, {2, 4, 1, 5}, "¡Gana el jugador 4!", "7", "44%", "5"},
      {Modo::Multijugador, "-1", 4, {3, 5, 5, 3}, {3, 2, 5, 1}, "¡Empate!", "5", "31%", "2"},
      // Online the server's answer ends the match, not the board's report.
      {Modo::Online, "0", 2, {9, 0}, {9, 0}, "antes", "antes", "antes", "antes"},
  };
  // One board serves all rows. Mode, seats and score are then overwritten by hand, so each row
  // tests the end screen without a match being played.
  controlador->OnClickCargarNivel("a5");
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.r) + " " + c.titulo);
    controlador->ModoJuegoActual = c.modo;
    tablero->FijarLimiteJugadores(c.asientos);
    // In the four-seat draw, seats 1 and 2 lead with 5 boxes each. The table shows the first of
    // them: 5 boxes and a best run of 2, not the run of 5 of the later seat.
    tablero->FijarMarcador(c.cajas, tablero->Turno(), 0);
    tablero->MejorRachaJugador = c.rachas;
    tablero->MejorCombo = c.rachas[0];
    // Filled with a marker so that a text left untouched can be told from one written with the
    // same value. The online row relies on this: its texts must still read "antes".
    for (const Ref<Text>& t : {fin->VictoriaDerrotaText, fin->PuntosText, fin->EfectividadText, fin->MejorComboText})
      t->text = "antes";
    controlador->FinJuego(c.r);
    EXPECT_EQ(fin->getVictoriaDerrota(), c.titulo);
    EXPECT_EQ(fin->PuntosText->text, c.puntos);
    EXPECT_EQ(fin->EfectividadText->text, c.parte);
    EXPECT_EQ(fin->MejorComboText->text, c.racha);
    // Says little for the online row, because the rows before it already left the panel showing
    // and nothing here hides it.
    EXPECT_TRUE(fin->owner().activeSelf());
  }
  // In English the winner's number stands in its own sentence.
  idiomaV2* idioma = scene().FindComponent<idiomaV2>();
  // Asserted first because the next line uses the pointer.
  ASSERT_NE(idioma, nullptr);
  idioma->onClickCambiarIdioma("EN");
  controlador->ModoJuegoActual = Modo::Multijugador;
  tablero->FijarLimiteJugadores(3);
  tablero->FijarMarcador({1, 2, 6, 0}, tablero->Turno(), 0);
  controlador->FinJuego("2");
  EXPECT_EQ(fin->getVictoriaDerrota(), "Player 3 wins!");
}

TEST_F(JuegoPuntosYRayasTest, StarsPayCoinsOnlyForABetterStarScore) {
  Empezar();
  controlador->OnClickCargarDesafios("6x6");
  controlador->OnClickCargarNivel("1");
  // Level "1" on 6 x 6 has 25 boxes.
  const struct {
    Dificultad dificultad;
    // Boxes of the two seats, 25 in each row, so the share is p0 / 25: 16 gives 0.64 and two
    // stars, 12 gives 0.48 and none.
    int p0, p1;
    int estrellas;
    const char* dinero;
    const char* registro;
  } partidas[] = {
      {Dificultad::Facil, 16, 9, 2, "2", "no,2"},     // share 0.64
      {Dificultad::Normal, 20, 5, 3, "4", "no,6"},    // 6 - 2
      {Dificultad::Facil, 20, 5, 3, "0", "no,6"},     // score 3 < 6
      {Dificultad::Dificil, 13, 12, 1, "1", "no,7"},  // 0.52: one star on Dificil
      {Dificultad::Dificil, 12, 13, 0, "0", "no,7"},  // a loss
  };
  // Running balance over all rows, starting from the 150 coins of the first start: 152, 156, 156,
  // 157, 157.
  int monedas = inventario->getDinero();
  // The rows build on each other through the stored score, which is the stars plus 0, 3 or 6 for
  // Facil, Normal and Dificil. The coins paid are the gain over the old score: one star on Dificil
  // makes 7, and after 6 that pays 1.
  for (const auto& p : partidas) {
    SCOPED_TRACE(p.registro);
    heuristica->DificultadSelecionada = p.dificultad;
    tablero->FijarMarcador({p.p0, p.p1, 0, 0}, tablero->Turno(), 0);
    tablero->Efectividad = static_cast<float>(p.p0) / static_cast<float>(p.p0 + p.p1);
    controlador->FinJuego(p.p0 > p.p1 ? "0" : "1");
    EXPECT_EQ(fin->EstrellasTotal, p.estrellas);
    EXPECT_EQ(fin->DineroText->text, p.dinero);
    EXPECT_EQ(Registro("1"), p.registro);
    // Uses the amount on the screen, which ties what the player is shown to what the inventory
    // receives.
    monedas += std::stoi(p.dinero);
    EXPECT_EQ(inventario->getDinero(), monedas);
    // The first four characters hold the coins and the separator as long as the balance has three
    // digits, as it does here. The check shows that the new balance is already stored, not just
    // held in memory.
    EXPECT_EQ(prefs().GetString("inventarioOfflineV5test").substr(0, 4), std::to_string(monedas) + ";");
  }
}

TEST_F(JuegoPuntosYRayasTest, StarsAreStrictAtTheirThresholds) {
  const struct {
    float e;
    int estrellas;
  } casos[] = {{1.f, 3}, {0.71f, 3}, {0.7f, 2}, {0.61f, 2}, {0.6f, 1}, {0.51f, 1}, {0.5f, 0}, {0.f, 0}};
  // A share equal to a threshold falls into the lower band, so 0.7 gives two stars. Keep the
  // comparison in float: 0.6f is slightly above the double 0.6, so comparing with the double would
  // give it two stars instead of one.
  for (const auto& c : casos) EXPECT_EQ(JuegoPuntosYRayas::EstrellasDeEfectividad(c.e), c.estrellas) << c.e;
}

TEST_F(JuegoPuntosYRayasTest, AChallengeVictoryUnlocksTheNextLevelOnlyWhenItWasLocked) {
  Empezar();
  const struct {
    const char* nivel;
    const char* siguiente;
    // An empty `antes` means that no record is written before the match. Results "1" and "-1", a
    // loss and a draw, must neither open the next level nor show its button.
    const char* antes;
    const char* resultado;
    const char* despues;
    bool boton;
  } casos[] = {
      {"1", "2", "", "0", "no,0", true}, {"2", "16", "no,4", "0", "no,4", true}, {"16", "17", "", "1", "", false},
      {"17", "18", "", "-1", "", false}, {"46", "0", "", "0", "", false},  // the last level has no next one
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nivel);
    // Tests the first character, so an empty text writes nothing. Storing an empty record instead
    // would be another state, because the lists show a stored empty record as open and a missing
    // one as locked.
    if (*c.antes) Guardar(c.siguiente, c.antes);
    controlador->OnClickCargarDesafios("6x6");
    // Loading by id does not look at the lock: "17" opens here although the row before left it
    // without a record.
    controlador->OnClickCargarNivel(c.nivel);
    tablero->Efectividad = 0.8f;
    controlador->FinJuego(c.resultado);
    EXPECT_EQ(Registro(c.siguiente), c.despues);
    EXPECT_EQ(fin->SiguienteDesafio->owner().activeSelf(), c.boton);
  }
}

TEST_F(JuegoPuntosYRayasTest, EndScreenShowsTimeRunShareScoreAndHidesTheBanner) {
  Empezar();
  controlador->OnClickCargarNivel("a6");
  // 75 seconds at ten frames a second, which the end screen must show as one minute and fifteen
  // seconds.
  engine.Advance(75, 10);
  tablero->FijarMarcador({17, 8, 0, 0}, tablero->Turno(), 0);
  tablero->MejorCombo = 4;
  // 0.68 lies between 0.6 and 0.7, hence two stars and "68%" below.
  tablero->Efectividad = 17.f / 25.f;
  // Filled beforehand so that an empty text afterwards proves it was cleared.
  fin->NivelText->text = "x";
  journal.clear();
  controlador->FinJuego("0");

  EXPECT_EQ(fin->TiempoText->text, "00:01:15");
  EXPECT_EQ(fin->MejorComboText->text, "4");
  EXPECT_EQ(fin->PuntosText->text, "17");
  EXPECT_EQ(fin->EfectividadText->text, "68%");
  EXPECT_EQ(fin->NivelText->text, "");
  EXPECT_EQ(fin->EstrellasTotal, 2);
  EXPECT_EQ(Registro("a6"), "no,2");
  EXPECT_EQ(Paneles(), (Journal{"hideBanner"}));
}

TEST_F(JuegoPuntosYRayasTest, AMultiplayerEndKeepsEveryRecordAndPaysNothing) {
  Empezar();
  controlador->OnClickCambiarLimiteJugadores(3);
  controlador->OnClickCrearTableroCuadradoMultijugador(4);
  const int monedas = inventario->getDinero();
  // A multiplayer board does not set the level name, so it is set here to a level with a real
  // record. If the end of the match went by the name alone, "a4" would be rewritten.
  controlador->NivelActual = "a4";
  // 0.9 would be worth three stars and their coins in an arcade match, which makes any payment by
  // mistake visible.
  tablero->Efectividad = 0.9f;  // a two-seat share left over; still shown as stars
  controlador->FinJuego("2");
  EXPECT_EQ(Registro("a4"), "no,0");
  EXPECT_EQ(inventario->getDinero(), monedas);
  EXPECT_EQ(fin->DineroText->text, "0");
}

// A damaged record reads as 0 stars: the win pays and the record is written
// back whole, open.
TEST_F(JuegoPuntosYRayasTest, ADamagedRecordReadsAsNoStarsAndAWinWritesItBackWhole) {
  Empezar();
  controlador->OnClickCargarNivel("a6");
  // Damaged after the level is open, so the end of the match is the first to read it.
  Guardar("a6", "roto");
  tablero->Efectividad = 0.8f;
  journal.clear();
  capture.Clear();
  controlador->FinJuego("0");
  EXPECT_EQ(Registro("a6"), "no,3");
  EXPECT_EQ(fin->DineroText->text, "3");
  // The old score counts as 0, so all three stars are paid: 150 + 3.
  EXPECT_EQ(inventario->getDinero(), 153);
  EXPECT_EQ(Paneles(), (Journal{"hideBanner"}));
  // One line for the whole end of the match, even though the record is both read and written.
  EXPECT_EQ(capture.Count("registro de nivel danado v1Nivela6"), 1);
}

// A damaged next level that reads locked opens when the level before is won.
TEST_F(JuegoPuntosYRayasTest, AWonChallengeOpensADamagedLockedNextLevel) {
  Empezar();
  controlador->OnClickCargarDesafios("6x6");
  controlador->OnClickCargarNivel("1");
  // The lock word without a score: damaged, but still read as locked. Winning "1" therefore
  // replaces it, whereas an open next level keeps its own score.
  Guardar("2", "si");
  tablero->Efectividad = 0.8f;
  controlador->FinJuego("0");
  EXPECT_EQ(Registro("2"), "no,0");
  EXPECT_EQ(Registro("1"), "no,3");
}

TEST_F(JuegoPuntosYRayasTest, AWholeMatchOnTheBoardEndsAtTheController) {
  Empezar();
  // One heuristic serves both seats, here and in the controller, so both sides play at the same
  // level.
  heuristica->DificultadSelecionada = Dificultad::Dificil;
  controlador->OnClickCargarNivel("a4");
  // The player plays the opponent's move for seat 0; the computer answers on its own.
  for (int pasos = 0; pasos < 200 && !tablero->TurnoBloqueado; ++pasos) {
    if (tablero->Turno() == 0) {
      const JugadaDatos j = heuristica->CalculatJugada(tablero->Registros(), "");
      const Vec2 at{float(j.x), float(j.y)};
      RayaDeNumero(j.raya) == Raya::LADO ? tablero->ToqueLado(at) : tablero->ToqueArriba(at);
    }
    engine.Advance(0.1, 100);
  }
  // Tells an ended match from one stopped by the step cap, before the final checks use its result.
  ASSERT_TRUE(tablero->TurnoBloqueado);
  // The board reports the end after a delay, so time has to pass before the end panel is filled.
  engine.Advance(2.1, 100);
  const std::string esperado = tablero->GanadorId == "0"   ? "¡Victoria!"
                               : tablero->GanadorId == "1" ? "Derrota"
                                                           : "¡Empate!";
  EXPECT_EQ(fin->getVictoriaDerrota(), esperado);
  EXPECT_TRUE(fin->owner().activeSelf());
  EXPECT_EQ(fin->PuntosText->text, std::to_string(tablero->PuntosJugador()[0]));
}

// ---------------------------------------------------------------- level lists

TEST_F(JuegoPuntosYRayasTest, TheChallengeListShowsTheSizesLevelsWithTheirRecords) {
  Empezar();
  // The highest score: 6 for Dificil plus three stars. The colour check further down depends on
  // it.
  Guardar("16", "no,9");
  controlador->DesafiosMenu->SetActive(true);
  // Mode and seats are set wrong for a challenge on purpose, so opening the list has to bring back
  // challenge mode and two seats.
  controlador->ModoJuegoActual = Modo::Multijugador;
  tablero->FijarLimiteJugadores(4);
  journal.clear();

  partida->SendMessage("OnClickCargarDesafios", "6x6");
  engine.Step();

  EXPECT_EQ(controlador->ModoJuegoActual, Modo::desafio);
  EXPECT_EQ(tablero->LimiteJugadores(), 2);
  EXPECT_TRUE(controlador->DesafiosSeleccionarMenu->activeSelf());
  EXPECT_EQ(Paneles(), (Journal{"Desafios.hideMenu"}));
  const auto botones = BotonesDesafio();
  ASSERT_EQ(botones.size(), 6u);
  const std::vector<std::string> ids{"1", "2", "16", "17", "18", "19"};
  for (std::size_t p = 0; p < ids.size(); ++p) {
    SCOPED_TRACE(ids[p]);
    EXPECT_EQ(botones[p]->Id, ids[p]);
    EXPECT_EQ(botones[p]->EtiquetaText->text, std::to_string(p + 1)) << "6 x 6 is the ladder's first size";
    // "1" was opened by the first start and "16" by the record written above. The other four have
    // no record and show as locked.
    EXPECT_EQ(botones[p]->estaBloqueado(), ids[p] != "1" && ids[p] != "16");
    EXPECT_EQ(botones[p]->Duenio.Get(), partida);
  }
  EXPECT_EQ(botones[2]->EstrellaImagen[0]->color, BotonNivelBloqueadoConEstrellas::kColorDificil);
  EXPECT_TRUE(capture.Contains("verifico nivel 16 datos no,9"));

  // Pressing the open first level plays it; the list is built again, not added to.
  botones[0]->OnClick();
  EXPECT_EQ(controlador->NivelActual, "1");
  EXPECT_EQ(tablero->x, 6);
  controlador->OnClickCargarDesafios("7x7");
  engine.Step();
  // Still six cards, not twelve: the old ones are gone after the frame, and the log counts their
  // six removals.
  ASSERT_EQ(BotonesDesafio().size(), 6u);
  // The first 7x7 level has the id "3" but the label "7", because the six levels of 6x6 come
  // before it.
  EXPECT_EQ(BotonesDesafio()[0]->EtiquetaText->text, "7");
  EXPECT_EQ(capture.Count("eliminio "), 6);
}

// The cards are numbered by the level's place in the whole ladder, the
// number the match shows: a larger size goes on from the smaller ones.
TEST_F(JuegoPuntosYRayasTest, ChallengeCardsCarryTheLevelsPlaceInTheLadder) {
  Empezar();
  controlador->DesafiosMenu->SetActive(true);
  const struct {
    const char* tamano;
    // Places, not ids. 8x8 begins after the 6 + 6 levels of the two smaller sizes, and 13x13 after
    // seven sizes of six levels, at 43, with four levels to the end.
    std::vector<std::string> etiquetas;
  } casos[] = {
      {"8x8", {"13", "14", "15", "16", "17", "18"}},
      {"13x13", {"43", "44", "45", "46"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tamano);
    partida->SendMessage("OnClickCargarDesafios", std::string(c.tamano));
    engine.Step();
    const auto botones = BotonesDesafio();
    std::vector<std::string> etiquetas;
    for (const auto* b : botones) {
      etiquetas.push_back(b->EtiquetaText->text);
      // Checks the label against the ladder function itself, so the card and the match cannot
      // number the same level differently.
      EXPECT_EQ(LugarEnEscalera(controlador->ReglasDesafios, b->Id).first, std::stoi(b->EtiquetaText->text));
    }
    EXPECT_EQ(etiquetas, c.etiquetas);
  }
}

TEST_F(JuegoPuntosYRayasTest, AnUnknownSizeLabelFailsBeforeAnyChange) {
  Empezar();
  controlador->OnClickCargarDesafios("6x6");
  // Loading the list had set challenge mode. Changing it here makes a too early change by the
  // failing call visible.
  controlador->ModoJuegoActual = Modo::arcade;
  // The ladder runs from 6x6 to 13x13, so 5x5 is a valid arcade board but no challenge size. The
  // lookup must throw before the mode is set or the cards are removed.
  EXPECT_THROW(controlador->OnClickCargarDesafios("5x5"), std::out_of_range);
  EXPECT_EQ(controlador->ModoJuegoActual, Modo::arcade);
  EXPECT_EQ(BotonesDesafio().size(), 6u);
}

TEST_F(JuegoPuntosYRayasTest, DamagedRecordsLeaveTheListsWholeWithOneLogLineEach) {
  Empezar();
  // The damaged forms differ: a lock word with no score, open or locked, and further down a stored
  // empty text.
  Guardar("a5", "no");
  Guardar("a6", "si");
  Guardar("2", "no");
  Guardar("16", "");
  capture.Clear();
  EXPECT_NO_THROW(controlador->OnClickCargarArcadeTodos());
  const std::map<std::string, bool> arcade = {{"Botona4", false}, {"Botona5", false}, {"Botona6", true}};
  for (const auto& [nombre, bloqueado] : arcade) {
    auto* b = controlador->ArcadeMenu->FindChild(nombre)->GetComponent<BotonNivelBloqueadoConEstrellas>();
    EXPECT_EQ(b->estaBloqueado(), bloqueado) << nombre;
    // None of the three has a readable score above zero, so even the first star stays hidden.
    EXPECT_FALSE(b->EstrellaImagen[0]->owner().activeSelf()) << nombre;
  }
  // One line for "a5" and one for "a6". The whole record of "a4" logs nothing.
  EXPECT_EQ(capture.Count("registro de nivel danado"), 2);

  capture.Clear();
  EXPECT_NO_THROW(controlador->OnClickCargarDesafios("6x6"));
  engine.Step();
  const auto botones = BotonesDesafio();
  ASSERT_EQ(botones.size(), 6u);
  EXPECT_FALSE(botones[1]->estaBloqueado());  // "2" reads "no"
  EXPECT_FALSE(botones[2]->estaBloqueado());  // "16" reads "": not "si"
  // "17" has no record and shows as locked, while the stored empty text of "16" shows as open.
  // Storing an empty text is therefore not the same as having no record.
  EXPECT_TRUE(botones[3]->estaBloqueado());
  EXPECT_TRUE(controlador->DesafiosSeleccionarMenu->activeSelf());
  // "2" and "16" are logged once each. The levels without a record are not damage and add no line.
  EXPECT_EQ(capture.Count("registro de nivel danado"), 2);
}

TEST_F(JuegoPuntosYRayasTest, ArcadeButtonsShowTheirRecordsAndSizes) {
  Empezar();
  Guardar("a5", "no,4");
  Guardar("a6", "si,0");
  // The records were changed after the start, so the buttons are refreshed here before they are
  // read.
  controlador->OnClickCargarArcadeTodos();
  const struct {
    const char* nombre;
    const char* etiqueta;
    bool bloqueado, estrellas;
  } casos[] = {{"Botona4", "4x4", false, false}, {"Botona5", "5x5", false, true}, {"Botona6", "6x6", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Buttons are looked up by child name, "Boton" plus the level id, so renaming one in the scene
    // breaks this lookup.
    auto* b = controlador->ArcadeMenu->FindChild(c.nombre)->GetComponent<BotonNivelBloqueadoConEstrellas>();
    EXPECT_EQ(b->EtiquetaText->text, c.etiqueta);
    EXPECT_EQ(b->estaBloqueado(), c.bloqueado);
    EXPECT_EQ(b->EstrellaImagen[0]->owner().activeSelf(), c.estrellas);
  }
}

// ---------------------------------------------------------------- loot boxes and store

TEST_F(JuegoPuntosYRayasTest, BuyingABoxNeedsItsPriceInCoins) {
  Empezar();
  const struct {
    int monedas;
    // The price is 50. A balance of exactly 50 is enough, and at 49 nothing is taken and no credit
    // is given.
    int despues, cajas;
  } casos[] = {{49, 49, 0}, {50, 0, 1}, {120, 70, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.monedas);
    // Credits add up over purchases, so they are cleared to let every row start from none.
    controlador->PuedeDesbloquearNuevoBox = 0;
    Monedas(c.monedas);
    partida->SendMessage("OnClickComprarLootBox");
    EXPECT_EQ(inventario->getDinero(), c.despues);
    EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, c.cajas);
    if (c.cajas > 0) {
      EXPECT_TRUE(controlador->LootBoxMenu->activeSelf());
      EXPECT_EQ(lootBox->getBoxes(), 1);
      EXPECT_EQ(lootBox->getCoins(), c.despues);
      EXPECT_TRUE(lootBox->LootBoxClosed->activeSelf());
    }
  }
}

TEST_F(JuegoPuntosYRayasTest, ABoxGivesASkinNotYetOwnedUntilEveryOneIsOwned) {
  Empezar();
  // More credits than there are skins left to win, so the last part can show what happens when
  // skins run out before credits.
  controlador->PuedeDesbloquearNuevoBox = 10;
  controlador->OnClickMostrarLootBoxMenu();
  engine.Step();
  // Owned: "1". Candidates in list order: "0", "2", "3", "5000".
  const struct {
    // Each win shortens the list for the next draw. After "2" is won, "0", "3" and "5000" remain,
    // so index 2 gives "5000". A box can give the neutral skin even though the computer does not
    // wear it.
    std::int32_t indice;
    std::string gana;
    std::int32_t candidatos;
  } cajas[] = {{1, "2", 4}, {2, "5000", 3}, {0, "0", 2}, {0, "3", 1}};
  for (const auto& c : cajas) {
    SCOPED_TRACE(c.gana);
    azar->indices.assign({c.indice});
    azar->calls.clear();
    const int antes = controlador->PuedeDesbloquearNuevoBox;
    partida->SendMessage("OnClickDesbloquearNuevoBox");
    EXPECT_EQ(azar->Widths(), std::vector<std::int32_t>{c.candidatos});
    EXPECT_EQ(inventario->getCantidadItem(c.gana), 1);
    EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, antes - 1);
    EXPECT_TRUE(lootBox->CanSeeRewar);
    EXPECT_FALSE(skins[c.gana]->v_bloqueado);
    // Puts the reward away before the next box. It also lets the last check tell an old reward
    // from a new one.
    lootBox->OnClickClaimRewar();
  }
  // Every skin owned: the credit stays and nothing is shown.
  azar->calls.clear();
  controlador->OnClickDesbloquearNuevoBox();
  // Four boxes were opened out of ten credits, and the fifth try costs nothing.
  EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, 6);
  EXPECT_TRUE(azar->calls.empty());
  EXPECT_FALSE(lootBox->CanSeeRewar);
  EXPECT_EQ(inventario->getCantidadItem("1"), 1);
}

TEST_F(JuegoPuntosYRayasTest, WithoutACreditNoBoxOpens) {
  Empezar();
  azar->calls.clear();
  controlador->OnClickDesbloquearNuevoBox();
  EXPECT_TRUE(azar->calls.empty());
  // An item that is not owned counts as -1, not 0, so test ownership with care for the sign.
  EXPECT_EQ(inventario->getCantidadItem("0"), -1);
}

TEST_F(JuegoPuntosYRayasTest, TheStoreLocksEverySkinButTheOwnedAndMarksTheEquipped) {
  prefs().SetString("inventarioOfflineV5test", "0;0;1-1|3-1|;SkinJugador-3|");
  Empezar();
  controlador->ActualizarStore();
  for (const std::string& id : kSkins) {
    SCOPED_TRACE(id);
    EXPECT_EQ(skins[id]->v_bloqueado, id != "1" && id != "3");
    // Opacity marks the worn skin: 1 for "3", 0 for all the others, including the owned but unworn
    // "1".
    EXPECT_EQ(skins[id]->v_iconoEquipado->color.a, id == "3" ? 1.f : 0.f);
  }
}

TEST_F(JuegoPuntosYRayasTest, AnEquippedSkinIsWornInTheNextMatch) {
  Empezar();
  // Added first so that the skin is owned when it is equipped.
  inventario->agregarItem("2");
  OlvidarEventos();
  partida->SendMessage("equiparStore", "2");

  EXPECT_EQ(inventario->getItemEquipado("SkinJugador"), "2");
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "150;0;1-1|2-1|;SkinJugador-2|");
  // The board has the new skin at once. What waits for the next match is the computer's answer to
  // it, drawn when the level opens.
  EXPECT_EQ(tablero->VisualJugadorSeleccionada[0], "2");
  EXPECT_EQ(skins["2"]->v_iconoEquipado->color.a, 1.f);
  EXPECT_EQ(skins["1"]->v_iconoEquipado->color.a, 0.f);
  ASSERT_FALSE(Eventos().empty());
  EXPECT_EQ(UltimoEvento(), (AnalyticsEvent{"SkinJugador", {{"SkinId", "2"}}}));

  azar->indices.assign({0});  // "2" is now the player's: the draw is among "0" and "3"
  controlador->OnClickCargarNivel("a4");
  EXPECT_EQ(tablero->VisualJugadorSeleccionada[1], "0");
  engine.Step();
  Lado(0, 0);
  // A line stores the skin id of whoever drew it, not the seat number.
  EXPECT_EQ(Celda(0, 0).Datos().LadoEstaCompleto, "2");
}

// Box credits are kept with the coins they were bought for: buying and
// opening write both, and a start reads the credits back (a negative stored
// count reads 0).
TEST_F(JuegoPuntosYRayasTest, BoxCreditsAreStoredOnEveryChangeAndReadAtStart) {
  prefs().SetInt("v1PuedeDesbloquearNuevoBox", 2);
  Empezar();
  EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, 2);
  controlador->OnClickComprarLootBox();
  EXPECT_EQ(prefs().GetInt("v1PuedeDesbloquearNuevoBox"), 3);
  // 150 - 50 coins, stored together with the third credit. Opening the box below takes the credit
  // away and leaves the coins at 100.
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "100;0;1-1|;SkinJugador-1|");
  azar->indices.assign({0});
  controlador->OnClickDesbloquearNuevoBox();
  EXPECT_EQ(prefs().GetInt("v1PuedeDesbloquearNuevoBox"), 2);
  EXPECT_EQ(prefs().GetString("inventarioOfflineV5test"), "100;0;1-1|0-1|;SkinJugador-1|");

  // Written straight to storage, so a second start is needed to read it back.
  prefs().SetInt("v1PuedeDesbloquearNuevoBox", -4);
  controlador->Start();
  EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, 0);
}

TEST_F(JuegoPuntosYRayasTest, AWatchedVideoGrantsABoxAndOpensThePanel) {
  Empezar();
  // An odd small balance, far below the price of a box. It must still be 7 afterwards, because the
  // video pays for the box.
  Monedas(7);
  partida->SendMessage("videoRecompensaCompleto", "1");
  EXPECT_EQ(controlador->PuedeDesbloquearNuevoBox, 1);
  EXPECT_EQ(prefs().GetInt("v1PuedeDesbloquearNuevoBox"), 1);
  EXPECT_TRUE(controlador->LootBoxMenu->activeSelf());
  EXPECT_EQ(lootBox->getCoins(), 7);
  EXPECT_TRUE(lootBox->LootBoxClosed->activeSelf());
  EXPECT_TRUE(lootBox->getShowBuyPanel());
}

// ---------------------------------------------------------------- leaving

TEST_F(JuegoPuntosYRayasTest, LeavingShowsTheFarewellOrQuitsAfterOpeningTheStorePage) {
  Empezar();
  partida->SendMessage("OnClickBotonSalir");
  // Leaving through this button just shows the panel; the game goes on running until the player
  // chooses to close it.
  EXPECT_TRUE(controlador->DespedidaMenu->activeSelf());
  EXPECT_FALSE(engine.quitRequested());

  // The `{id}` part is replaced by the application's id, so the form has to be set before the
  // message is sent.
  controlador->FormaEnlaceTienda = "market://details?id={id}";
  partida->SendMessage("OnClickCerrarJuegoYCalificar");
  const auto& pedidos = engine.Service<DeviceService>().storePageRequests();
  EXPECT_EQ(pedidos, std::vector<std::string>{"market://details?id=org.puntos.Puntos"});
  // The store page is requested at once, but the game quits about half a second later: still
  // running at 0.45 s, asked to quit by 0.51 s.
  engine.Advance(0.45, 100);
  EXPECT_FALSE(engine.quitRequested());
  engine.Advance(0.06, 100);
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace puntos::testing
