/*
 * Pins down move listing, scoring and move choice on small boards whose results were worked out by
 * hand. Helpers build a board from lists of drawn lines and owned boxes, and Play runs one
 * strategy with scripted draws, handing back the move, the draws it asked for and its log. The
 * listing tests fix the scan order that the strategy tests rely on, since a drawn index means a
 * place in that order. Later tests compare two readings of the same match and check that bad
 * random sources are refused.
 */
#include "board/AnalisisJugadas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/CompactBoard.h"
#include "board/ModeloTablero.h"
#include "board/PuntoDatos.h"
#include "tests/board/JugadaPrinter.h"
#include "tests/board/Lineas.h"
#include "tests/board/RandomDraws.h"

namespace puntos {
namespace {

using testing::Draw;
using testing::ScriptedSource;

using testing::A;
using testing::L;

// A board with the given lines drawn by seat skin "1" and the given boxes owned by "0".
MatrizPuntos Board(int x, int y, const std::vector<Jugada>& lines, const std::vector<std::pair<int, int>>& owned = {}) {
  MatrizPuntos g(x, y);
  for (const Jugada& m : lines)
    (m.z == Raya::LADO ? g.at(m.x, m.y).LadoEstaCompleto : g.at(m.x, m.y).ArribaEstaCompleto) = "1";
  // Ownership comes from this list alone: a box with four drawn sides stays unowned unless it is
  // named here. The scoring cases with a closed but unowned box depend on that.
  for (auto [i, j] : owned) g.at(i, j).PuntoEstaCompleto = "0";
  return g;
}

// The upper bound is exclusive, so a choice among 12 moves is expected as Range(0, 12, index) with
// index 0 to 11. The fields are filled by position, the first one telling a value draw from a
// range draw.
Draw Range(int min, int max, int index) { return {false, min, max, index, 0}; }
Draw Value(double v) { return {true, 0, 0, 0, v}; }

// 3 x 3 with box (0, 0) missing only its right side Arriba(1, 0).
MatrizPuntos OneBoxToTake() { return Board(3, 3, {L(0, 0), A(0, 0), L(0, 1)}); }

// The order is by first index, then second, with Lado before Arriba in each cell. Lado needs a
// next cell along the first index and Arriba one along the second, so 3 x 3 gives 2 * 3 + 3 * 2 =
// 12 lines and 2 x 3 gives 1 * 3 + 2 * 2 = 7.
TEST(BuscarJugadasDisponibles, ListsTheOpenLinesInScanOrder) {
  struct Case {
    const char* name;
    MatrizPuntos board;
    std::vector<Jugada> expected;
  };
  const std::vector<Case> cases{
      {"empty 3 x 3",
       Board(3, 3, {}),
       {L(0, 0), A(0, 0), L(0, 1), A(0, 1), L(0, 2), L(1, 0), A(1, 0), L(1, 1), A(1, 1), L(1, 2), A(2, 0), A(2, 1)}},
      {"2 x 3, first index shorter", Board(2, 3, {}), {L(0, 0), A(0, 0), L(0, 1), A(0, 1), L(0, 2), A(1, 0), A(1, 1)}},
      {"drawn lines and owned cells offer nothing, even the last column's",
       Board(3, 3, {L(0, 0), A(1, 1)}, {{1, 0}, {2, 0}}),
       {A(0, 0), L(0, 1), A(0, 1), L(0, 2), L(1, 1), L(1, 2), A(2, 1)}},
      {"every line drawn",
       Board(3, 3,
             {L(0, 0), A(0, 0), L(0, 1), A(0, 1), L(0, 2), L(1, 0), A(1, 0), L(1, 1), A(1, 1), L(1, 2), A(2, 0),
              A(2, 1)}),
       {}},
  };
  // The vectors are compared element by element, so a change of order fails as surely as a missing
  // move. It would also change which move a given random index plays.
  for (const Case& c : cases) EXPECT_EQ(AnalisisJugadas::BuscarJugadasDisponibles(c.board), c.expected) << c.name;
}

// The block of cells is cut at the board's edges and keeps the scan order. Around (3, 3) on 4 x 4
// only cells (2, 2), (2, 3), (3, 2) and (3, 3) remain, and the last has no line of its own. The
// centre's own lines are listed too while open, and a centre far outside gives an empty list
// instead of an error.
TEST(BuscarJugadasDisponiblesPotenciales, ListsTheCellsWithinOneStep) {
  struct Case {
    Jugada around;
    MatrizPuntos board;
    std::vector<Jugada> expected;
  };
  const std::vector<Case> cases{
      {L(0, 0), Board(4, 4, {}), {L(0, 0), A(0, 0), L(0, 1), A(0, 1), L(1, 0), A(1, 0), L(1, 1), A(1, 1)}},
      {A(3, 3), Board(4, 4, {}), {L(2, 2), A(2, 2), L(2, 3), A(3, 2)}},
      {L(1, 2),
       Board(4, 4, {}),
       {L(0, 1), A(0, 1), L(0, 2), A(0, 2), L(0, 3), L(1, 1), A(1, 1), L(1, 2), A(1, 2), L(1, 3), L(2, 1), A(2, 1),
        L(2, 2), A(2, 2), L(2, 3)}},
      {A(1, 1),
       Board(3, 3, {L(0, 0)}, {{1, 1}}),
       {A(0, 0), L(0, 1), A(0, 1), L(0, 2), L(1, 0), A(1, 0), L(1, 2), A(2, 0), A(2, 1)}},
      {L(7, 7), Board(4, 4, {}), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnalisisJugadas::BuscarJugadasDisponiblesPotenciales(c.board, c.around), c.expected)
        << ToString(c.around);
}

// A score is the number of closed, unowned boxes the line's tests find, whether or not this line
// closed them. In the depth 1 cases the scores of the replies are added when the move itself
// scored, and subtracted when it did not.
TEST(PuntosJugada, Scores) {
  struct Case {
    const char* name;
    MatrizPuntos board;
    Jugada move;
    int depth;
    int expected;
  };
  // Boxes (0, 0) and (1, 0) both missing only the side they share, Arriba(1, 0).
  const std::vector<Jugada> twoBoxes{L(0, 0), L(0, 1), A(0, 0), L(1, 0), L(1, 1), A(2, 0)};
  // Box (0, 0) closed but, as in a copy under analysis, still unowned.
  const std::vector<Jugada> closedBox{L(0, 0), L(0, 1), A(0, 0), A(1, 0)};
  // In the 2 + 2 case, Arriba(1, 0) closes both boxes for 2; then Arriba(0, 1) finds box (0, 0)
  // below it and Arriba(1, 1) finds box (1, 0), adding 1 each. In the third-side case the move
  // scores 0 and the reply Arriba(1, 0) closes the box, hence -1.
  const std::vector<Case> cases{
      {"closes two boxes", Board(3, 3, twoBoxes), A(1, 0), 0, 2},
      {"closes one box, the other is owned", Board(3, 3, twoBoxes, {{1, 0}}), A(1, 0), 0, 1},
      {"closes nothing", Board(3, 3, twoBoxes), L(1, 2), 0, 0},
      {"a Lado line also tests the box to its left", Board(3, 3, closedBox), L(1, 0), 0, 1},
      {"an Arriba line also tests the box below", Board(3, 3, closedBox), A(0, 1), 0, 1},
      {"an owned closed box never counts", Board(3, 3, closedBox, {{0, 0}}), L(1, 0), 0, 0},
      {"negative depth is depth 0", Board(3, 3, twoBoxes), A(1, 0), -3, 2},
      // 1 for the box, then Lado(1, 0) and Arriba(0, 1) each find it closed again.
      {"a taken box is counted again by the replies", OneBoxToTake(), A(1, 0), 1, 3},
      {"giving nothing while a box is open to the reply", OneBoxToTake(), L(1, 2), 1, -1},
      {"making a third side", Board(3, 3, {L(0, 0), A(0, 0)}), L(0, 1), 1, -1},
      {"neutral", Board(3, 3, {}), L(0, 0), 1, 0},
      {"two boxes and the replies that find them", Board(3, 3, twoBoxes), A(1, 0), 1, 2 + 2},
      {"no reply left", Board(2, 2, {L(0, 0), A(0, 0), L(0, 1)}), A(1, 0), 1, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnalisisJugadas::PuntosJugada(c.board, c.move, c.depth), c.expected) << c.name;
  }
}

TEST(PuntosJugada, LeavesTheBoardAsItWas) {
  const MatrizPuntos g = Board(4, 3, {L(0, 0), A(0, 0), L(0, 1), A(2, 1), L(1, 2)}, {{2, 0}});
  const std::string before = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(g);
  CompactBoard compact = CompactBoard::FromGrid(g);
  // The reply sum is kept beside the move list because it is running state of the compact board:
  // it could drift even if the lines themselves were put back correctly.
  const std::int32_t replySum = compact.ReplySum();
  const std::vector<Jugada> moves = compact.AvailableMoves();
  for (const Jugada& m : moves) {
    AnalisisJugadas::PuntosJugada(g, m, 2);
    // The results are dropped, as only side effects matter here. The same compact board serves
    // each move, so a line left drawn by one scoring would still show in the checks after the
    // loop.
    compact.Score(m, 2);
  }
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(g), before);
  EXPECT_EQ(compact.AvailableMoves(), moves);
  EXPECT_EQ(compact.ReplySum(), replySum);
}

// Dots run from 0 to 2 on this board, so the four moves step just past each end of each index.
TEST(PuntosJugada, RefusesCellsOffTheBoard) {
  for (const Jugada& m : {L(-1, 0), L(3, 0), A(0, 3), A(0, -1)}) {
    EXPECT_THROW(AnalisisJugadas::PuntosJugada(Board(3, 3, {}), m, 1), std::out_of_range) << ToString(m);
  }
}

TEST(CopiaMatrizPuntos, CopiesTheTextsIntoNewRecords) {
  MatrizPuntos g = Board(2, 2, {L(0, 1)}, {{0, 0}});
  g.at(1, 0).ArribaEstaCompleto = "3";
  const MatrizPuntos c = AnalisisJugadas::CopiaMatrizPuntos(g);
  // Records appear by first index, then second, each as Lado, Arriba, box owner, with "no" for an
  // unset text. The "3" set on Arriba(1, 0) is therefore in the third record.
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(c), "no,no,0|1,no,no|no,3,no|no,no,no|");
  // Writing to the source after the copy shows whether the two share records; the copy must still
  // read "no".
  g.at(1, 1).LadoEstaCompleto = "2";
  EXPECT_EQ(c.at(1, 1).LadoEstaCompleto, "no");
}

// One strategy call with scripted draws: the move, the draws asked for and the log.
struct Played {
  Jugada move;
  std::vector<Draw> draws;
  std::vector<std::string> log;
};

// Random has no entry in Dificultad as used here, so the strategies get their own list and are
// called directly, without going through CalculatJugada.
enum class Level { Random, Facil, Normal, Dificil };

// The indices answer range draws and the values answer the draw Facil makes first. The source
// stays shared with this function so that its record of calls can be read after the move. The log
// lines arrive as views and are copied into strings to outlive the callback.
Played Play(Level level, const MatrizPuntos& board, std::vector<int> indices, std::vector<double> values = {}) {
  auto source = std::make_shared<ScriptedSource>(std::move(indices), std::move(values));
  Played out;
  AnalisisJugadas analisis(source, [&](std::string_view line) { out.log.emplace_back(line); });
  switch (level) {
    case Level::Random: out.move = analisis.CalcularJugadaRandom(board); break;
    case Level::Facil: out.move = analisis.CalcularJugadaFacil(board); break;
    case Level::Normal: out.move = analisis.CalcularJugadaNormal(board); break;
    case Level::Dificil: out.move = analisis.CalcularJugadaDificil(board); break;
  }
  out.draws = source->calls;
  return out;
}

// The origin is returned even though its line is drawn or its cell owned, so the move alone does
// not tell a caller that nothing was open.
TEST(Strategies, WithoutAnOpenLineEveryLevelPlaysTheOrigin) {
  const MatrizPuntos full = Board(
      3, 3,
      {L(0, 0), A(0, 0), L(0, 1), A(0, 1), L(0, 2), L(1, 0), A(1, 0), L(1, 1), A(1, 1), L(1, 2), A(2, 0), A(2, 1)},
      {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  // Every cell owned: its open lines are not offered either.
  const MatrizPuntos owned = Board(2, 2, {}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
  for (const MatrizPuntos* board : {&full, &owned}) {
    for (Level level : {Level::Random, Level::Normal, Level::Dificil}) {
      const Played p = Play(level, *board, {});
      EXPECT_EQ(p.move, L(0, 0));
      EXPECT_TRUE(p.draws.empty());
    }
    // Facil draws its value before it finds that there is nothing to play, so one draw is expected
    // even here. The values 0.0 and 1.0 send it down its Random and its Normal branch.
    for (double v : {0.0, 1.0}) {
      const Played p = Play(Level::Facil, *board, {}, {v});
      EXPECT_EQ(p.move, L(0, 0));
      EXPECT_EQ(p.draws, std::vector<Draw>{Value(v)});
    }
  }
}

TEST(Strategies, RandomPicksByIndexInScanOrder) {
  for (auto [index, expected] : std::vector<std::pair<int, Jugada>>{{0, L(0, 0)}, {5, L(1, 0)}, {11, A(2, 1)}}) {
    const Played p = Play(Level::Random, Board(3, 3, {}), {index});
    EXPECT_EQ(p.move, expected) << index;
    EXPECT_EQ(p.draws, std::vector<Draw>{Range(0, 12, index)});
  }
}

// 5 x 5 with box (3, 1) missing only Arriba(4, 1), move 34 of the 37 in scan order.
MatrizPuntos LateBoxToTake() { return Board(5, 5, {L(3, 1), L(3, 2), A(3, 1)}); }

TEST(Strategies, NormalScoresOnlyTheFirst25Moves) {
  // The first 25 moves each leave the box to the reply (-1); Normal sees nothing to
  // take and draws among the other 12, the unscored box-closing line among them.
  for (auto [index, expected] : std::vector<std::pair<int, Jugada>>{{0, A(2, 3)}, {9, A(4, 1)}, {11, A(4, 3)}}) {
    // The first three first-index values hold 9 lines each, so 25 scored moves end at Lado(2, 3).
    // The unscored rest starts with Arriba(2, 3) at index 0 and reaches the closing line Arriba(4,
    // 1) at index 9.
    const Played p = Play(Level::Normal, LateBoxToTake(), {index});
    EXPECT_EQ(p.move, expected) << index;
    EXPECT_EQ(p.draws, std::vector<Draw>{Range(0, 12, index)});
    EXPECT_EQ(p.log,
              (std::vector<std::string>{"calculo jugada normal", "JugadasDisponiblesNeutras " + ToString(expected)}));
  }
  // Dificil scores 50 and takes the box without a draw.
  const Played p = Play(Level::Dificil, LateBoxToTake(), {});
  EXPECT_EQ(p.move, A(4, 1));
  EXPECT_EQ(p.log, std::vector<std::string>{"calculo jugada dificil"});
}

TEST(Strategies, BoxClosingMoves) {
  // 5 x 5: Lado(0, 0) closes box (0, 0) and scores 2; Arriba(3, 2), move 24, closes box
  // (2, 2), whose two open neighbouring lines find it again, and scores 4.
  const MatrizPuntos higherLater =
      Board(5, 5, {L(0, 1), A(0, 0), A(1, 0), L(1, 0), A(0, 1), L(2, 2), L(2, 3), A(2, 2)});
  // 4 x 4: Arriba(1, 0) and Arriba(2, 1) each close a box and score 4.
  const MatrizPuntos equal = Board(4, 4, {L(0, 0), L(0, 1), A(0, 0), L(1, 1), L(1, 2), A(1, 1)});
  // These scores are what the choices below rest on, so the test stops if one changes. Here the
  // move earns 1 for its box and 1 for the reply Arriba(3, 2); Lado(1, 0) and Arriba(0, 1), which
  // would find the box again, are already drawn.
  ASSERT_EQ(AnalisisJugadas::PuntosJugada(higherLater, L(0, 0), 1), 2);
  ASSERT_EQ(AnalisisJugadas::PuntosJugada(higherLater, A(3, 2), 1), 4);
  // One for box (0, 0), one for the reply Arriba(2, 1) closing box (1, 1), and one each for
  // Lado(1, 0) and Arriba(0, 1) finding box (0, 0) again.
  ASSERT_EQ(AnalisisJugadas::PuntosJugada(equal, A(1, 0), 1), 4);
  ASSERT_EQ(AnalisisJugadas::PuntosJugada(equal, A(2, 1), 1), 4);

  struct Case {
    const char* name;
    // A reference to one of the two boards above, which outlive the cases. On the first board
    // Arriba(3, 2) has index 24 and is the last move Normal scores; one more open line before it
    // would push it out of the drawn list.
    const MatrizPuntos& board;
    Jugada dificil;
    std::vector<Jugada> normal;  // by drawn index
  };
  // Dificil takes the highest score without a draw, and the earlier move when scores are equal.
  // Normal draws among the closing moves whatever they score, so the move worth 2 is as eligible
  // as the one worth 4.
  for (const Case& c : std::vector<Case>{{"higher score later", higherLater, A(3, 2), {L(0, 0), A(3, 2)}},
                                         {"equal scores", equal, A(1, 0), {A(1, 0), A(2, 1)}}}) {
    const Played d = Play(Level::Dificil, c.board, {});
    EXPECT_EQ(d.move, c.dificil) << c.name;
    EXPECT_TRUE(d.draws.empty()) << c.name;
    for (int k = 0; k < static_cast<int>(c.normal.size()); ++k) {
      const Played n = Play(Level::Normal, c.board, {k});
      EXPECT_EQ(n.move, c.normal[k]) << c.name;
      EXPECT_EQ(n.draws, std::vector<Draw>{Range(0, 2, k)}) << c.name;
      EXPECT_EQ(n.log.back(), "JugadasVentajosas " + ToString(c.normal[k])) << c.name;
    }
  }
}

TEST(Strategies, AvoidGivingBoxesAway) {
  struct Case {
    const char* name;
    MatrizPuntos board;
    std::vector<Jugada> pool;  // what Normal and Dificil draw from, in order
    // The start of Normal's last log line, naming the list it drew from. It ends in a space
    // because the move's text is appended directly.
    const char* normalPool;
  };
  const std::vector<Case> cases{
      // Lado(0, 1) and Arriba(1, 0) would give box (0, 0) a third side.
      {"some moves give a box away",
       Board(3, 3, {L(0, 0), A(0, 0)}),
       {A(0, 1), L(0, 2), L(1, 0), L(1, 1), A(1, 1), L(1, 2), A(2, 0), A(2, 1)},
       "JugadasDisponiblesNeutras "},
      // 2 x 3, both boxes with two sides: every open line gives one away.
      {"every move gives a box away",
       Board(2, 3, {L(0, 0), A(0, 0), L(0, 2), A(1, 1)}),
       {L(0, 1), A(0, 1), A(1, 0)},
       "JugadasDisponibles "},
  };
  // When no neutral move exists, the draw falls back to the whole list of open moves. The first
  // and last index check both ends of the pool, and the bound n in the expected draw checks its
  // size.
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.pool.size());
    for (int k : {0, n - 1}) {
      for (Level level : {Level::Normal, Level::Dificil}) {
        const Played p = Play(level, c.board, {k});
        EXPECT_EQ(p.move, c.pool[k]) << c.name;
        EXPECT_EQ(p.draws, std::vector<Draw>{Range(0, n, k)}) << c.name;
        if (level == Level::Normal) {
          EXPECT_EQ(p.log.back(), c.normalPool + ToString(c.pool[k])) << c.name;
        }
      }
    }
  }
}

// The limit 0.3 itself still plays Random. Normal makes a draw even with a single advantageous
// move, so Range(0, 1, 0) is expected after the value; skipping it would shift later draws from
// the same source.
TEST(Strategies, FacilPlaysRandomUpTo03AndNormalAbove) {
  // Normal takes the one box (advantageous list of one); Random draws among all 9.
  for (auto [value, normal] :
       std::vector<std::pair<double, bool>>{{0.0, false}, {0.3, false}, {0.31, true}, {1.0, true}}) {
    const Played p = Play(Level::Facil, OneBoxToTake(), {0}, {value});
    EXPECT_EQ(p.move, normal ? A(1, 0) : A(0, 1)) << value;
    EXPECT_EQ(p.draws, (std::vector<Draw>{Value(value), normal ? Range(0, 1, 0) : Range(0, 9, 0)})) << value;
  }
}

// On an empty board no single line can give a box away, so each level draws from the same 12 moves
// and index 4 is Lado(0, 2) throughout. Random writes no log, and a level outside the enumeration
// plays as Normal.
TEST(Strategies, CalculatJugadaChoosesTheLevel) {
  struct Case {
    Dificultad level;
    std::vector<double> values;
    std::string firstLog;
  };
  for (const Case& c : std::vector<Case>{{Dificultad::Facil, {0.5}, "calculo jugada normal"},
                                         {Dificultad::Facil, {0.2}, ""},
                                         {Dificultad::Normal, {}, "calculo jugada normal"},
                                         {Dificultad::Dificil, {}, "calculo jugada dificil"},
                                         {static_cast<Dificultad>(7), {}, "calculo jugada normal"}}) {
    auto source = std::make_shared<ScriptedSource>(std::vector<int>{4}, c.values);  // the fifth move, Lado(0, 2)
    std::vector<std::string> log;
    AnalisisJugadas analisis(source, [&](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(analisis.CalculatJugada(Board(3, 3, {}), c.level), L(0, 2));
    EXPECT_EQ(log.empty() ? "" : log.front(), c.firstLog);
    // One range draw for the move, plus the value draw that Facil makes.
    EXPECT_EQ(source->calls.size(), 1 + c.values.size());
  }
}

// The match's model read into a compact board plays as its records do: the
// same move and the same draws, at every level, on boards of every stage.
TEST(Strategies, TheModelsCompactBoardPlaysAsItsRecords) {
  std::mt19937 rng(11);
  for (int partida = 0; partida < 30; ++partida) {
    const int n = 3 + partida % 5;
    ModeloTablero m(n, n);
    if (partida % 3 == 0) {
      m.Preasignar(0, 0, ModeloTablero::Linea::Lado);
      m.Preasignar(0, 0, ModeloTablero::Linea::Arriba);
    }
    std::vector<std::pair<Jugada, ModeloTablero::Linea>> lineas;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        for (auto [z, l] :
             {std::pair{Raya::LADO, ModeloTablero::Linea::Lado}, std::pair{Raya::ARRIBA, ModeloTablero::Linea::Arriba}})
          if (m.Existe(i, j, l) && !m.Trazada(i, j, l)) lineas.push_back({{i, j, z}, l});
    std::shuffle(lineas.begin(), lineas.end(), rng);
    // Between none and three quarters of the open lines are played, so some line is still left to
    // choose. Multiplying before dividing matters: with 24 lines and partida 1 this gives 24 * 1 /
    // 4 = 6, whereas 1 / 4 alone would be 0.
    const std::size_t jugadas = lineas.size() * static_cast<std::size_t>(partida % 4) / 4;
    // The turn is read again for each line, since the model decides who plays next; the owner's
    // text follows it.
    for (std::size_t k = 0; k < jugadas; ++k)
      m.Trazar(lineas[k].first.x, lineas[k].first.y, lineas[k].second, m.Turno() == 0 ? "3" : "8");

    for (Dificultad nivel : {Dificultad::Facil, Dificultad::Normal, Dificultad::Dificil}) {
      // Two sources with the same seed, made anew for each level. With a single shared source the
      // second call would continue where the first stopped, and the moves could differ for that
      // reason alone.
      auto azarRegistros = std::make_shared<StdRandomSource>(partida),
           azarModelo = std::make_shared<StdRandomSource>(partida);
      AnalisisJugadas deRegistros(azarRegistros), deModelo(azarModelo);
      EXPECT_EQ(deModelo.CalculatJugada(CompactBoard::FromModelo(m), nivel),
                deRegistros.CalculatJugada(m.Registros(), nivel))
          << partida << " " << static_cast<int>(nivel);
      // One more draw from each source compares their states, which catches a reading that used
      // more or fewer draws yet happened to play the same move.
      EXPECT_EQ(azarModelo->Range(0, 1 << 30), azarRegistros->Range(0, 1 << 30)) << "the same draws";
    }
  }
}

// With 12 open moves the valid indices are 0 to 11, so 12 and -1 lie just outside either end. A
// null source is refused on construction, before any move is asked for.
TEST(Strategies, ABadRandomSourceIsRefused) {
  for (int index : {12, -1}) {
    const auto play = [&] { Play(Level::Random, Board(3, 3, {}), {index}); };
    EXPECT_THROW(play(), std::out_of_range) << index;
  }
  EXPECT_THROW(AnalisisJugadas(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace puntos
