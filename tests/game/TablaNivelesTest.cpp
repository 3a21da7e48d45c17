/*
 * Checks the fixed table of challenge levels, both as a whole and row by row, through the table
 * itself and the lookup by id. Preset lines are turned into tuples of kind, x and y, so that sets
 * can find duplicates, detect enclosed boxes and compare a level with a written list. Counts cover
 * the whole ladder, while exact line lists cover a few levels. The remaining tests hold the table
 * to its rules: lines stay on the board, next ids follow the table order, and the lookup accepts
 * nothing but the exact id text.
 */
#include "game/TablaNiveles.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace puntos {
namespace {

using Tipo = LineaNivel::Tipo;
// A line as (kind, x, y), for sets and readable failures.
using Clave = std::tuple<int, int, int>;

Clave ClaveDe(const LineaNivel& l) { return {static_cast<int>(l.tipo), l.x, l.y}; }

int Contar(const NivelDesafio& nivel, Tipo tipo) {
  int k = 0;
  // Adds 1 for each line of the wanted kind, since a true comparison converts to 1. A repeated
  // line would count twice; another test rules repeats out.
  for (const LineaNivel& l : nivel.lineas) k += l.tipo == tipo;
  return k;
}

// Boxes whose four sides are all preset: bottom Lado(x, y), top Lado(x, y + 1),
// left Arriba(x, y), right Arriba(x + 1, y).
int Encerradas(const NivelDesafio& nivel) {
  // A set makes each of the four side lookups below independent of the order in which the level
  // lists its lines.
  std::set<Clave> s;
  for (const LineaNivel& l : nivel.lineas) s.insert(ClaveDe(l));
  const auto tiene = [&](Tipo t, int x, int y) { return s.count({static_cast<int>(t), x, y}) > 0; };
  int k = 0;
  // A board of n dots a side has n - 1 boxes a side, so n = 6 gives x and y from 0 to 4. In level
  // 16, box (2, 2) counts because Lado 2,2 and 2,3 and Arriba 2,2 and 3,2 are all preset.
  for (int x = 0; x < nivel.n - 1; ++x)
    for (int y = 0; y < nivel.n - 1; ++y)
      k += tiene(Tipo::Lado, x, y) && tiene(Tipo::Lado, x, y + 1) && tiene(Tipo::Arriba, x, y) &&
           tiene(Tipo::Arriba, x + 1, y);
  return k;
}

// "x,y x,y ..." as a set of lines of one kind.
std::set<Clave> Leer(Tipo tipo, const std::string& texto) {
  std::set<Clave> out;
  std::istringstream in(texto);
  for (std::string par; in >> par;) {
    // Splits "0,3" at index 1 into 0 and 3. Each pair needs its comma and no space inside, because
    // the stream breaks the text at whitespace.
    const auto coma = par.find(',');
    out.insert({static_cast<int>(tipo), std::stoi(par.substr(0, coma)), std::stoi(par.substr(coma + 1))});
  }
  return out;
}

TEST(TablaNiveles, EveryRowOfTheLadder) {
  struct Fila {
    // The place in the ladder, counted from 1; it is not the id, as place 3 holds level 16.
    int lugar;
    std::string id;
    // The last three numbers are the preset Lado lines, the preset Arriba lines and the boxes they
    // enclose; a siguiente of 0 ends the ladder.
    int n, siguiente, lado, arriba, cajas;
  };
  const std::vector<Fila> filas{
      {1, "1", 6, 2, 9, 12, 0},      {2, "2", 6, 16, 14, 6, 0},     {3, "16", 6, 17, 11, 12, 5},
      {4, "17", 6, 18, 3, 22, 0},    {5, "18", 6, 19, 9, 8, 0},     {6, "19", 6, 3, 7, 8, 0},
      {7, "3", 7, 4, 18, 18, 4},     {8, "4", 7, 20, 14, 14, 0},    {9, "20", 7, 21, 14, 13, 0},
      {10, "21", 7, 22, 24, 18, 0},  {11, "22", 7, 23, 19, 21, 0},  {12, "23", 7, 5, 9, 14, 0},
      {13, "5", 8, 6, 24, 22, 0},    {14, "6", 8, 24, 8, 8, 0},     {15, "24", 8, 25, 26, 25, 5},
      {16, "25", 8, 26, 28, 26, 2},  {17, "26", 8, 27, 29, 30, 8},  {18, "27", 8, 7, 18, 17, 0},
      {19, "7", 9, 8, 32, 32, 0},    {20, "8", 9, 28, 36, 36, 16},  {21, "28", 9, 29, 18, 17, 0},
      {22, "29", 9, 30, 26, 23, 0},  {23, "30", 9, 31, 7, 8, 0},    {24, "31", 9, 9, 23, 24, 0},
      {25, "9", 10, 10, 32, 28, 0},  {26, "10", 10, 32, 31, 27, 1}, {27, "32", 10, 33, 42, 45, 8},
      {28, "33", 10, 34, 23, 12, 0}, {29, "34", 10, 35, 26, 23, 4}, {30, "35", 10, 11, 21, 22, 0},
      {31, "11", 11, 12, 28, 30, 4}, {32, "12", 11, 36, 34, 31, 2}, {33, "36", 11, 37, 32, 28, 1},
      {34, "37", 11, 38, 23, 24, 0}, {35, "38", 11, 39, 36, 37, 0}, {36, "39", 11, 13, 38, 37, 2},
      {37, "13", 12, 14, 39, 30, 0}, {38, "14", 12, 40, 46, 46, 0}, {39, "40", 12, 41, 30, 27, 0},
      {40, "41", 12, 42, 38, 29, 0}, {41, "42", 12, 43, 45, 39, 0}, {42, "43", 12, 15, 39, 40, 0},
      {43, "15", 13, 44, 48, 47, 0}, {44, "44", 13, 45, 33, 26, 0}, {45, "45", 13, 46, 41, 86, 4},
      {46, "46", 13, 0, 83, 87, 21},
  };
  const auto tabla = TablaNiveles();
  // Stops the test on a wrong size, because the rows below index the table by place.
  ASSERT_EQ(tabla.size(), filas.size());
  for (const Fila& f : filas) {
    SCOPED_TRACE("level " + f.id);
    const NivelDesafio& nivel = tabla[static_cast<std::size_t>(f.lugar - 1)];
    EXPECT_EQ(nivel.id, f.id);
    EXPECT_EQ(nivel.n, f.n);
    EXPECT_EQ(nivel.siguiente, f.siguiente);
    EXPECT_EQ(Contar(nivel, Tipo::Lado), f.lado);
    EXPECT_EQ(Contar(nivel, Tipo::Arriba), f.arriba);
    EXPECT_EQ(Encerradas(nivel), f.cajas);
    // Compares addresses: the lookup must return the table's own element, not a copy.
    EXPECT_EQ(BuscarNivel(f.id), &nivel);
  }
}

TEST(TablaNiveles, LinesLieInsideTheBoardOnceEach) {
  for (const NivelDesafio& nivel : TablaNiveles()) {
    SCOPED_TRACE("level " + std::string(nivel.id));
    std::set<Clave> vistas;
    for (const LineaNivel& l : nivel.lineas) {
      EXPECT_TRUE(l.tipo == Tipo::Lado || l.tipo == Tipo::Arriba);
      EXPECT_GE(l.x, 0);
      EXPECT_GE(l.y, 0);
      // A Lado line spans two dots along x, so its x stops one earlier than its y; Arriba is the
      // reverse. For n = 6, Lado has x up to 4 and y up to 5.
      EXPECT_LT(l.x, l.tipo == Tipo::Lado ? nivel.n - 1 : nivel.n);
      EXPECT_LT(l.y, l.tipo == Tipo::Arriba ? nivel.n - 1 : nivel.n);
      EXPECT_TRUE(vistas.insert(ClaveDe(l)).second) << "twice: " << int{l.x} << "," << int{l.y};
    }
    // Something is left to play: some box is not enclosed.
    EXPECT_LT(Encerradas(nivel), (nivel.n - 1) * (nivel.n - 1));
  }
}

TEST(TablaNiveles, DesignedLevelsAreExactlyTheirListedLines) {
  struct Listado {
    std::string id;
    int n;
    std::string lado, arriba;
  };
  const std::vector<Listado> listados{
      {"1", 6, "0,0 0,3 1,0 1,3 2,0 3,0 3,3 4,0 4,3", "0,1 1,0 1,4 2,1 2,3 2,4 3,1 3,3 3,4 4,0 4,4 5,1"},
      {"2", 6, "0,0 0,2 1,1 1,2 1,3 1,5 2,0 2,5 3,0 3,2 3,3 3,4 4,3 4,5", "0,3 1,3 1,4 4,0 4,1 5,1"},
      {"16", 6, "0,0 0,1 0,4 0,5 2,0 2,2 2,3 4,0 4,1 4,4 4,5", "0,0 0,2 0,4 1,0 1,4 2,2 3,2 4,0 4,4 5,0 5,2 5,4"},
      {"17", 6, "1,2 3,3 4,2",
       "0,0 0,2 0,3 0,4 1,0 1,1 1,3 1,4 2,0 2,2 2,3 2,4 3,0 3,1 3,4 4,0 4,2 4,4 5,0 5,1 5,3 5,4"},
      {"18", 6, "0,0 0,1 0,4 1,0 1,4 2,2 3,0 3,2 4,5", "0,1 0,3 2,1 2,2 3,3 3,4 4,1 4,2"},
      {"19", 6, "0,0 0,5 1,2 1,3 3,2 3,3 4,5", "0,0 0,4 2,1 2,3 3,1 3,3 5,0 5,4"},
      {"3", 7, "0,0 0,1 0,5 0,6 1,1 1,5 2,1 2,3 2,5 3,1 3,3 3,5 4,1 4,5 5,0 5,1 5,5 5,6",
       "0,0 0,5 1,0 1,1 1,2 1,3 1,4 1,5 3,2 3,3 5,0 5,1 5,2 5,3 5,4 5,5 6,0 6,5"},
  };
  for (const Listado& e : listados) {
    SCOPED_TRACE("level " + e.id);
    const NivelDesafio* nivel = BuscarNivel(e.id);
    ASSERT_NE(nivel, nullptr);
    EXPECT_EQ(nivel->n, e.n);
    std::set<Clave> esperadas = Leer(Tipo::Lado, e.lado);
    // The kind is part of the tuple, so a Lado and an Arriba at the same x,y stay separate entries
    // and merge loses neither.
    esperadas.merge(Leer(Tipo::Arriba, e.arriba));
    std::set<Clave> reales;
    for (const LineaNivel& l : nivel->lineas) reales.insert(ClaveDe(l));
    EXPECT_EQ(reales, esperadas);
    // The set comparison above would hide a line listed twice in the table; comparing the sizes
    // reveals it.
    EXPECT_EQ(nivel->lineas.size(), esperadas.size());
  }
}

TEST(TablaNiveles, NextIdsChainTheLadderInTableOrder) {
  const auto tabla = TablaNiveles();
  std::set<std::string> vistos;
  const NivelDesafio* nivel = BuscarNivel("1");
  for (std::size_t lugar = 0; nivel != nullptr; ++lugar) {
    // Ends the walk if the next ids form a cycle, and keeps the index below inside the table.
    ASSERT_LT(lugar, tabla.size()) << "the chain loops";
    EXPECT_EQ(nivel, &tabla[lugar]);
    EXPECT_TRUE(vistos.insert(std::string(nivel->id)).second);
    // Zero marks the last level and must be caught before the lookup, which finds no level "0".
    if (nivel->siguiente == 0) break;
    nivel = BuscarNivel(std::to_string(nivel->siguiente));
    ASSERT_NE(nivel, nullptr);
  }
  ASSERT_EQ(vistos.size(), 46u);
  // With 46 distinct ids visited, finding each of 1 to 46 shows that the chain skips no level.
  for (int id = 1; id <= 46; ++id) EXPECT_EQ(vistos.count(std::to_string(id)), 1u) << id;
  EXPECT_EQ(tabla.back().siguiente, 0);
}

TEST(TablaNiveles, OnlyTheExactIdTextIsFound) {
  // Many of these would pass a lenient number parser, such as "01", "+1" or " 1", so they show
  // that the text itself is matched.
  for (const char* malo : {"01", "0", "47", "", " 1", "1 ", "+1", "-1", "1.0", "0x1", "046", "4 6", "uno"})
    EXPECT_EQ(BuscarNivel(malo), nullptr) << '"' << malo << '"';
  // The explicit length 3 keeps the zero byte in the view; without it the view would end after
  // "46" and the level would be found.
  EXPECT_EQ(BuscarNivel(std::string_view("46\0", 3)), nullptr);
  EXPECT_NE(BuscarNivel("46"), nullptr);
}

}  // namespace
}  // namespace puntos
