/*
 * Tests dots-and-boxes cells kept as texts, where a line or box holds "no" until it is drawn or
 * owned. Most cases fill a small grid by hand, run a static function of PuntoDatos over it, and
 * compare the texts left behind. A box has no record of its sides: it is closed when its own cell
 * and the cells to its right and above hold the four lines, so the last column and row of dots
 * carry no box. The later cases turn a grid into one string and back, where the order of entries
 * and fields is what keeps the two directions in step.
 */
#include "board/PuntoDatos.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace puntos {
namespace {

using Texts = std::tuple<std::string, std::string, std::string>;

// The order side line, top line, box owner is the order of the fields in the minimum string too,
// so expected tuples and string entries can be compared by eye.
Texts TextsOf(const PuntoDatos& p) { return {p.LadoEstaCompleto, p.ArribaEstaCompleto, p.PuntoEstaCompleto}; }

// Every cell's texts in grid order.
std::vector<Texts> AllTexts(const MatrizPuntos& grid) {
  std::vector<Texts> out;
  // The second index runs fastest, so cell (i, j) lands at i * y + j, the order the string writer
  // uses. On a 2 x 3 grid cell (1, 0) is element 3.
  for (int i = 0; i < grid.x(); ++i)
    for (int j = 0; j < grid.y(); ++j) out.push_back(TextsOf(grid.at(i, j)));
  return out;
}

// Draws the four sides of box (i, j).
void DrawBox(MatrizPuntos& g, int i, int j, const std::string& owner = "0") {
  // Bottom and left belong to the box's own cell; the top is the side line of the cell above and
  // the right is the upward line of the next column. Box (1, 0) therefore needs cells (1, 0), (1,
  // 1) and (2, 0), and i + 1 and j + 1 must lie inside the grid. The owner text goes on the lines
  // only; PuntoEstaCompleto is left alone, so the box is closed but still unowned.
  g.at(i, j).LadoEstaCompleto = owner;
  g.at(i, j + 1).LadoEstaCompleto = owner;
  g.at(i, j).ArribaEstaCompleto = owner;
  g.at(i + 1, j).ArribaEstaCompleto = owner;
}

TEST(PuntoDatos, ConstructionAndQueries) {
  struct Case {
    bool lado, arriba;
    std::string punto;
    Texts expected;
  };
  // The flags become fixed texts, "5000" for true and "no" for false, while the box text is taken
  // as given. A line drawn by a particular seat therefore has to be written into the field
  // afterwards.
  for (const Case& c : std::vector<Case>{{false, false, "no", {"no", "no", "no"}},
                                         {true, false, "7", {"5000", "no", "7"}},
                                         {false, true, "", {"no", "5000", ""}},
                                         {true, true, "5000", {"5000", "5000", "5000"}}}) {
    PuntoDatos p(c.lado, c.arriba, c.punto);
    EXPECT_EQ(TextsOf(p), c.expected);
    EXPECT_EQ(p.EstaLadoActivo(), c.lado);
    EXPECT_EQ(p.EstaArribaActivo(), c.arriba);
    EXPECT_EQ(p.EstaPuntoCompleto(), c.punto);
  }
  EXPECT_EQ(TextsOf(PuntoDatos()), Texts("no", "no", "no"));
}

TEST(PuntoDatos, OnlyTheExactTextNoMeansUndrawn) {
  PuntoDatos p;
  // The comparison is exact, with no trimming and no folding of case: "no " with a trailing blank
  // already counts as a drawn line.
  for (const char* drawn : {"NO", "No", "no ", "", "0"}) {
    p.LadoEstaCompleto = drawn;
    p.ArribaEstaCompleto = drawn;
    EXPECT_TRUE(p.EstaLadoActivo()) << '"' << drawn << '"';
    EXPECT_TRUE(p.EstaArribaActivo()) << '"' << drawn << '"';
  }
}

TEST(MatrizPuntos, SharesRecordsAndChecksIndices) {
  MatrizPuntos grid(2, 3);
  EXPECT_EQ(grid.x(), 2);
  EXPECT_EQ(grid.y(), 3);
  // Keeps a second owner of the record outside the grid, so the write below shows that set stores
  // the shared record and not a copy of its texts.
  auto owned = std::make_shared<PuntoDatos>();
  grid.set(1, 2, owned);
  owned->LadoEstaCompleto = "1";  // written through the view's reference
  EXPECT_EQ(grid.at(1, 2).LadoEstaCompleto, "1");

  MatrizPuntos alias = grid;  // copies references, not records
  alias.at(0, 0).PuntoEstaCompleto = "0";
  EXPECT_EQ(grid.at(0, 0).PuntoEstaCompleto, "0");

  EXPECT_THROW(grid.set(0, 0, nullptr), std::invalid_argument);
  // One index past each end and one below zero, per axis; on a 2 x 3 grid the valid range is 0..1
  // by 0..2.
  for (auto [i, j] : std::vector<std::pair<int, int>>{{2, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
    EXPECT_THROW(grid.at(i, j), std::out_of_range) << i << "," << j;
  }
  EXPECT_THROW(MatrizPuntos(-1, 2), std::invalid_argument);
}

TEST(PuntoDatos, CrearPuntosMakesDistinctEmptyRecords) {
  MatrizPuntos grid = PuntoDatos::CrearPuntos(3, 2);
  EXPECT_EQ(AllTexts(grid), std::vector<Texts>(6, {"no", "no", "no"}));
  grid.at(0, 0).LadoEstaCompleto = "1";
  EXPECT_EQ(grid.at(0, 1).LadoEstaCompleto, "no");
  EXPECT_EQ(PuntoDatos::CrearPuntos(0, 0).x(), 0);
}

TEST(PuntoDatos, VerificarPuntoCompleto) {
  enum Side { kNone, kBottom, kTop, kLeft, kRight };
  struct Case {
    const char* name;
    Side missing;
    std::string owner;
    bool expected;
  };
  for (const Case& c : std::vector<Case>{{"closed and unowned", kNone, "no", true},
                                         {"closed but owned", kNone, "1", false},
                                         {"closed but owned by the level", kNone, "5000", false},
                                         {"bottom missing", kBottom, "no", false},
                                         {"top missing", kTop, "no", false},
                                         {"left missing", kLeft, "no", false},
                                         {"right missing", kRight, "no", false}}) {
    MatrizPuntos g(3, 3);
    // Box (1, 0) has a neighbour on its left, box (0, 0), and one above, box (1, 1). Each gets
    // exactly one of its sides from this box, which is what the last two checks of the loop rely
    // on.
    DrawBox(g, 1, 0);
    g.at(1, 0).PuntoEstaCompleto = c.owner;
    if (c.missing == kBottom) g.at(1, 0).LadoEstaCompleto = "no";
    // The top is erased in cell (1, 1), not in the box's own cell, and the right side below in
    // cell (2, 0).
    if (c.missing == kTop) g.at(1, 1).LadoEstaCompleto = "no";
    if (c.missing == kLeft) g.at(1, 0).ArribaEstaCompleto = "no";
    if (c.missing == kRight) g.at(2, 0).ArribaEstaCompleto = "no";
    EXPECT_EQ(PuntoDatos::VerificarPuntoCompleto(1, 0, g), c.expected) << c.name;
    EXPECT_EQ(PuntoDatos::VerificarPuntoCompleto(1, 0, g, 3, 3), c.expected) << c.name;
    // The neighbouring boxes share sides but are not closed.
    EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(0, 0, g)) << c.name;
    EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(1, 1, g)) << c.name;
  }
}

TEST(PuntoDatos, VerificarPuntoCompletoHasNoBoxInTheLastColumnOrRow) {
  // All lines are drawn and no box is owned, so a false answer can come from nothing but the edge
  // rule.
  MatrizPuntos g(4, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) g.at(i, j) = PuntoDatos(true, true, "no");
  for (int k = 0; k < 4; ++k) {
    EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(3, k, g));
    EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(k, 3, g));
  }
  EXPECT_TRUE(PuntoDatos::VerificarPuntoCompleto(2, 2, g));
  // With sizes given by the caller, the caller's last column and row count.
  EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(2, 0, g, 3, 4));
  // The sizes passed in win over the grid's own: with 3 rows of dots, row 2 is the last and has no
  // box, although the 4 x 4 grid holds a closed one there.
  EXPECT_FALSE(PuntoDatos::VerificarPuntoCompleto(0, 2, g, 4, 3));
  EXPECT_TRUE(PuntoDatos::VerificarPuntoCompleto(1, 1, g, 3, 3));
  // Sizes larger than the grid are a caller error; it is reported, not undefined.
  EXPECT_THROW(PuntoDatos::VerificarPuntoCompleto(3, 0, g, 5, 5), std::out_of_range);
}

TEST(PuntoDatos, CajasCerradasScoresTheBoxesBesideTheCellsLinesInBoardOrder) {
  // A 4 x 4-dot board with every line drawn and no box owned: each cell's three
  // candidate boxes are all closed, so the order and the edges show.
  MatrizPuntos full(4, 4);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) full.at(i, j) = PuntoDatos(true, true, "no");
  struct Case {
    int c, r;
    std::vector<Caja> closed;
  };
  // The candidates come in a fixed order: the cell's own box, the one to its left, the one below.
  // Cell (1, 1) gives (1, 1), (0, 1), (1, 0). Cell (3, 1) lies in the last column, so its own box
  // and the one below do not exist and (2, 1) alone remains.
  for (const Case& k : std::vector<Case>{{1, 1, {{1, 1}, {0, 1}, {1, 0}}},
                                         {0, 0, {{0, 0}}},
                                         {0, 2, {{0, 2}, {0, 1}}},
                                         {2, 0, {{2, 0}, {1, 0}}},
                                         {3, 3, {}},  // the corner cell borders no box of its own
                                         {3, 1, {{2, 1}}}}) {
    EXPECT_EQ(PuntoDatos::CajasCerradas(k.c, k.r, full, 4, 4), k.closed) << k.c << "," << k.r;
  }
  // An owned box never counts again, and an open one never counts.
  MatrizPuntos g(3, 3);
  DrawBox(g, 0, 0);
  DrawBox(g, 1, 0);
  // Both boxes are closed at this point; owning (0, 0) drops it from the result although it is
  // still a candidate to the left of cell (1, 0).
  g.at(0, 0).PuntoEstaCompleto = "1";
  EXPECT_EQ(PuntoDatos::CajasCerradas(1, 0, g, 3, 3), (std::vector<Caja>{{1, 0}}));
  g.at(1, 0).LadoEstaCompleto = "no";
  EXPECT_EQ(PuntoDatos::CajasCerradas(1, 0, g, 3, 3), std::vector<Caja>{});
}

TEST(PuntoDatos, VerificarFinDeJuego) {
  MatrizPuntos g(3, 3);
  const std::vector<std::pair<int, int>> boxes{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
  const std::vector<std::string> owners{"0", "1", "5000", "5000"};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    // Checked before each box is given its owner, so the game must still be open with 0, 1, 2 and
    // 3 of the four boxes owned. "5000" counts as an owner like a seat number does.
    EXPECT_FALSE(PuntoDatos::VerificarFinDeJuego(g, 3, 3)) << k << " boxes owned";
    g.at(boxes[k].first, boxes[k].second).PuntoEstaCompleto = owners[k];
  }
  EXPECT_TRUE(PuntoDatos::VerificarFinDeJuego(g, 3, 3));
  // Lines play no part; an unowned box anywhere is enough.
  for (auto [i, j] : boxes) {
    // A fresh copy for each box leaves exactly one unowned per pass; clearing them in g itself
    // would pile up, and a check that looked at the first box alone could pass.
    MatrizPuntos h = PuntoDatos::CopiaMatrizPuntosDatos(g);
    h.at(i, j).PuntoEstaCompleto = "no";
    EXPECT_FALSE(PuntoDatos::VerificarFinDeJuego(h, 3, 3)) << i << "," << j;
  }
  // Boards without boxes are finished.
  EXPECT_TRUE(PuntoDatos::VerificarFinDeJuego(MatrizPuntos(1, 1), 1, 1));
  // One column of dots gives (1 - 1) * (5 - 1) = 0 boxes, so there is nothing left to own.
  EXPECT_TRUE(PuntoDatos::VerificarFinDeJuego(MatrizPuntos(1, 5), 1, 5));
  EXPECT_TRUE(PuntoDatos::VerificarFinDeJuego(MatrizPuntos(0, 0), 0, 0));
}

TEST(PuntoDatos, CopiaMatrizPuntosDatosMakesNewRecordsWithPresetLines) {
  MatrizPuntos g(2, 3);
  g.at(0, 1) = PuntoDatos();
  g.at(0, 1).LadoEstaCompleto = "1";
  g.at(0, 1).PuntoEstaCompleto = "1";
  g.at(1, 2).ArribaEstaCompleto = "";
  g.at(1, 0).PuntoEstaCompleto = "3";
  // A copy keeps who owns each box but not who drew each line: the side line "1" of cell (0, 1)
  // comes back as "5000", while its box text stays "1". Code that needs the drawer of a line
  // cannot get it from the copy.
  MatrizPuntos c = PuntoDatos::CopiaMatrizPuntosDatos(g);
  ASSERT_EQ(c.x(), 2);
  ASSERT_EQ(c.y(), 3);
  EXPECT_EQ(AllTexts(c), (std::vector<Texts>{{"no", "no", "no"},
                                             {"5000", "no", "1"},
                                             {"no", "no", "no"},
                                             {"no", "no", "3"},
                                             {"no", "no", "no"},
                                             {"no", "5000", "no"}}));
  // Had the copy shared its records, as plain assignment of a grid does, this write would show up
  // in g.
  c.at(0, 0).LadoEstaCompleto = "5000";
  EXPECT_EQ(g.at(0, 0).LadoEstaCompleto, "no");
  EXPECT_NE(c.ref(0, 1), g.ref(0, 1));
}

// The example board: 2 x 2 dots, seat "0" drew Lado(0,0) and Arriba(0,0), seat "1"
// drew Lado(0,1) and then Arriba(1,0), closing box (0,0).
MatrizPuntos ExampleBoard() {
  MatrizPuntos g(2, 2);
  // The constructor can mark a line only as "5000", so the lines start undrawn and the seat texts
  // are written one by one.
  g.at(0, 0) = {false, false, "1"};
  g.at(0, 0).LadoEstaCompleto = "0";
  g.at(0, 0).ArribaEstaCompleto = "0";
  g.at(0, 1).LadoEstaCompleto = "1";
  g.at(1, 0).ArribaEstaCompleto = "1";
  return g;
}
// Entries run (0, 0), (0, 1), (1, 0), (1, 1). The third, "no,1,no", is the right side of the
// closed box, held by cell (1, 0); the owner "1" stands in the first entry.
constexpr const char* kExample = "0,0,1|1,no,no|no,1,no|no,no,no|";

std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

TEST(MinimumBoardString, Writes) {
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(ExampleBoard()), kExample);
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(MatrizPuntos(3, 3)), Repeat("no,no,no|", 9));
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(MatrizPuntos(0, 0)), "");
  // Entry i * y + j: on 2 x 3 dots cell (1, 0) is entry 3.
  MatrizPuntos g(2, 3);
  g.at(1, 0).PuntoEstaCompleto = "x";
  EXPECT_EQ(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(g),
            Repeat("no,no,no|", 3) + "no,no,x|" + Repeat("no,no,no|", 2));
}

TEST(MinimumBoardString, WriterRefusesSeparatorsInOwnerTexts) {
  // The format has no escaping. An owner "a,b" would read back as two fields and push the later
  // ones along, so the writer throws instead, whichever of the three fields holds it.
  for (const char* bad : {",", "|", "a,b", "1|"}) {
    for (int field = 0; field < 3; ++field) {
      MatrizPuntos g(2, 2);
      PuntoDatos& p = g.at(1, 1);
      (field == 0 ? p.LadoEstaCompleto : field == 1 ? p.ArribaEstaCompleto : p.PuntoEstaCompleto) = bad;
      EXPECT_THROW(PuntoDatos::TransformarPuntosTableroLogicoAMinimo(g), std::invalid_argument)
          << bad << " in field " << field;
    }
  }
}

TEST(MinimumBoardString, ReadsTheExampleIntoAnEmptyGrid) {
  MatrizPuntos g(2, 2);
  MatrizPuntos& result = PuntoDatos::TransformarPuntosTableroMinimoALogico(kExample, g);
  // The reader fills the grid it is given and returns that same object, so callers may ignore the
  // result.
  EXPECT_EQ(&result, &g);
  EXPECT_EQ(AllTexts(g), AllTexts(ExampleBoard()));
}

TEST(MinimumBoardString, RoundTripsEveryText) {
  MatrizPuntos g(3, 4);
  const std::vector<std::string> owners{"0", "1", "5000", "", "NO", "skin 12"};
  int n = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j, ++n) {
      // The different strides mix drawn and undrawn fields within a cell and still bring each
      // owner text in at least once: "skin 12", for instance, arrives only as the box text of cell
      // 9, from index (9 + 2) % 6 = 5.
      if (n % 2 == 0) g.at(i, j).LadoEstaCompleto = owners[n % owners.size()];
      if (n % 3 == 0) g.at(i, j).ArribaEstaCompleto = owners[(n + 1) % owners.size()];
      if (n % 4 == 1) g.at(i, j).PuntoEstaCompleto = owners[(n + 2) % owners.size()];
    }
  const std::string text = PuntoDatos::TransformarPuntosTableroLogicoAMinimo(g);
  MatrizPuntos back(3, 4);
  PuntoDatos::TransformarPuntosTableroMinimoALogico(text, back);
  EXPECT_EQ(AllTexts(back), AllTexts(g));
}

TEST(MinimumBoardString, ReadingMergesAndNeverErases) {
  MatrizPuntos g = ExampleBoard();
  // "no" in the string means leave the field as it is, so reading an empty board over a played one
  // changes nothing. To load a position exactly, start from a new grid.
  PuntoDatos::TransformarPuntosTableroMinimoALogico(Repeat("no,no,no|", 4), g);
  EXPECT_EQ(AllTexts(g), AllTexts(ExampleBoard()));

  // A field other than "no" replaces the text, whatever was there.
  PuntoDatos::TransformarPuntosTableroMinimoALogico("2,no,no|no,no,3|no,no,no|no,no,no|", g);
  EXPECT_EQ(TextsOf(g.at(0, 0)), Texts("2", "0", "1"));
  EXPECT_EQ(TextsOf(g.at(0, 1)), Texts("1", "no", "3"));

  // Entries past x * y, a missing final "|" and fields past the third are accepted.
  MatrizPuntos h(1, 2);
  PuntoDatos::TransformarPuntosTableroMinimoALogico("a,b,c,d|e,f,g|h,i,j|", h);
  EXPECT_EQ(AllTexts(h), (std::vector<Texts>{{"a", "b", "c"}, {"e", "f", "g"}}));
  MatrizPuntos k(1, 1);
  PuntoDatos::TransformarPuntosTableroMinimoALogico("a,b,c", k);
  EXPECT_EQ(TextsOf(k.at(0, 0)), Texts("a", "b", "c"));
}

TEST(MinimumBoardString, ShortStringsStopAtTheFaultyEntry) {
  struct Case {
    const char* text;
    int readCells;  // cells of the 1 x 3 grid that take their new texts
  };
  // An entry is applied whole or not at all. In "0,0,0|1,1|2,2,2|" cell 0 is written, the two
  // fields of entry 1 are dropped, and entry 2 is not reached, so one cell is read. Cells written
  // before the throw keep their new texts: a caller that catches the exception holds a partly
  // updated grid.
  for (const Case& c : std::vector<Case>{{"", 0},
                                         {"|", 0},
                                         {"0,0,0|", 1},
                                         {"0,0,0|1,1,1", 2},
                                         {"0,0,0|1,1,1|", 2},
                                         {"0,0,0|1,1|2,2,2|", 1},
                                         {"0,0|1,1,1|2,2,2|", 0},
                                         {"0,0,0|1,1,1|2|", 2}}) {
    MatrizPuntos g(1, 3);
    // The preset "old" tells an untouched cell apart from one that was overwritten or cleared.
    for (int j = 0; j < 3; ++j) g.at(0, j).PuntoEstaCompleto = "old";
    EXPECT_THROW(PuntoDatos::TransformarPuntosTableroMinimoALogico(c.text, g), std::out_of_range) << c.text;
    for (int j = 0; j < 3; ++j) {
      const std::string n = std::to_string(j);
      EXPECT_EQ(TextsOf(g.at(0, j)), j < c.readCells ? Texts(n, n, n) : Texts("no", "no", "old"))
          << c.text << " cell " << j;
    }
  }
  MatrizPuntos none(0, 0);
  EXPECT_NO_THROW(PuntoDatos::TransformarPuntosTableroMinimoALogico("", none));
}

}  // namespace
}  // namespace puntos
