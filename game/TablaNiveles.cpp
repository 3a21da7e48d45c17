/*
 * Holds the challenge ladder as constant data and answers lookups in it. Each row of kTabla ties
 * an id text to a board size, the number of the next level and an array of preset lines, which has
 * to be defined above the table. Rows follow playing order rather than numeric order: "2" leads to
 * 16, and "19" leads to 3. Moving or inserting a row therefore also means changing the next id of
 * the row before it, and the array length of 46 must match the rows. Board sizes run from 6 to 13
 * and do not shrink along the ladder.
 */
#include "game/TablaNiveles.h"

#include <algorithm>
#include <array>

namespace puntos {
namespace {

// The designed levels, line for line.
// "1" (6 x 6)
constexpr LineaNivel kNivel1[] = {
    Lado(0, 0),   Lado(0, 3),   Lado(1, 0),   Lado(1, 3),   Lado(2, 0),   Lado(3, 0),   Lado(3, 3),
    Lado(4, 0),   Lado(4, 3),   Arriba(0, 1), Arriba(1, 0), Arriba(1, 4), Arriba(2, 1), Arriba(2, 3),
    Arriba(2, 4), Arriba(3, 1), Arriba(3, 3), Arriba(3, 4), Arriba(4, 0), Arriba(4, 4), Arriba(5, 1),
};

// "2" (6 x 6)
constexpr LineaNivel kNivel2[] = {
    Lado(0, 0),   Lado(0, 2),   Lado(1, 1),   Lado(1, 2),   Lado(1, 3),   Lado(1, 5),   Lado(2, 0),
    Lado(2, 5),   Lado(3, 0),   Lado(3, 2),   Lado(3, 3),   Lado(3, 4),   Lado(4, 3),   Lado(4, 5),
    Arriba(0, 3), Arriba(1, 3), Arriba(1, 4), Arriba(4, 0), Arriba(4, 1), Arriba(5, 1),
};

// "16" (6 x 6)
constexpr LineaNivel kNivel16[] = {
    Lado(0, 0),   Lado(0, 1),   Lado(0, 4),   Lado(0, 5),   Lado(2, 0),   Lado(2, 2),   Lado(2, 3),   Lado(4, 0),
    Lado(4, 1),   Lado(4, 4),   Lado(4, 5),   Arriba(0, 0), Arriba(0, 2), Arriba(0, 4), Arriba(1, 0), Arriba(1, 4),
    Arriba(2, 2), Arriba(3, 2), Arriba(4, 0), Arriba(4, 4), Arriba(5, 0), Arriba(5, 2), Arriba(5, 4),
};

// "17" (6 x 6)
constexpr LineaNivel kNivel17[] = {
    Lado(1, 2),   Lado(3, 3),   Lado(4, 2),   Arriba(0, 0), Arriba(0, 2), Arriba(0, 3), Arriba(0, 4),
    Arriba(1, 0), Arriba(1, 1), Arriba(1, 3), Arriba(1, 4), Arriba(2, 0), Arriba(2, 2), Arriba(2, 3),
    Arriba(2, 4), Arriba(3, 0), Arriba(3, 1), Arriba(3, 4), Arriba(4, 0), Arriba(4, 2), Arriba(4, 4),
    Arriba(5, 0), Arriba(5, 1), Arriba(5, 3), Arriba(5, 4),
};

// "18" (6 x 6)
constexpr LineaNivel kNivel18[] = {
    Lado(0, 0),   Lado(0, 1),   Lado(0, 4),   Lado(1, 0),   Lado(1, 4),   Lado(2, 2),
    Lado(3, 0),   Lado(3, 2),   Lado(4, 5),   Arriba(0, 1), Arriba(0, 3), Arriba(2, 1),
    Arriba(2, 2), Arriba(3, 3), Arriba(3, 4), Arriba(4, 1), Arriba(4, 2),
};

// "19" (6 x 6)
constexpr LineaNivel kNivel19[] = {
    Lado(0, 0),   Lado(0, 5),   Lado(1, 2),   Lado(1, 3),   Lado(3, 2),   Lado(3, 3),   Lado(4, 5),   Arriba(0, 0),
    Arriba(0, 4), Arriba(2, 1), Arriba(2, 3), Arriba(3, 1), Arriba(3, 3), Arriba(5, 0), Arriba(5, 4),
};

// "3" (7 x 7)
constexpr LineaNivel kNivel3[] = {
    Lado(0, 0),   Lado(0, 1),   Lado(0, 5),   Lado(0, 6),   Lado(1, 1),   Lado(1, 5),   Lado(2, 1),   Lado(2, 3),
    Lado(2, 5),   Lado(3, 1),   Lado(3, 3),   Lado(3, 5),   Lado(4, 1),   Lado(4, 5),   Lado(5, 0),   Lado(5, 1),
    Lado(5, 5),   Lado(5, 6),   Arriba(0, 0), Arriba(0, 5), Arriba(1, 0), Arriba(1, 1), Arriba(1, 2), Arriba(1, 3),
    Arriba(1, 4), Arriba(1, 5), Arriba(3, 2), Arriba(3, 3), Arriba(5, 0), Arriba(5, 1), Arriba(5, 2), Arriba(5, 3),
    Arriba(5, 4), Arriba(5, 5), Arriba(6, 0), Arriba(6, 5),
};

// The generated levels: constexpr LineaNivel kNivel<id>[] for the other 39 ids.
#include "game/TablaNivelesGenerada.inc"

// The ladder in playing order: id, board size, next id, preset lines.
constexpr std::array<NivelDesafio, 46> kTabla{{
    {"1", 6, 2, kNivel1},     {"2", 6, 16, kNivel2},    {"16", 6, 17, kNivel16},  {"17", 6, 18, kNivel17},
    {"18", 6, 19, kNivel18},  {"19", 6, 3, kNivel19},   {"3", 7, 4, kNivel3},     {"4", 7, 20, kNivel4},
    {"20", 7, 21, kNivel20},  {"21", 7, 22, kNivel21},  {"22", 7, 23, kNivel22},  {"23", 7, 5, kNivel23},
    {"5", 8, 6, kNivel5},     {"6", 8, 24, kNivel6},    {"24", 8, 25, kNivel24},  {"25", 8, 26, kNivel25},
    {"26", 8, 27, kNivel26},  {"27", 8, 7, kNivel27},   {"7", 9, 8, kNivel7},     {"8", 9, 28, kNivel8},
    {"28", 9, 29, kNivel28},  {"29", 9, 30, kNivel29},  {"30", 9, 31, kNivel30},  {"31", 9, 9, kNivel31},
    {"9", 10, 10, kNivel9},   {"10", 10, 32, kNivel10}, {"32", 10, 33, kNivel32}, {"33", 10, 34, kNivel33},
    {"34", 10, 35, kNivel34}, {"35", 10, 11, kNivel35}, {"11", 11, 12, kNivel11}, {"12", 11, 36, kNivel12},
    {"36", 11, 37, kNivel36}, {"37", 11, 38, kNivel37}, {"38", 11, 39, kNivel38}, {"39", 11, 13, kNivel39},
    {"13", 12, 14, kNivel13}, {"14", 12, 40, kNivel14}, {"40", 12, 41, kNivel40}, {"41", 12, 42, kNivel41},
    {"42", 12, 43, kNivel42}, {"43", 12, 15, kNivel43}, {"15", 13, 44, kNivel15}, {"44", 13, 45, kNivel44},
    {"45", 13, 46, kNivel45}, {"46", 13, 0, kNivel46},
}};

}  // namespace

// The span views kTabla itself, which has static storage, so it stays valid for the whole run and
// callers need no copy. Index 0 is level "1" and index 2 is level "16", so a position must not be
// taken for an id.
std::span<const NivelDesafio> TablaNiveles() { return kTabla; }

// Ids are compared as text, so "01" finds nothing although "1" exists. The next id in a row is a
// number and has to be turned into text before it is looked up here: 16 becomes "16". The 0 in the
// last row matches no id, so following the ladder past "46" ends in nullptr.
const NivelDesafio* BuscarNivel(std::string_view id) {
  // The scan goes row by row because the ids are not sorted; a binary search would fail on an
  // order such as "2", "16", "17". With 46 rows the cost is at most 46 short comparisons.
  const auto it =
      std::find_if(kTabla.begin(), kTabla.end(), [id](const NivelDesafio& nivel) { return nivel.id == id; });
  // The end position must be ruled out before it is dereferenced. A match is returned as the
  // address of the row inside kTabla, so the caller does not own it and must not delete it.
  return it == kTabla.end() ? nullptr : &*it;
}

}  // namespace puntos
