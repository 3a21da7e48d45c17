#include "board/ModeloTablero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board/CoachBoard.h"
#include "board/CompactBoard.h"
#include "board/PuntoDatos.h"

namespace puntos {
namespace {

using LineaM = ModeloTablero::Linea;

struct TrazoModelo {
  int i, j;
  LineaM l;
};

// Every line of the board, in grid order.
std::vector<TrazoModelo> LineasDelModelo(const ModeloTablero& m) {
  std::vector<TrazoModelo> out;
  for (int i = 0; i < m.x(); ++i)
    for (int j = 0; j < m.y(); ++j)
      for (LineaM l : {LineaM::Lado, LineaM::Arriba})
        if (m.Existe(i, j, l)) out.push_back({i, j, l});
  return out;
}

std::string SkinDelTurno(const ModeloTablero& m) { return std::to_string(m.Turno()); }

TEST(ModeloTablero, LinesScoreBoxesForTheSeatInTurn) {
  // 3 x 3 dots, 2 x 2 boxes. Seat 0 draws, seat 1 draws, ...; the table lists
  // each line, the boxes it closes and the seat in turn afterwards.
  struct Paso {
    TrazoModelo t;
    std::vector<Caja> cerradas;
    int turnoDespues;
  };
  ModeloTablero m(3, 3);
  const std::vector<Paso> pasos{
      {{0, 0, LineaM::Lado}, {}, 1},
      {{0, 0, LineaM::Arriba}, {}, 0},
      {{1, 0, LineaM::Arriba}, {}, 1},
      {{0, 1, LineaM::Lado}, {{0, 0}}, 1},  // seat 1 closes (0, 0), keeps the turn
      {{1, 1, LineaM::Lado}, {}, 0},
      {{1, 0, LineaM::Lado}, {}, 1},
      {{2, 0, LineaM::Arriba}, {{1, 0}}, 1},
      {{0, 1, LineaM::Arriba}, {}, 0},
      {{0, 2, LineaM::Lado}, {}, 1},
      {{2, 1, LineaM::Arriba}, {}, 0},
      {{1, 2, LineaM::Lado}, {}, 1},                  // both boxes of row 1 need (1, 1) Arriba
      {{1, 1, LineaM::Arriba}, {{1, 1}, {0, 1}}, 1},  // one line, two boxes
  };
  for (const Paso& p : pasos) {
    const int asiento = m.Turno();
    const std::string skin = "skin" + std::to_string(asiento);
    EXPECT_EQ(m.Trazar(p.t.i, p.t.j, p.t.l, skin), p.cerradas) << p.t.i << "," << p.t.j;
    EXPECT_EQ(m.DuenioLinea(p.t.i, p.t.j, p.t.l), skin);
    for (const Caja& c : p.cerradas) EXPECT_EQ(m.DuenioCaja(c.i, c.j), skin);
    EXPECT_EQ(m.Turno(), p.turnoDespues);
  }
  EXPECT_EQ(m.Puntos(0), 0);
  EXPECT_EQ(m.Puntos(1), 4);
  EXPECT_EQ(m.Combo(), 2);  // the run of the last line only: seat 1 drew a line between its boxes
  EXPECT_TRUE(m.Terminado());
  EXPECT_EQ(m.LineasLibres(), 0);
}

TEST(ModeloTablero, TheTurnGoesRoundEverySeat) {
  ModeloTablero m(4, 4, 3);
  std::vector<int> turnos;
  for (const TrazoModelo& t : {TrazoModelo{0, 0, LineaM::Lado}, TrazoModelo{2, 2, LineaM::Lado},
                               TrazoModelo{0, 3, LineaM::Lado}, TrazoModelo{3, 0, LineaM::Arriba}}) {
    m.Trazar(t.i, t.j, t.l, SkinDelTurno(m));
    turnos.push_back(m.Turno());
  }
  EXPECT_EQ(turnos, (std::vector<int>{1, 2, 0, 1}));
  m.FijarTurno(2);
  EXPECT_EQ(m.Turno(), 2);
  EXPECT_THROW(m.FijarTurno(3), std::out_of_range);
  EXPECT_THROW(m.Puntos(3), std::out_of_range);
}

// Fewer seats drop the boxes of the seats that leave; the seat in turn, if it
// leaves, hands the turn to seat 0 with no run.
TEST(ModeloTablero, ChangingTheSeatsKeepsTurnAndScoresWithinTheMatch) {
  struct Caso {
    int turno, asientos;
    std::array<int, 4> marcador;
    int turnoDespues, comboDespues;
  };
  for (const Caso& c : std::vector<Caso>{{3, 2, {2, 1, 0, 0}, 0, 0},
                                         {1, 2, {2, 1, 0, 0}, 1, 2},
                                         {1, 3, {2, 1, 4, 0}, 1, 2},
                                         {3, 1, {2, 0, 0, 0}, 0, 0}}) {
    ModeloTablero m(3, 3, 4);
    m.FijarMarcador({2, 1, 4, 3}, c.turno, 2);
    m.FijarAsientos(c.asientos);
    EXPECT_EQ(m.Asientos(), c.asientos);
    EXPECT_EQ(m.Marcador(), c.marcador) << c.turno << " " << c.asientos;
    EXPECT_EQ(m.Turno(), c.turnoDespues);
    EXPECT_EQ(m.Combo(), c.comboDespues);
  }
  ModeloTablero m(3, 3);
  const ModeloTablero antes = m;
  EXPECT_THROW(m.FijarAsientos(0), std::invalid_argument);
  EXPECT_THROW(m.FijarAsientos(5), std::invalid_argument);
  EXPECT_EQ(m, antes);
}

// A saved or remote match states turn, scores and run; a statement the match
// cannot hold changes nothing, and the seats outside it score nothing.
TEST(ModeloTablero, TheScoreOfASavedMatchIsTakenAsStatedOrRefusedWhole) {
  ModeloTablero m(4, 4, 3);
  m.FijarMarcador({3, 0, 5, 9}, 2, 1);
  EXPECT_EQ(m.Marcador(), (std::array<int, 4>{3, 0, 5, 0}));
  EXPECT_EQ(m.Turno(), 2);
  EXPECT_EQ(m.Combo(), 1);
  // The run goes on from the stated one.
  m.Trazar(0, 0, LineaM::Lado, "2");
  EXPECT_EQ(m.Combo(), 0);
  EXPECT_EQ(m.Turno(), 0);

  const ModeloTablero antes = m;
  EXPECT_THROW(m.FijarMarcador({1, 1, 1, 0}, 3, 0), std::out_of_range);
  EXPECT_THROW(m.FijarMarcador({1, 1, 1, 0}, -1, 0), std::out_of_range);
  EXPECT_THROW(m.FijarMarcador({1, -1, 1, 0}, 0, 0), std::invalid_argument);
  EXPECT_THROW(m.FijarMarcador({1, 1, 1, 0}, 0, -2), std::invalid_argument);
  EXPECT_EQ(m, antes);
}

// A line written as a record's text (a restored or remote board) is scored for
// the seat in turn as a line drawn by Trazar would be.
TEST(ModeloTablero, ScoringALineWrittenAsTextClosesItsBoxesOnce) {
  ModeloTablero m(3, 3);
  for (auto [i, j, p] : {std::tuple{0, 0, ModeloTablero::Parte::Lado}, std::tuple{0, 1, ModeloTablero::Parte::Lado},
                         std::tuple{0, 0, ModeloTablero::Parte::Arriba}, std::tuple{1, 0, ModeloTablero::Parte::Arriba},
                         std::tuple{1, 1, ModeloTablero::Parte::Lado}, std::tuple{2, 0, ModeloTablero::Parte::Arriba}})
    m.FijarTexto(i, j, p, "0");
  m.FijarTurno(1);
  m.FijarTexto(1, 0, ModeloTablero::Parte::Lado, "1");
  // The candidates are the boxes beside either line of cell (1, 0): (1, 0) and
  // (0, 0), both with four sides and no owner.
  EXPECT_EQ(m.Puntuar(1, 0, "1"), (std::vector<Caja>{{1, 0}, {0, 0}}));
  EXPECT_EQ(m.Puntos(1), 2);
  EXPECT_EQ(m.Turno(), 1);
  EXPECT_EQ(m.Combo(), 2);
  // Nothing left to close there: the turn passes.
  EXPECT_TRUE(m.Puntuar(1, 0, "1").empty());
  EXPECT_EQ(m.Turno(), 0);
  EXPECT_EQ(m.Puntos(1), 2);

  const ModeloTablero antes = m;
  EXPECT_THROW(m.Puntuar(3, 0, "0"), std::out_of_range);
  EXPECT_THROW(m.Puntuar(0, 0, "no"), std::invalid_argument);
  EXPECT_EQ(m, antes);
}

TEST(ModeloTablero, RefusesBadLinesAndOwnersChangingNothing) {
  ModeloTablero m(3, 3);
  m.Trazar(0, 0, LineaM::Lado, "0");
  const ModeloTablero antes = m;
  struct Caso {
    TrazoModelo t;
    std::string duenio;
  };
  for (const Caso& c : std::vector<Caso>{{{0, 0, LineaM::Lado}, "1"},    // drawn
                                         {{2, 0, LineaM::Lado}, "1"},    // last column has no Lado
                                         {{0, 2, LineaM::Arriba}, "1"},  // last row has no Arriba
                                         {{-1, 0, LineaM::Lado}, "1"},
                                         {{0, 3, LineaM::Lado}, "1"},
                                         {{1, 1, LineaM::Lado}, "no"},
                                         {{1, 1, LineaM::Lado}, ""},
                                         {{1, 1, LineaM::Lado}, "a,b"},
                                         {{1, 1, LineaM::Lado}, "a|b"}}) {
    EXPECT_THROW(m.Trazar(c.t.i, c.t.j, c.t.l, c.duenio), std::invalid_argument) << c.t.i << "," << c.t.j;
    EXPECT_EQ(m, antes);
  }
  EXPECT_THROW(m.Preasignar(0, 0, LineaM::Lado), std::invalid_argument);
  EXPECT_THROW(m.DuenioCaja(3, 0), std::out_of_range);
  EXPECT_THROW(ModeloTablero(-1, 3), std::invalid_argument);
  EXPECT_THROW(ModeloTablero(3, 3, 5), std::invalid_argument);
  EXPECT_THROW(ModeloTablero(3, 3, 0), std::invalid_argument);
}

TEST(ModeloTablero, PresetLinesAndTheirBoxesBelongToNoSeat) {
  ModeloTablero m(3, 3);
  for (const TrazoModelo& t : {TrazoModelo{0, 0, LineaM::Lado}, TrazoModelo{0, 1, LineaM::Lado},
                               TrazoModelo{0, 0, LineaM::Arriba}, TrazoModelo{1, 0, LineaM::Arriba}})
    m.Preasignar(t.i, t.j, t.l);
  EXPECT_EQ(m.Turno(), 0);
  EXPECT_EQ(m.DuenioLinea(0, 1, LineaM::Lado), "5000");
  EXPECT_EQ(m.CerrarCajasNeutrales(), (std::vector<Caja>{{0, 0}}));
  EXPECT_EQ(m.DuenioCaja(0, 0), "5000");
  EXPECT_EQ(m.Puntos(0) + m.Puntos(1), 0);
  EXPECT_TRUE(m.CerrarCajasNeutrales().empty());
}

// The model scores like the records' own box test, on random matches of every size.
TEST(ModeloTablero, ScoresLikeTheRecordsOnRandomMatches) {
  std::mt19937 rng(24);
  for (int partida = 0; partida < 40; ++partida) {
    const int x = 2 + partida % 5, y = 2 + (partida / 5) % 4;
    ModeloTablero m(x, y, 2 + partida % 3);
    MatrizPuntos registros(x, y);
    std::vector<TrazoModelo> lineas = LineasDelModelo(m);
    std::shuffle(lineas.begin(), lineas.end(), rng);
    for (const TrazoModelo& t : lineas) {
      const std::string skin = SkinDelTurno(m);
      auto& texto =
          t.l == LineaM::Lado ? registros.at(t.i, t.j).LadoEstaCompleto : registros.at(t.i, t.j).ArribaEstaCompleto;
      texto = skin;
      const std::vector<Caja> esperadas = PuntoDatos::CajasCerradas(t.i, t.j, registros, x, y);
      for (const Caja& c : esperadas) registros.at(c.i, c.j).PuntoEstaCompleto = skin;
      ASSERT_EQ(m.Trazar(t.i, t.j, t.l, skin), esperadas);
      ASSERT_EQ(m.Terminado(), PuntoDatos::VerificarFinDeJuego(registros, x, y));
    }
    EXPECT_EQ(m.CadenaMinima(), PuntoDatos::TransformarPuntosTableroLogicoAMinimo(registros));
    int total = 0;
    for (int s = 0; s < m.Asientos(); ++s) total += m.Puntos(s);
    EXPECT_EQ(total, (x - 1) * (y - 1));
  }
}

// Boards of every kind: empty, a challenge's preset, a match under way, finished.
std::vector<ModeloTablero> TablerosDeCadaTipo() {
  std::vector<ModeloTablero> out;
  out.emplace_back(4, 4);
  ModeloTablero desafio(4, 4);
  for (const TrazoModelo& t :
       {TrazoModelo{0, 0, LineaM::Lado}, TrazoModelo{0, 1, LineaM::Lado}, TrazoModelo{0, 0, LineaM::Arriba},
        TrazoModelo{1, 0, LineaM::Arriba}, TrazoModelo{2, 3, LineaM::Lado}})
    desafio.Preasignar(t.i, t.j, t.l);
  desafio.CerrarCajasNeutrales();
  out.push_back(desafio);
  ModeloTablero enJuego = desafio;
  for (const TrazoModelo& t :
       {TrazoModelo{1, 1, LineaM::Lado}, TrazoModelo{2, 0, LineaM::Arriba}, TrazoModelo{1, 0, LineaM::Lado}})
    enJuego.Trazar(t.i, t.j, t.l, SkinDelTurno(enJuego) == "0" ? "12" : "3");
  out.push_back(enJuego);
  ModeloTablero fin(3, 4);
  for (const TrazoModelo& t : LineasDelModelo(fin)) fin.Trazar(t.i, t.j, t.l, SkinDelTurno(fin) == "0" ? "12" : "3");
  out.push_back(fin);
  return out;
}

TEST(ModeloTablero, RoundTripsTheRecordsAndTheMinimumString) {
  for (const ModeloTablero& m : TablerosDeCadaTipo()) {
    const MatrizPuntos registros = m.Registros();
    const std::string cadena = m.CadenaMinima();
    EXPECT_EQ(cadena, PuntoDatos::TransformarPuntosTableroLogicoAMinimo(registros));
    EXPECT_EQ(ModeloTablero::DesdeRegistros(registros).CadenaMinima(), cadena);

    ModeloTablero leido(m.x(), m.y());
    leido.CargarCadenaMinima(cadena);
    EXPECT_EQ(leido.CadenaMinima(), cadena);
    EXPECT_EQ(leido.Registros().x(), m.x());
    for (int i = 0; i < m.x(); ++i)
      for (int j = 0; j < m.y(); ++j) {
        EXPECT_EQ(leido.DuenioCaja(i, j), m.DuenioCaja(i, j));
        for (LineaM l : {LineaM::Lado, LineaM::Arriba}) EXPECT_EQ(leido.DuenioLinea(i, j, l), m.DuenioLinea(i, j, l));
      }

    // The opponent's and the coach's boards equal those made from the records.
    const CompactBoard deModelo = CompactBoard::FromModelo(m), deRegistros = CompactBoard::FromGrid(registros);
    EXPECT_EQ(deModelo.AvailableMoves(), deRegistros.AvailableMoves());
    for (int i = 0; i < m.x(); ++i)
      for (int j = 0; j < m.y(); ++j) EXPECT_EQ(deModelo.Owned(i, j), deRegistros.Owned(i, j));
    const CoachBoard entrenador = CoachBoard::FromModelo(m), viaCompact = CoachBoard::FromCompact(deRegistros);
    EXPECT_EQ(entrenador.RawKey(), viaCompact.RawKey());
    EXPECT_EQ(entrenador.ClosedCount(), viaCompact.ClosedCount());
  }
}

TEST(ModeloTablero, TheMinimumStringByteForByte) {
  ModeloTablero m(2, 3);
  m.Preasignar(0, 0, LineaM::Lado);
  m.Trazar(0, 1, LineaM::Lado, "7");
  m.Trazar(0, 0, LineaM::Arriba, "9");
  m.Trazar(1, 0, LineaM::Arriba, "7");
  EXPECT_EQ(m.CadenaMinima(), "5000,9,7|7,no,no|no,no,no|no,7,no|no,no,no|no,no,no|");
  // Records from elsewhere keep texts the model never writes, the lines past the
  // last column or row included, and come out unchanged.
  const std::string ajena = "no,no,no|a,b,c|no,no,no|x,y,z|";
  ModeloTablero leido(2, 2);
  leido.CargarCadenaMinima(ajena);
  EXPECT_EQ(leido.CadenaMinima(), ajena);
}

TEST(ModeloTablero, ABadMinimumStringMergesLikeTheRecords) {
  for (const std::string cadena : {"5000,no,no|1,1", "5000,no,no", "1,1,1|2,2,2|3,3,3|4,4,4|extra"}) {
    ModeloTablero m(2, 2);
    m.Trazar(1, 0, LineaM::Arriba, "0");
    MatrizPuntos registros = m.Registros();
    bool lanzoRegistros = false, lanzoModelo = false;
    try {
      PuntoDatos::TransformarPuntosTableroMinimoALogico(cadena, registros);
    } catch (const std::out_of_range&) {
      lanzoRegistros = true;
    }
    try {
      m.CargarCadenaMinima(cadena);
    } catch (const std::out_of_range&) {
      lanzoModelo = true;
    }
    EXPECT_EQ(lanzoModelo, lanzoRegistros) << cadena;
    EXPECT_EQ(m.CadenaMinima(), PuntoDatos::TransformarPuntosTableroLogicoAMinimo(registros)) << cadena;
    EXPECT_EQ(m.Turno(), 1);  // the string carries no turn
  }
}

}  // namespace
}  // namespace puntos
