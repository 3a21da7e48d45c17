#include "board/Tablero.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/board/EscenaTablero.h"

namespace puntos::testing {
namespace {

class TableroTest : public EscenaTablero {
 protected:
  // Plays moves written as "L01" (Lado of cell (0, 1)), "A20" (Arriba of (2, 0))
  // and "T1" (seat 1 takes the turn), directly on the board.
  void Jugar(const std::string& jugadas) {
    std::istringstream in(jugadas);
    for (std::string m; in >> m;) {
      const int a = m[1] - '0';
      if (m[0] == 'T') {
        tablero->FijarTurno(a);
        continue;
      }
      const int b = m[2] - '0';
      m[0] == 'L' ? Lado(a, b) : Arriba(a, b);
    }
  }

  // Closes every box, i outer and j inner, box k by seat owners[k]: the seat takes
  // the turn before each missing side, so the last side closes the box for it.
  void CerrarCajas(const std::vector<int>& owners) {
    const int n = tablero->x;
    std::size_t k = 0;
    for (int i = 0; i < n - 1; ++i) {
      for (int j = 0; j < n - 1; ++j) {
        const int seat = owners.at(k++);
        auto side = [&](bool drawn, auto draw) {
          if (drawn) return;
          tablero->FijarTurno(seat);
          draw();
        };
        side(Celda(i, j).EstaLadoActivo(), [&] { Lado(i, j); });
        side(Celda(i, j + 1).EstaLadoActivo(), [&] { Lado(i, j + 1); });
        side(Celda(i, j).EstaArribaActivo(), [&] { Arriba(i, j); });
        side(Celda(i + 1, j).EstaArribaActivo(), [&] { Arriba(i + 1, j); });
        EXPECT_EQ(Celda(i, j).EstaPuntoCompleto(), tablero->VisualJugadorSeleccionada[seat]) << i << "," << j;
      }
    }
  }

  std::vector<int> Puntajes() const {
    return {tablero->PuntosJugador().begin(), tablero->PuntosJugador().begin() + tablero->LimiteJugadores()};
  }
};

TEST_F(TableroTest, BuildsOneTemplateCopyPerDotShowingItsCellOfTheModel) {
  Construir(3);
  for (int n : {3, 6, 13}) {
    SCOPED_TRACE(n);
    Celda(0, 0).LadoCompleto("1");
    Punto& vieja = Celda(0, 0);
    tablero->ReiniciarTablero(n, n);
    // Every rebuild is a new match on a new model; a view of the old board no
    // longer reads or writes the board.
    EXPECT_EQ(tablero->Modelo().DuenioLinea(0, 0, ModeloTablero::Linea::Lado), "no");
    EXPECT_FALSE(vieja.EstaLadoActivo());
    vieja.ArribaCompleto("1");
    EXPECT_EQ(tablero->Modelo().DuenioLinea(0, 0, ModeloTablero::Linea::Arriba), "no");
    EXPECT_EQ(plantilla->GetComponent<Punto>()->Datos().LadoEstaCompleto, "no");
    engine.Step();  // the old cells go at the end of the frame
    ASSERT_EQ(eje->childCount(), std::size_t(n * n));
    ASSERT_EQ(tablero->Modelo().x(), n);
    const float s = 14.f / float(n - 1);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        Punto& p = Celda(i, j);
        EXPECT_EQ(p.owner().parent(), eje);
        EXPECT_TRUE(p.owner().activeInHierarchy());
        EXPECT_EQ(p.Ubicacion, (Vec2{float(i), float(j)}));
        const Vec3 at = p.transform().position();
        EXPECT_NEAR(at.x, s * i - 7, 1e-4);
        EXPECT_NEAR(at.y, s * j - 7, 1e-4);
        EXPECT_FLOAT_EQ(p.EscalaX, s);
        EXPECT_FLOAT_EQ(p.EscalaY, s);
        // The copy's references point into the copy.
        EXPECT_EQ(p.Lado->parent(), &p.owner());
        EXPECT_EQ(p.VisualCompleto.front()->parent()->parent(), &p.owner());
        EXPECT_TRUE(Encendidos(p.VisualLado).empty());
        EXPECT_TRUE(Encendidos(p.VisualCompleto).empty());
        using B = Punto::SensorBloqueado;
        const B expected = i == n - 1 && j == n - 1 ? B::Ambos : j == n - 1 ? B::Arriba : i == n - 1 ? B::Lado : B::No;
        EXPECT_EQ(p.bloqueaSensor, expected);
        // The view writes and shows its own cell of the model, and no other.
        p.PuntoCompleto("c" + std::to_string(i) + "-" + std::to_string(j));
        EXPECT_EQ(tablero->Modelo().DuenioCaja(i, j), "c" + std::to_string(i) + "-" + std::to_string(j));
        EXPECT_EQ(p.EstaPuntoCompleto(), tablero->Modelo().DuenioCaja(i, j));
      }
    }
  }
  // The template is left as it was.
  EXPECT_FALSE(plantilla->activeSelf());
  EXPECT_EQ(plantilla->GetComponent<Punto>()->bloqueaSensor, Punto::SensorBloqueado::No);
}

// Exact comparison works here because a spacing of 7 and its halves have exact float forms.
TEST_F(TableroTest, ThreeDotsASideSitAtMinusSevenZeroAndSevenWithBarsSizedToTheSpacing) {
  Construir(3);
  EXPECT_EQ(Celda(0, 0).transform().position(), (Vec3{-7, -7, 0}));
  EXPECT_EQ(Celda(1, 2).transform().position(), (Vec3{0, 7, 0}));
  const Transform& lado = Celda(1, 1).Lado->transform();
  EXPECT_EQ(lado.localScale, (Vec3{6.5f, 1, 1}));
  EXPECT_EQ(lado.localPosition, (Vec3{3.5f, 0, 0}));
  const Transform& cara = Celda(1, 1).Completo->transform();
  EXPECT_EQ(cara.localScale, (Vec3{6.5f, 6.5f, 1}));
  EXPECT_EQ(cara.localPosition, (Vec3{3.5f, 3.5f, 0}));
}

TEST_F(TableroTest, StartsIdleAndRefusesLinesUntilAMatchStarts) {
  EXPECT_FALSE(tablero->GamePlayPause);  // constructed
  EXPECT_TRUE(tablero->TurnoBloqueado);
  Construir(3, 2, /*empezar=*/false);
  EXPECT_TRUE(tablero->GamePlayPause);
  EXPECT_TRUE(tablero->TurnoBloqueado);
  EXPECT_EQ(eje->childCount(), 9u);

  Lado(0, 0);
  EXPECT_FALSE(Celda(0, 0).EstaLadoActivo());
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS"}));
  EXPECT_EQ(tablero->Turno(), 0);
}

TEST_F(TableroTest, SendsMaxFpsOnEveryRequestAndTheTurnAndDisplayMessagesOnlyForAcceptedLines) {
  Construir(3);
  Lado(0, 0);
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS", "CambioTurno"}));

  journal.clear();
  // Pausing makes the board refuse a line that would be valid otherwise. Continuing lifts that,
  // because this match was never locked by its end.
  tablero->OnClickGamePlayPause();
  Arriba(0, 0);
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS"}));
  EXPECT_FALSE(Celda(0, 0).EstaArribaActivo());
  tablero->OnClickGamePlayContinue();

  // With A00 and L01 drawn, box (0, 0) has three sides and lacks Arriba (1, 0). Four boxes exist
  // on 3 x 3 dots, so closing this one refreshes the display without ending the match.
  Jugar("A00 L01");
  journal.clear();
  Arriba(1, 0);  // closes box (0, 0), not the last one
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS", "CambioTurno", "ActualizarInterfazJuego"}));

  journal.clear();
  tablero->ReiniciarTablero();
  EXPECT_EQ(Mensajes(), (Journal{"ActualizarInterfazJuego"}));
}

TEST_F(TableroTest, ALineThatClosesNothingPassesTheTurnRoundTheSeats) {
  struct Case {
    int seats;
    std::vector<int> turns;  // Turno after each of four lines
  };
  for (const Case& c : std::vector<Case>{{2, {1, 0, 1, 0}}, {3, {1, 2, 0, 1}}, {4, {1, 2, 3, 0}}}) {
    SCOPED_TRACE(c.seats);
    tablero->FijarLimiteJugadores(c.seats);
    Construir(4, c.seats);
    tablero->FijarTurno(0);
    const std::vector<std::pair<int, int>> lines{{0, 0}, {1, 0}, {2, 0}, {0, 3}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int seat = tablero->Turno();
      Lado(lines[k].first, lines[k].second);
      EXPECT_EQ(Celda(lines[k].first, lines[k].second).Datos().LadoEstaCompleto,
                tablero->VisualJugadorSeleccionada[seat]);
      EXPECT_EQ(tablero->Turno(), c.turns[k]);
      EXPECT_EQ(tablero->ContCombo(), 0);
    }
    EXPECT_EQ(Mensajes(), (Journal{"MaxFPS", "CambioTurno", "MaxFPS", "CambioTurno", "MaxFPS", "CambioTurno", "MaxFPS",
                                   "CambioTurno"}));
    EXPECT_EQ(Puntajes(), std::vector<int>(c.seats, 0));
  }
}

TEST_F(TableroTest, ClosedBoxesScoreForTheSeatWhichKeepsTheTurnAndRunsCountAsCombos) {
  // Setups on 3 x 3 dots: "siete" leaves A00, L02, A20, L12, A21 undrawn, so A00,
  // L02 and A20 each close one box; "dos" leaves A10 as the shared side of two
  // boxes with three sides each.
  const std::string siete = "L00 L01 L10 L11 A10 A01 A11";
  const std::string dos = "L00 L01 A00 L10 L11 A20";
  struct Case {
    std::string name, setup, moves;
    std::vector<int> puntos;
    int combo, mejor, turno;
    std::array<std::int32_t, 4> rachas;  // each seat's best run
  };
  for (const Case& c : std::vector<Case>{
           {"seat 0 runs two boxes", siete, "T0 A00 L02", {2, 0}, 2, 2, 0, {2, 0}},
           {"seat 1 runs three boxes, which is no best run of seat 0",
            siete,
            "T1 A00 L02 A20",
            {0, 3},
            3,
            0,
            1,
            {0, 3}},
           {"a line closing nothing ends the run", siete, "T0 A00 L02 L12 A20", {2, 1}, 1, 2, 1, {2, 1}},
           {"one line closes two boxes", dos, "T0 A10", {2, 0}, 2, 2, 0, {2, 0}},
       }) {
    SCOPED_TRACE(c.name);
    Construir(3);
    tablero->FijarTurno(0);
    Jugar(c.setup);
    EXPECT_EQ(Puntajes(), (std::vector<int>{0, 0}));
    Jugar(c.moves);
    EXPECT_EQ(Puntajes(), c.puntos);
    EXPECT_EQ(tablero->ContCombo(), c.combo);
    EXPECT_EQ(tablero->MejorCombo, c.mejor);
    EXPECT_EQ(tablero->MejorRachaJugador, c.rachas);
    EXPECT_EQ(tablero->Turno(), c.turno);
    EXPECT_FALSE(tablero->GamePlayPause);  // boxes are left
  }
}

TEST_F(TableroTest, ABoxShowsTheSkinOfTheSeatThatClosedIt) {
  Construir(3);
  tablero->VisualJugadorSeleccionada = {"3", "2"};
  Jugar("L00 A00 L01");
  // Scoring again where nothing new is closed scores nothing and passes the turn.
  EXPECT_EQ(tablero->VerificarTablero({0, 0}), 0);
  EXPECT_EQ(tablero->Turno(), 0);
  Arriba(1, 0);  // seat 0, skin "3"
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), "3");
  EXPECT_EQ(Encendidos(Celda(0, 0).VisualCompleto), (std::vector<std::string>{"3"}));
  EXPECT_EQ(Encendidos(Celda(1, 0).VisualArriba), (std::vector<std::string>{"3"}));
  EXPECT_EQ(Encendidos(Celda(0, 0).VisualArriba), (std::vector<std::string>{"2"}));
}

TEST_F(TableroTest, TheLastBoxDecidesTheWinnerAndReportsItTwoSecondsLater) {
  struct Case {
    int n, seats;
    std::vector<int> owners;
    std::string ganador;
    float efectividad;
  };
  // A shared top score gives "-1", even when other seats have less, as in the last case with 3, 3,
  // 1 and 2 boxes. With two seats, Efectividad is seat 0's share of the boxes, 6 of 9 in the
  // second case. With three or four seats it is 0.
  for (const Case& c : std::vector<Case>{
           {3, 2, {0, 1, 1, 0}, "-1", 0.5f},
           {4, 2, {0, 0, 0, 1, 0, 0, 1, 0, 1}, "0", 6.f / 9},
           {4, 2, {1, 1, 0, 1, 1, 0, 1, 0, 1}, "1", 3.f / 9},
           {4, 3, {0, 1, 2, 0, 1, 2, 0, 1, 2}, "-1", 0},
           {4, 3, {0, 0, 0, 0, 1, 1, 1, 2, 2}, "0", 0},
           {4, 3, {2, 2, 2, 2, 1, 1, 1, 0, 0}, "2", 0},
           {4, 4, {0, 0, 1, 1, 2, 2, 3, 3, 3}, "3", 0},
           {4, 4, {0, 0, 0, 1, 1, 1, 2, 3, 3}, "-1", 0},
       }) {
    SCOPED_TRACE(c.ganador + " of " + std::to_string(c.seats) + " seats");
    juego->finales.clear();
    Construir(c.n, c.seats);
    CerrarCajas(c.owners);
    // The lines are drawn without running a frame, so this is the moment the match ended and the
    // start of the two-second delay.
    const double fin = engine.clock().Now();
    EXPECT_TRUE(tablero->GamePlayPause);
    EXPECT_TRUE(tablero->TurnoBloqueado);
    EXPECT_EQ(tablero->GanadorId, c.ganador);
    EXPECT_FLOAT_EQ(tablero->Efectividad, c.efectividad);
    EXPECT_EQ(capture.Count(" Fin de juego !!"), 1);
    capture.Clear();

    // The checks at 1.9 s and 2.1 s enclose the delay. The report can go out only on a frame, so
    // its time may be late by up to a sixtieth of a second. The further 3 s show that it is not
    // repeated.
    engine.Advance(1.9);
    EXPECT_TRUE(juego->finales.empty());
    engine.Advance(0.2);
    ASSERT_EQ(juego->finales.size(), 1u);
    EXPECT_EQ(juego->finales[0].ganador, c.ganador);
    EXPECT_NEAR(juego->finales[0].tiempo - fin, 2, 1.0 / 60 + 1e-6);
    engine.Advance(3);
    EXPECT_EQ(juego->finales.size(), 1u);
  }
}

TEST_F(TableroTest, AFinishedMatchRefusesLinesAndContinueDoesNotUnlockIt) {
  Construir(2);
  Jugar("L00 A00 L01 A10");  // seat 1 closes the only box
  EXPECT_EQ(tablero->GanadorId, "1");
  tablero->OnClickGamePlayContinue();
  EXPECT_FALSE(tablero->GamePlayPause);
  EXPECT_TRUE(tablero->TurnoBloqueado);
  journal.clear();
  Lado(0, 0);  // already drawn, but refused before the view is asked
  Arriba(0, 0);
  EXPECT_EQ(Mensajes(), (Journal{"MaxFPS", "MaxFPS"}));
  EXPECT_EQ(Celda(0, 0).Datos().LadoEstaCompleto, "0");
  EXPECT_EQ(Puntajes(), (std::vector<int>{0, 1}));
}

TEST_F(TableroTest, RestartingKeepsTheTurnClearsTheMatchAndStillDeliversThePendingReport) {
  Construir(2);
  Jugar("L00 A00 L01 A10");  // seat 1 closes the last box
  engine.Advance(1);
  tablero->FijarMarcador(tablero->PuntosJugador(), tablero->Turno(), 5);
  tablero->MejorCombo = 4;
  tablero->MejorRachaJugador = {4, 2, 0, 0};
  tablero->Cuadros = 3;
  tablero->ReiniciarTablero(3, 3);
  EXPECT_EQ(tablero->Turno(), 1);
  EXPECT_FALSE(tablero->GamePlayPause);
  EXPECT_FALSE(tablero->TurnoBloqueado);
  EXPECT_EQ(Puntajes(), (std::vector<int>{0, 0}));
  EXPECT_EQ(tablero->ContCombo(), 0);
  EXPECT_EQ(tablero->MejorCombo, 0);
  EXPECT_EQ(tablero->MejorRachaJugador, (std::array<std::int32_t, 4>{}));
  EXPECT_EQ(tablero->Cuadros, 0);
  EXPECT_FLOAT_EQ(tablero->InicioPartida, float(engine.time()));
  EXPECT_EQ(tablero->Modelo().x(), 3);
  engine.Step();
  EXPECT_EQ(eje->childCount(), 9u);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(tablero->Modelo().DuenioCaja(i, j), "no");

  engine.Advance(1.1);
  ASSERT_EQ(juego->finales.size(), 1u);
  EXPECT_EQ(juego->finales[0].ganador, "1");
  Lado(0, 0);  // the new match is playable by seat 1
  EXPECT_EQ(Celda(0, 0).Datos().LadoEstaCompleto, "1");
}

// The restart builds a grid before the first frame, and the board's own start then builds another.
// The first set has to be gone, leaving 9 cells and not 18. The component count also searches
// below the direct children.
TEST_F(TableroTest, ARebuildBeforeTheBoardStartsLeavesNoStrayCells) {
  tablero->ReiniciarTablero();
  engine.Step();  // the board starts and builds its idle grid
  engine.Step();
  EXPECT_EQ(eje->childCount(), 9u);
  EXPECT_EQ(eje->GetComponentsInChildren<Punto>().size(), 9u);
}

TEST_F(TableroTest, FijarTableroOnlySetsTheSizeOfTheNextRebuild) {
  Construir(3);
  // The new size is only stored. The running match keeps its 9 cells and stays unlocked until a
  // restart without arguments picks up 5 x 5.
  tablero->FijarTablero(5, 5);
  engine.Step();
  EXPECT_EQ(eje->childCount(), 9u);
  EXPECT_FALSE(tablero->TurnoBloqueado);
  tablero->ReiniciarTablero();
  engine.Step();
  EXPECT_EQ(eje->childCount(), 25u);
}

TEST_F(TableroTest, ATurnLeftOverFromALargerMatchStartsWithSeatZero) {
  Construir(2, 4);
  tablero->FijarTurno(3);
  Jugar("T3 L00 T3 A00 T3 L01 T3 A10");
  EXPECT_EQ(tablero->GanadorId, "3");
  tablero->FijarLimiteJugadores(2);
  tablero->ReiniciarTablero();
  EXPECT_EQ(tablero->Turno(), 0);
  Lado(0, 0);
  EXPECT_EQ(tablero->Turno(), 1);
}

TEST_F(TableroTest, WithoutAnOwnerOrWithOneSeatTheMatchEndsLockedAndNobodyIsTold) {
  scene().Destroy(*juego);
  juego = nullptr;
  Construir(2);
  EXPECT_EQ(tablero->Juego(), nullptr);
  Jugar("L00 A00 L01 A10");
  EXPECT_TRUE(tablero->GamePlayPause && tablero->TurnoBloqueado);
  EXPECT_EQ(tablero->GanadorId, "1");
  engine.Advance(3);  // the report is due with nobody to tell

  tablero->FijarLimiteJugadores(1);
  tablero->GanadorId.clear();
  tablero->ReiniciarTablero();
  Jugar("L00 A00 L01 A10");  // every line is seat 0's
  EXPECT_EQ(tablero->PuntosJugador()[0], 1);
  EXPECT_TRUE(tablero->GamePlayPause && tablero->TurnoBloqueado);
  EXPECT_EQ(tablero->GanadorId, "");
  EXPECT_FALSE(tablero->IsInvoking("FinDeJuegoConDemora"));
}

TEST_F(TableroTest, PresetLevelBoxesBecomeNeutralAndBelongToNobody) {
  Construir(3);
  tablero->FijarTurno(0);
  // The level draws box (0, 0) whole and three sides of box (1, 0), as the level table does.
  Celda(0, 0).LadoCompleto("5000");
  Celda(0, 1).LadoCompleto("5000");
  Celda(0, 0).ArribaCompleto("5000");
  Celda(1, 0).ArribaCompleto("5000");
  Celda(1, 0).LadoCompleto("5000");
  Celda(1, 1).LadoCompleto("5000");
  journal.clear();
  tablero->VerificarTodoTableroNivel();
  EXPECT_TRUE(capture.Contains("verifico tablero nivel"));
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), "5000");
  EXPECT_EQ(Encendidos(Celda(0, 0).VisualCompleto), (std::vector<std::string>{"5000"}));
  EXPECT_EQ(Celda(1, 0).EstaPuntoCompleto(), "no");
  EXPECT_TRUE(journal.empty());  // no message, no effect
  EXPECT_EQ(tablero->Turno(), 0);
  EXPECT_EQ(Puntajes(), (std::vector<int>{0, 0}));

  Arriba(2, 0);  // the fourth side of box (1, 0), next to the neutral box
  EXPECT_EQ(Puntajes(), (std::vector<int>{1, 0}));
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), "5000");
  // Play out: the neutral box counts as owned but for nobody.
  Jugar("L02 A01 L12 A21 A11");  // seat 0's A11 closes the last two boxes
  EXPECT_EQ(Puntajes(), (std::vector<int>{3, 0}));
  EXPECT_EQ(tablero->GanadorId, "0");
  EXPECT_FLOAT_EQ(tablero->Efectividad, 1.f);
}

// The record of a match: each accepted line with the seat that drew it, the
// preset lines left out, a rebuild clearing it; and the match made ready for
// a review from it.
TEST_F(TableroTest, RecordsTheAcceptedLinesWithTheirSeatsForAReview) {
  Construir(3);
  tablero->FijarTurno(1);
  Celda(1, 1).LadoCompleto("5000");  // a preset line of a level: not a move
  // Seat 1 first; seat 0's A10 closes box (0, 0) and keeps the turn for A11.
  Jugar("L00 A00 L01 A10 A11");
  tablero->OnClickGamePlayPause();
  Lado(0, 2);  // refused while paused
  tablero->OnClickGamePlayContinue();
  const std::vector<JugadaRegistrada> esperadas{{1, {0, 0, Raya::LADO}},
                                                {0, {0, 0, Raya::ARRIBA}},
                                                {1, {0, 1, Raya::LADO}},
                                                {0, {1, 0, Raya::ARRIBA}},
                                                {0, {1, 1, Raya::ARRIBA}}};
  EXPECT_EQ(tablero->Registro.Jugadas(), esperadas);

  const auto partida = tablero->Registro.ParaRevisar(tablero->Modelo());
  ASSERT_TRUE(partida.has_value());
  EXPECT_EQ(partida->primerAsiento, 1);
  ASSERT_EQ(partida->lineas.size(), esperadas.size());
  CoachBoard b = partida->inicio;
  // The review starts from the preset line alone.
  EXPECT_EQ(b.UndrawnCount(), b.LineCount() - 1);
  EXPECT_TRUE(b.Drawn(b.FromJugada({1, 1, Raya::LADO})));
  for (std::size_t k = 0; k < esperadas.size(); ++k) {
    EXPECT_EQ(b.ToJugada(partida->lineas[k]), esperadas[k].jugada) << k;
    b.Draw(partida->lineas[k]);
  }

  // A record that does not fit the board, or of more seats, is not reviewed.
  RegistroPartida ajeno = tablero->Registro;
  ajeno.Anotar(0, {0, 2, Raya::LADO});  // never drawn
  EXPECT_FALSE(ajeno.ParaRevisar(tablero->Modelo()).has_value());
  RegistroPartida repetido = tablero->Registro;
  repetido.Anotar(1, {0, 0, Raya::LADO});
  EXPECT_FALSE(repetido.ParaRevisar(tablero->Modelo()).has_value());
  // A seat 2 on a board of two seats: the record fits the lines but not the seats.
  RegistroPartida deMasAsientos = tablero->Registro;
  Lado(0, 2);
  deMasAsientos.Anotar(2, {0, 2, Raya::LADO});
  EXPECT_TRUE(tablero->Registro.ParaRevisar(tablero->Modelo()).has_value());
  EXPECT_FALSE(deMasAsientos.ParaRevisar(tablero->Modelo()).has_value());

  tablero->ReiniciarTablero();
  EXPECT_TRUE(tablero->Registro.Vacio());
  EXPECT_FALSE(tablero->Registro.ParaRevisar(tablero->Modelo()).has_value());
}

TEST_F(TableroTest, ACellOffTheGridFailsWithAnIndexErrorAndChangesNothing) {
  Construir(3);
  EXPECT_THROW(Lado(3, 0), std::out_of_range);
  EXPECT_THROW(Arriba(0, -1), std::out_of_range);
  EXPECT_THROW(tablero->ToqueLado({NAN, 0}), std::out_of_range);
  capture.Clear();
  juegoObjeto->SendMessage("ToqueArriba", Vec2{7, 1});
  EXPECT_EQ(capture.Count("Exception in Tablero.ToqueArriba"), 1);
  EXPECT_EQ(tablero->Turno(), 0);
  EXPECT_FALSE(tablero->TurnoBloqueado);
  Lado(0, 0);
  EXPECT_EQ(tablero->Turno(), 1);
}

// A line the model refuses is no move: the drawn line keeps its owner, the
// turn stays, nothing is recorded and only "MaxFPS" goes out.
TEST_F(TableroTest, ALineDrawnAlreadyOrNotOnTheBoardChangesNothing) {
  struct Caso {
    std::string nombre;
    int i, j;
    Raya raya;
  };
  for (const Caso& c : std::vector<Caso>{{"drawn Lado", 0, 0, Raya::LADO},
                                         {"drawn Arriba", 1, 0, Raya::ARRIBA},
                                         {"Lado of the last column", 2, 1, Raya::LADO},
                                         {"Arriba of the last row", 1, 2, Raya::ARRIBA}}) {
    SCOPED_TRACE(c.nombre);
    Construir(3);
    Jugar("L00 A10");  // seat 0, then seat 1
    const std::string cadena = tablero->Modelo().CadenaMinima();
    journal.clear();
    capture.Clear();
    c.raya == Raya::LADO ? Lado(c.i, c.j) : Arriba(c.i, c.j);
    EXPECT_EQ(Mensajes(), (Journal{"MaxFPS"}));
    EXPECT_EQ(capture.Count("Tablero: line refused"), 1);
    EXPECT_EQ(tablero->Modelo().CadenaMinima(), cadena);
    EXPECT_EQ(tablero->Turno(), 0);
    EXPECT_EQ(tablero->Registro.Jugadas().size(), 2u);
    EXPECT_EQ(Encendidos(Celda(0, 0).VisualLado), (std::vector<std::string>{"0"}));
  }
}

TEST_F(TableroTest, AMatchPlayedByTouchesEndsWithTheRightWinner) {
  Construir(2);
  Tocar(0, 0, Raya::LADO);    // seat 0
  Tocar(0, 0, Raya::ARRIBA);  // seat 1
  Tocar(0, 1, Raya::LADO);    // seat 0
  EXPECT_EQ(tablero->Turno(), 1);
  Tocar(1, 0, Raya::ARRIBA);  // seat 1 closes the box
  EXPECT_EQ(Celda(0, 0).Datos().LadoEstaCompleto, "0");
  EXPECT_EQ(Celda(0, 0).Datos().ArribaEstaCompleto, "1");
  EXPECT_EQ(Celda(1, 0).Datos().ArribaEstaCompleto, "1");
  EXPECT_EQ(Celda(0, 0).EstaPuntoCompleto(), "1");
  EXPECT_EQ(Puntajes(), (std::vector<int>{0, 1}));
  EXPECT_EQ(tablero->GanadorId, "1");
  EXPECT_FLOAT_EQ(tablero->Efectividad, 0.f);
  engine.Advance(2.05);
  ASSERT_EQ(juego->finales.size(), 1u);
  EXPECT_EQ(juego->finales[0].ganador, "1");
}

}  // namespace
}  // namespace puntos::testing
