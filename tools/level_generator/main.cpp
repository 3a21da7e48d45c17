// level_generator: makes the preset lines of the challenge levels that are not
// designed by hand, and draws any level of the compiled-in table.
//
//   level_generator --write game/TablaNivelesGenerada.inc   generate and write the data
//   level_generator --report                                generate and print the stats only
//   level_generator --draw 46 [--draw 8 ...]                 draw levels of the compiled table
//
// It is run by hand; the build never runs it. The output is deterministic: every
// level has its own fixed seed, so a rerun on the same toolchain writes the same file.
//
// How a level is made (see Generar):
//  1. A symmetry group of the square is chosen (both mirrors, the four rotations,
//     the diagonals, ...). Everything is placed as whole orbits of that group, so
//     the picture is symmetric; when the exact counts rule out full symmetry (for
//     instance an odd number of Lado lines and of Arriba lines), the fewest lines
//     possible are placed off the pattern.
//  2. Rooms: the level's enclosed boxes, as orbits of boxes, often grown into
//     blocks of neighbouring boxes.
//  3. Motifs, as orbits: walls, corridors (two parallel walls: a chain of boxes),
//     corners and rooms with a door, until the exact Lado and Arriba counts are
//     reached; single-line orbits finish the count.
//  Throughout, every box that is not a room keeps at most two drawn sides: no
//  preset line gives a box away and no box is enclosed beyond the level's count.
//
// Difficulty: each candidate is played many times by a model player who moves
// first (takes every box it can, else a random safe line, else the line that
// gives the fewest boxes away) against a model of the computer at its hardest
// strength (best box-closing line among the first 50 free lines in scan order,
// else a random line not seen to give a box away). The candidates of a level
// are sorted from easiest to hardest by the model player's share of wins plus
// its mean margin, and the level takes the one at its place along the ladder:
// the first generated levels an easier layout, the last ones the hardest layout
// that the model player still wins at least one game in five. Motifs of later
// levels are also more often corridors and lean to the low columns, where the
// computer's look-ahead reaches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/TablaNiveles.h"

namespace {

using puntos::LineaNivel;

// The ladder rows: id, board size, Lado lines, Arriba lines, enclosed boxes.
struct Fila {
  const char* id;
  int n;
  int lado;
  int arriba;
  int cajas;
};

constexpr Fila kFilas[] = {
    {"1", 6, 9, 12, 0},     {"2", 6, 14, 6, 0},    {"16", 6, 11, 12, 5},  {"17", 6, 3, 22, 0},   {"18", 6, 9, 8, 0},
    {"19", 6, 7, 8, 0},     {"3", 7, 18, 18, 4},   {"4", 7, 14, 14, 0},   {"20", 7, 14, 13, 0},  {"21", 7, 24, 18, 0},
    {"22", 7, 19, 21, 0},   {"23", 7, 9, 14, 0},   {"5", 8, 24, 22, 0},   {"6", 8, 8, 8, 0},     {"24", 8, 26, 25, 5},
    {"25", 8, 28, 26, 2},   {"26", 8, 29, 30, 8},  {"27", 8, 18, 17, 0},  {"7", 9, 32, 32, 0},   {"8", 9, 36, 36, 16},
    {"28", 9, 18, 17, 0},   {"29", 9, 26, 23, 0},  {"30", 9, 7, 8, 0},    {"31", 9, 23, 24, 0},  {"9", 10, 32, 28, 0},
    {"10", 10, 31, 27, 1},  {"32", 10, 42, 45, 8}, {"33", 10, 23, 12, 0}, {"34", 10, 26, 23, 4}, {"35", 10, 21, 22, 0},
    {"11", 11, 28, 30, 4},  {"12", 11, 34, 31, 2}, {"36", 11, 32, 28, 1}, {"37", 11, 23, 24, 0}, {"38", 11, 36, 37, 0},
    {"39", 11, 38, 37, 2},  {"13", 12, 39, 30, 0}, {"14", 12, 46, 46, 0}, {"40", 12, 30, 27, 0}, {"41", 12, 38, 29, 0},
    {"42", 12, 45, 39, 0},  {"43", 12, 39, 40, 0}, {"15", 13, 48, 47, 0}, {"44", 13, 33, 26, 0}, {"45", 13, 41, 86, 4},
    {"46", 13, 83, 87, 21},
};

// The levels designed by hand; the generator leaves them alone.
bool Disenado(std::string_view id) {
  for (std::string_view d : {"1", "2", "16", "17", "18", "19", "3"})
    if (id == d) return true;
  return false;
}

// A small deterministic random source (splitmix64), the same on every platform.
class Azar {
 public:
  explicit Azar(std::uint64_t semilla) : s_(semilla) {}
  std::uint64_t Siguiente() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, k).
  int Entero(int k) { return static_cast<int>(Siguiente() % static_cast<std::uint64_t>(k)); }
  double Real() { return static_cast<double>(Siguiente() >> 11) / 9007199254740992.0; }
  template <class T>
  void Barajar(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i)
      std::swap(v[i - 1], v[static_cast<std::size_t>(Entero(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t s_;
};

// Geometry of an n x n board: line and box numbering, neighbours, symmetries.
// Line ids: Lado (x, y) is x * n + y; Arriba (x, y) is NL + x * (n - 1) + y.
struct Geometria {
  int n;
  int NL;                                 // Lado lines
  int lineas;                             // all lines
  int cajas;                              // boxes, id x * (n - 1) + y
  std::vector<std::array<int, 4>> lados;  // the four sides of each box
  std::vector<std::vector<int>> cajasDe;  // the one or two boxes of each line
  std::vector<int> orden;                 // lines in the opponent's scan order

  explicit Geometria(int n_) : n(n_), NL((n_ - 1) * n_), lineas(2 * (n_ - 1) * n_), cajas((n_ - 1) * (n_ - 1)) {
    lados.resize(static_cast<std::size_t>(cajas));
    cajasDe.resize(static_cast<std::size_t>(lineas));
    for (int x = 0; x < n - 1; ++x)
      for (int y = 0; y < n - 1; ++y) {
        const int b = Caja(x, y);
        lados[static_cast<std::size_t>(b)] = {L(x, y), L(x, y + 1), A(x, y), A(x + 1, y)};
        for (int l : lados[static_cast<std::size_t>(b)]) cajasDe[static_cast<std::size_t>(l)].push_back(b);
      }
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) {
        if (x < n - 1) orden.push_back(L(x, y));
        if (y < n - 1) orden.push_back(A(x, y));
      }
  }
  int L(int x, int y) const { return x * n + y; }
  int A(int x, int y) const { return NL + x * (n - 1) + y; }
  int Caja(int x, int y) const { return x * (n - 1) + y; }
  bool EsLado(int l) const { return l < NL; }
  LineaNivel Linea(int l) const {
    return EsLado(l) ? puntos::Lado(l / n, l % n) : puntos::Arriba((l - NL) / (n - 1), (l - NL) % (n - 1));
  }
  int Id(const LineaNivel& ln) const { return ln.tipo == LineaNivel::Tipo::Lado ? L(ln.x, ln.y) : A(ln.x, ln.y); }

  // The eight maps of the square onto itself, on dots.
  std::pair<int, int> Punto(int g, int x, int y) const {
    const int m = n - 1;
    switch (g) {
      case 0: return {x, y};
      case 1: return {m - x, y};      // mirror left-right
      case 2: return {x, m - y};      // mirror top-bottom
      case 3: return {m - x, m - y};  // half turn
      case 4: return {y, x};          // main diagonal
      case 5: return {m - y, m - x};  // other diagonal
      case 6: return {m - y, x};      // quarter turn
      default: return {y, m - x};     // three quarter turns
    }
  }
  int ImagenLinea(int g, int l) const {
    const LineaNivel ln = Linea(l);
    const auto [ax, ay] = Punto(g, ln.x, ln.y);
    const auto [bx, by] = ln.tipo == LineaNivel::Tipo::Lado ? Punto(g, ln.x + 1, ln.y) : Punto(g, ln.x, ln.y + 1);
    return ay == by ? L(std::min(ax, bx), ay) : A(ax, std::min(ay, by));
  }
  int ImagenCaja(int g, int b) const {
    const int x = b / (n - 1), y = b % (n - 1);
    const auto [ax, ay] = Punto(g, x, y);
    const auto [bx, by] = Punto(g, x + 1, y + 1);
    return Caja(std::min(ax, bx), std::min(ay, by));
  }
};

// A symmetry group of the square, as the maps it holds.
struct Grupo {
  const char* nombre;
  std::vector<int> mapas;
  bool cambiaTipo;  // some map turns Lado lines into Arriba lines
};

const std::vector<Grupo>& Grupos() {
  static const std::vector<Grupo> grupos{
      {"both mirrors and both diagonals", {0, 1, 2, 3, 4, 5, 6, 7}, true},
      {"both mirrors", {0, 1, 2, 3}, false},
      {"quarter turns", {0, 3, 6, 7}, true},
      {"both diagonals", {0, 3, 4, 5}, true},
      {"left-right mirror", {0, 1}, false},
      {"top-bottom mirror", {0, 2}, false},
      {"half turn", {0, 3}, false},
      {"diagonal mirror", {0, 4}, true},
  };
  return grupos;
}

// A level under construction.
struct Nivel {
  const Geometria* g;
  std::vector<char> linea;  // drawn lines
  std::vector<char> sala;   // enclosed boxes
  std::vector<int> lados;   // drawn sides per box
  int nLado = 0, nArriba = 0;

  explicit Nivel(const Geometria& geo)
      : g(&geo),
        linea(static_cast<std::size_t>(geo.lineas)),
        sala(static_cast<std::size_t>(geo.cajas)),
        lados(static_cast<std::size_t>(geo.cajas)) {}

  void Poner(int l) {
    linea[static_cast<std::size_t>(l)] = 1;
    (g->EsLado(l) ? nLado : nArriba)++;
    for (int b : g->cajasDe[static_cast<std::size_t>(l)]) ++lados[static_cast<std::size_t>(b)];
  }
  // Whether adding these lines keeps the rule: a box that is not a room has at
  // most two sides, and the counts stay within the target.
  bool Cabe(const std::vector<int>& nuevas, int maxLado, int maxArriba) const {
    int dl = 0, da = 0;
    std::vector<std::pair<int, int>> extra;
    for (int l : nuevas) {
      (g->EsLado(l) ? dl : da)++;
      for (int b : g->cajasDe[static_cast<std::size_t>(l)]) {
        auto it = std::find_if(extra.begin(), extra.end(), [b](auto& p) { return p.first == b; });
        if (it == extra.end()) extra.push_back({b, 1});
        else ++it->second;
      }
    }
    if (nLado + dl > maxLado || nArriba + da > maxArriba) return false;
    for (auto [b, k] : extra)
      if (!sala[static_cast<std::size_t>(b)] && lados[static_cast<std::size_t>(b)] + k > 2) return false;
    return true;
  }
  // The lines of this list that are not drawn yet, without repeats.
  std::vector<int> Nuevas(const std::vector<int>& ls) const {
    std::vector<int> out;
    for (int l : ls)
      if (!linea[static_cast<std::size_t>(l)] && std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
    return out;
  }
  int Encerradas() const {
    int k = 0;
    for (int v : lados) k += v == 4;
    return k;
  }
};

// The lines of the orbit of a set of lines.
std::vector<int> Orbita(const Geometria& g, const Grupo& G, const std::vector<int>& ls) {
  std::vector<int> out;
  for (int m : G.mapas)
    for (int l : ls) out.push_back(g.ImagenLinea(m, l));
  return out;
}

// Lines whose image under some map of the group is not drawn.
int Defectos(const Nivel& nv, const Grupo& G) {
  int d = 0;
  for (int l = 0; l < nv.g->lineas; ++l) {
    if (!nv.linea[static_cast<std::size_t>(l)]) continue;
    for (int m : G.mapas)
      if (!nv.linea[static_cast<std::size_t>(nv.g->ImagenLinea(m, l))]) {
        ++d;
        break;
      }
  }
  return d;
}

// A random motif, in dot coordinates, before the group is applied. Harder
// levels get more corridors (chains) and fewer lone walls.
std::vector<int> Motivo(const Geometria& g, Azar& az, double dureza) {
  const int n = g.n;
  std::vector<int> ls;
  const double r = az.Real();
  const int k = 1 + az.Entero(std::max(1, std::min(5, n / 2)));
  const bool horizontal = az.Entero(2) == 0;
  auto pared = [&](int x0, int y0, int len, bool h, int dx = 0, int dy = 0) {
    for (int t = 0; t < len; ++t) {
      if (h) {
        if (x0 + t + dx < n - 1 && y0 + dy < n) ls.push_back(g.L(x0 + t + dx, y0 + dy));
      } else if (y0 + t + dy < n - 1 && x0 + dx < n) ls.push_back(g.A(x0 + dx, y0 + t + dy));
    }
  };
  // Harder levels lean their motifs to the low columns, where the computer's
  // look-ahead reaches: fewer free lines there let it see further.
  const int x0 = az.Real() < 0.6 * dureza ? az.Entero(std::max(1, n / 2)) : az.Entero(n), y0 = az.Entero(n);
  if (r < 0.45 - 0.25 * dureza) {
    pared(x0, y0, k, horizontal);  // a wall
  } else if (r < 0.85) {
    // A corridor: two parallel walls one box apart.
    pared(x0, y0, k + 1, horizontal);
    pared(x0, y0, k + 1, horizontal, horizontal ? 0 : 1, horizontal ? 1 : 0);
  } else if (r < 0.93) {
    // A corner.
    pared(x0, y0, k, true);
    pared(x0, y0, k, false);
  } else {
    // A room of w x h boxes with one door left out of its walls.
    const int w = 2 + az.Entero(2), h = 2 + az.Entero(2);
    pared(x0, y0, w, true);
    pared(x0, y0, w, true, 0, h);
    pared(x0, y0, h, false);
    pared(x0, y0, h, false, w, 0);
    if (!ls.empty()) ls.erase(ls.begin() + az.Entero(static_cast<int>(ls.size())));
  }
  return ls;
}

// Places the enclosed boxes as orbits of boxes, often next to one another.
bool PonerSalas(Nivel& nv, const Grupo& G, const Fila& f, Azar& az, bool permitirDefecto) {
  const Geometria& g = *nv.g;
  int faltan = f.cajas;
  for (int intento = 0; faltan > 0 && intento < 400; ++intento) {
    std::vector<int> candidatas;
    for (int b = 0; b < g.cajas; ++b) {
      if (nv.sala[static_cast<std::size_t>(b)]) continue;
      const int x = b / (g.n - 1), y = b % (g.n - 1);
      bool vecina = false;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int vx = x + dx, vy = y + dy;
        if (vx >= 0 && vy >= 0 && vx < g.n - 1 && vy < g.n - 1 && nv.sala[static_cast<std::size_t>(g.Caja(vx, vy))])
          vecina = true;
      }
      // Grow blocks: neighbours of a room are much likelier.
      candidatas.push_back(b);
      if (vecina) candidatas.insert(candidatas.end(), 4, b);
    }
    const int b = candidatas[static_cast<std::size_t>(az.Entero(static_cast<int>(candidatas.size())))];
    std::vector<int> orbita;
    for (int m : G.mapas) {
      const int c = g.ImagenCaja(m, b);
      if (std::find(orbita.begin(), orbita.end(), c) == orbita.end()) orbita.push_back(c);
    }
    if (static_cast<int>(orbita.size()) > faltan) {
      if (!permitirDefecto || intento < 300) continue;
      orbita.resize(1);
    }
    std::vector<int> ls;
    for (int c : orbita)
      for (int l : g.lados[static_cast<std::size_t>(c)]) ls.push_back(l);
    ls = nv.Nuevas(ls);
    int dl = 0, da = 0;
    for (int l : ls) (g.EsLado(l) ? dl : da)++;
    if (nv.nLado + dl > f.lado || nv.nArriba + da > f.arriba) continue;
    for (int c : orbita) nv.sala[static_cast<std::size_t>(c)] = 1;
    for (int l : ls) nv.Poner(l);
    faltan -= static_cast<int>(orbita.size());
  }
  if (faltan != 0 || nv.Encerradas() != f.cajas) return false;
  for (int b = 0; b < g.cajas; ++b)
    if (!nv.sala[static_cast<std::size_t>(b)] && nv.lados[static_cast<std::size_t>(b)] > 2) return false;
  return true;
}

// One candidate level under one group, or nothing when the attempt got stuck.
std::optional<Nivel> Generar(const Geometria& g, const Grupo& G, const Fila& f, Azar& az, double dureza,
                             bool permitirDefecto) {
  Nivel nv(g);
  if (!PonerSalas(nv, G, f, az, permitirDefecto)) return std::nullopt;
  for (int rechazos = 0; rechazos < 400 && (nv.nLado < f.lado || nv.nArriba < f.arriba);) {
    const std::vector<int> ls = nv.Nuevas(Orbita(g, G, Motivo(g, az, dureza)));
    if (ls.empty() || !nv.Cabe(ls, f.lado, f.arriba)) {
      ++rechazos;
      continue;
    }
    for (int l : ls) nv.Poner(l);
  }
  // Finish the counts with single-line orbits.
  std::vector<int> todas(static_cast<std::size_t>(g.lineas));
  for (int l = 0; l < g.lineas; ++l) todas[static_cast<std::size_t>(l)] = l;
  az.Barajar(todas);
  for (int l : todas) {
    const std::vector<int> ls = nv.Nuevas(Orbita(g, G, {l}));
    if (!ls.empty() && nv.Cabe(ls, f.lado, f.arriba))
      for (int k : ls) nv.Poner(k);
  }
  // What symmetry cannot reach: single lines off the pattern.
  if (permitirDefecto)
    for (int l : todas)
      if (!nv.linea[static_cast<std::size_t>(l)] && nv.Cabe({l}, f.lado, f.arriba)) nv.Poner(l);
  if (nv.nLado != f.lado || nv.nArriba != f.arriba || nv.Encerradas() != f.cajas) return std::nullopt;
  return nv;
}

// ---- Playing a level: a model player against a model of the computer. ----

struct Partida {
  const Geometria* g;
  std::vector<char> linea;
  std::vector<int> lados;
  std::vector<int> dueno;  // 0 free, 1 preset, 2 player, 3 computer
  int libres = 0;          // boxes without owner
  int tres = 0;            // free boxes with three sides

  explicit Partida(const Nivel& nv) : g(nv.g), linea(nv.linea), lados(nv.lados), dueno(nv.lados.size()) {
    for (std::size_t b = 0; b < lados.size(); ++b) {
      if (lados[b] == 4) dueno[b] = 1;
      else ++libres;
      tres += lados[b] == 3;
    }
  }
  // Draws a line for a seat; the boxes it closed.
  int Jugar(int l, int quien) {
    linea[static_cast<std::size_t>(l)] = 1;
    int k = 0;
    for (int b : g->cajasDe[static_cast<std::size_t>(l)]) {
      const int v = ++lados[static_cast<std::size_t>(b)];
      if (v == 3) ++tres;
      if (v == 4) {
        --tres;
        dueno[static_cast<std::size_t>(b)] = quien;
        --libres;
        ++k;
      }
    }
    return k;
  }
  // The boxes a greedy opponent takes after line l is drawn (on a scratch copy).
  int Regalo(int l) const {
    Partida p = *this;
    int total = p.Jugar(l, 3);
    if (total > 0) return -total;  // l itself takes boxes
    for (bool otra = true; otra;) {
      otra = false;
      for (int b = 0; b < p.g->cajas && !otra; ++b)
        if (p.lados[static_cast<std::size_t>(b)] == 3)
          for (int s : p.g->lados[static_cast<std::size_t>(b)])
            if (!p.linea[static_cast<std::size_t>(s)]) {
              total += p.Jugar(s, 3);
              otra = true;
              break;
            }
    }
    return total;
  }
  int MaxLados(int l) const {
    int m = 0;
    for (int b : g->cajasDe[static_cast<std::size_t>(l)]) m = std::max(m, lados[static_cast<std::size_t>(b)]);
    return m;
  }
};

// The model player: take a box, else a random safe line, else give the least.
int MovidaJugador(const Partida& p, Azar& az) {
  std::vector<int> seguras;
  for (int l = 0; l < p.g->lineas; ++l) {
    if (p.linea[static_cast<std::size_t>(l)]) continue;
    const int m = p.MaxLados(l);
    if (m == 3) return l;
    if (m <= 1) seguras.push_back(l);
  }
  if (!seguras.empty()) return seguras[static_cast<std::size_t>(az.Entero(static_cast<int>(seguras.size())))];
  int mejor = -1, menor = 1 << 30;
  for (int l = 0; l < p.g->lineas; ++l) {
    if (p.linea[static_cast<std::size_t>(l)]) continue;
    const int r = p.Regalo(l);
    if (r < menor || (r == menor && az.Entero(2) == 0)) {
      menor = r;
      mejor = l;
    }
  }
  return mejor;
}

// The model of the computer at its hardest strength: it scores the first 50
// free lines in scan order one reply deep and plays the best box-closing one
// (earliest among equals); else a random free line not seen to give a box away
// (the unscored lines count as not giving one), else any free line.
int MovidaComputadora(Partida& p, Azar& az) {
  const Geometria& g = *p.g;
  std::vector<int> libres;
  for (int l : g.orden)
    if (!p.linea[static_cast<std::size_t>(l)]) libres.push_back(l);
  int mejor = -1, mejorValor = 0;
  std::vector<char> desventajosa(static_cast<std::size_t>(g.lineas));
  int nDesv = 0;
  for (std::size_t i = 0; i < libres.size() && i < 50; ++i) {
    const int m = libres[i];
    int k = 0, tresDespues = p.tres, repeticiones = 0;
    for (int b : g.cajasDe[static_cast<std::size_t>(m)]) {
      const int v = p.lados[static_cast<std::size_t>(b)] + 1;
      if (v == 3) ++tresDespues;
      if (v == 4) {
        --tresDespues;
        ++k;
        // A box closed in the scratch copy keeps no owner there, so every free
        // reply in its cell, or the cell right of it or above it, counts it again.
        const int bx = b / (g.n - 1), by = b % (g.n - 1);
        for (auto [cx, cy] : {std::pair{bx, by}, {bx + 1, by}, {bx, by + 1}}) {
          if (cx < g.n - 1 && !p.linea[static_cast<std::size_t>(g.L(cx, cy))] && g.L(cx, cy) != m) ++repeticiones;
          if (cy < g.n - 1 && !p.linea[static_cast<std::size_t>(g.A(cx, cy))] && g.A(cx, cy) != m) ++repeticiones;
        }
      }
    }
    if (k > 0) {
      const int valor = k + tresDespues + repeticiones;
      if (valor > mejorValor) {
        mejorValor = valor;
        mejor = m;
      }
    } else if (tresDespues > 0) {
      desventajosa[static_cast<std::size_t>(m)] = 1;
      ++nDesv;
    }
  }
  if (mejor >= 0) return mejor;
  std::vector<int> pool;
  if (nDesv < static_cast<int>(libres.size())) {
    for (int l : libres)
      if (!desventajosa[static_cast<std::size_t>(l)]) pool.push_back(l);
  } else {
    pool = libres;
  }
  return pool[static_cast<std::size_t>(az.Entero(static_cast<int>(pool.size())))];
}

struct Valoracion {
  double gana = 0;    // share of won games
  double margen = 0;  // mean (player - computer) / boxes in play
  int seguras = 0;    // free lines that give nothing away at the start
  int libres = 0;     // free lines at the start
};

Valoracion Valorar(const Nivel& nv, std::uint64_t semilla, int partidas) {
  Azar az(semilla);
  Valoracion v;
  {
    Partida p(nv);
    for (int l = 0; l < nv.g->lineas; ++l)
      if (!p.linea[static_cast<std::size_t>(l)]) {
        ++v.libres;
        v.seguras += p.MaxLados(l) <= 1;
      }
  }
  int ganadas = 0;
  double margen = 0;
  for (int k = 0; k < partidas; ++k) {
    Partida p(nv);
    const int enJuego = p.libres;
    int turno = 2;
    while (p.libres > 0) {
      const int l = turno == 2 ? MovidaJugador(p, az) : MovidaComputadora(p, az);
      if (p.Jugar(l, turno) == 0) turno = turno == 2 ? 3 : 2;
    }
    int a = 0, b = 0;
    for (int d : p.dueno) {
      a += d == 2;
      b += d == 3;
    }
    ganadas += a > b;
    margen += static_cast<double>(a - b) / enJuego;
  }
  v.gana = static_cast<double>(ganadas) / partidas;
  v.margen = margen / partidas;
  return v;
}

// ---- Output. ----

// An ASCII drawing: '+' dots, '-' and '|' preset lines, '#' enclosed boxes; row
// n - 1 at the top, as on screen.
std::string Dibujo(int n, std::span<const LineaNivel> lineas) {
  const Geometria g(n);
  Nivel nv(g);
  for (const LineaNivel& l : lineas) nv.Poner(g.Id(l));
  std::string s;
  for (int y = n - 1; y >= 0; --y) {
    for (int x = 0; x < n; ++x) {
      s += '+';
      if (x < n - 1) s += nv.linea[static_cast<std::size_t>(g.L(x, y))] ? "---" : "   ";
    }
    s += '\n';
    if (y == 0) break;
    for (int x = 0; x < n; ++x) {
      s += nv.linea[static_cast<std::size_t>(g.A(x, y - 1))] ? '|' : ' ';
      if (x < n - 1) s += nv.lados[static_cast<std::size_t>(g.Caja(x, y - 1))] == 4 ? " # " : "   ";
    }
    s += '\n';
  }
  return s;
}

std::vector<LineaNivel> Lineas(const Nivel& nv) {
  std::vector<LineaNivel> out;
  for (int l = 0; l < nv.g->lineas; ++l)
    if (nv.linea[static_cast<std::size_t>(l)]) out.push_back(nv.g->Linea(l));
  std::stable_sort(out.begin(), out.end(), [](const LineaNivel& a, const LineaNivel& b) { return a.tipo < b.tipo; });
  return out;
}

std::uint64_t Semilla(std::string_view id) {
  std::uint64_t h = 1469598103934665603ull;
  for (char c : id) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

struct Resultado {
  const Fila* fila;
  int lugar;
  std::vector<LineaNivel> lineas;
  const char* simetria;
  int defectos;
  Valoracion val;
};

Resultado GenerarNivel(const Fila& f, int lugar) {
  const Geometria g(f.n);
  Azar az(Semilla(f.id));
  const double dureza = (lugar - 8) / (46.0 - 8.0);
  constexpr int kCandidatos = 16, kPartidas = 60;
  // The richest group that gives enough candidates with the fewest lines off
  // the pattern wins; the rating then picks among its candidates.
  for (bool defecto : {false, true}) {
    std::vector<std::pair<Nivel, const Grupo*>> pool;
    int mejorDefecto = 1 << 30;
    for (const Grupo& G : Grupos()) {
      if (G.cambiaTipo && f.lado != f.arriba) continue;
      std::vector<std::pair<Nivel, const Grupo*>> propios;
      for (int intento = 0; intento < 300 && static_cast<int>(propios.size()) < kCandidatos; ++intento) {
        std::optional<Nivel> nv = Generar(g, G, f, az, dureza, defecto);
        if (!nv) continue;
        const int d = Defectos(*nv, G);
        if (d > mejorDefecto) continue;
        if (d < mejorDefecto) {
          mejorDefecto = d;
          pool.clear();
          propios.clear();
        }
        propios.push_back({std::move(*nv), &G});
      }
      pool.insert(pool.end(), propios.begin(), propios.end());
      if (static_cast<int>(pool.size()) >= kCandidatos && mejorDefecto <= (defecto ? 1 : 0)) break;
    }
    if (pool.empty()) continue;
    // Rate every candidate, sort from easiest to hardest, and take the one at
    // the level's place along the ladder: early places an easier layout, late
    // places the hardest one the model player still wins at least a fifth of.
    std::vector<std::pair<Valoracion, std::size_t>> valorados;
    for (std::size_t i = 0; i < pool.size(); ++i)
      valorados.push_back({Valorar(pool[i].first, Semilla(f.id) + i + 1, kPartidas), i});
    std::sort(valorados.begin(), valorados.end(), [](const auto& a, const auto& b) {
      return a.first.gana + a.first.margen > b.first.gana + b.first.margen;
    });
    std::vector<std::pair<Valoracion, std::size_t>> ganables;
    for (const auto& v : valorados)
      if (v.first.gana >= 0.2) ganables.push_back(v);
    if (ganables.empty()) ganables.push_back(valorados.front());
    const auto& [v, i] = ganables[static_cast<std::size_t>(dureza * static_cast<double>(ganables.size() - 1) + 0.5)];
    const auto elegido = Resultado{
        &f, lugar, Lineas(pool[i].first), pool[i].second->nombre, Defectos(pool[i].first, *pool[i].second), v};
    return elegido;
  }
  std::cerr << "level " << f.id << ": no candidate\n";
  std::exit(1);
}

std::string Codigo(const Resultado& r) {
  std::ostringstream o;
  char stats[256];
  std::snprintf(stats, sizeof stats,
                "// \"%s\" (%d x %d, place %d): %d Lado, %d Arriba, %d enclosed; %s%s; %d of %d free lines safe;\n"
                "// the model player wins %.0f%% of games, mean margin %+.2f of the boxes in play.\n",
                r.fila->id, r.fila->n, r.fila->n, r.lugar, r.fila->lado, r.fila->arriba, r.fila->cajas, r.simetria,
                r.defectos ? (", " + std::to_string(r.defectos) + " line(s) off the pattern").c_str() : "",
                r.val.seguras, r.val.libres, 100 * r.val.gana, r.val.margen);
  o << stats << "constexpr LineaNivel kNivel" << r.fila->id << "[] = {";
  int k = 0;
  for (const LineaNivel& l : r.lineas) {
    o << (k++ % 8 == 0 ? "\n    " : " ") << (l.tipo == LineaNivel::Tipo::Lado ? "Lado(" : "Arriba(") << int{l.x} << ","
      << int{l.y} << "),";
  }
  o << "\n};\n";
  return o.str();
}

int Uso() {
  std::cerr << "usage: level_generator --write FILE | --report | --draw ID [--draw ID ...]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Uso();
  if (args[0] == "--draw") {
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
      const puntos::NivelDesafio* nivel = puntos::BuscarNivel(args[i + 1]);
      if (args[i] != "--draw" || !nivel) return Uso();
      std::cout << "Level \"" << nivel->id << "\" (" << nivel->n << " x " << nivel->n << "):\n"
                << Dibujo(nivel->n, nivel->lineas) << '\n';
    }
    return 0;
  }
  const bool escribir = args[0] == "--write" && args.size() == 2;
  if (!escribir && args[0] != "--report") return Uso();
  std::string salida =
      "// Generated by tools/level_generator; do not edit by hand. To regenerate:\n"
      "//   build/release/tools/level_generator/level_generator --write game/TablaNivelesGenerada.inc\n"
      "// Included by TablaNiveles.cpp: the preset lines of the levels that are not designed by hand.\n\n";
  int lugar = 0;
  for (const Fila& f : kFilas) {
    ++lugar;
    if (Disenado(f.id)) continue;
    const Resultado r = GenerarNivel(f, lugar);
    std::cerr << "\"" << f.id << "\" place " << lugar << ": " << r.simetria << ", off " << r.defectos << ", wins "
              << static_cast<int>(100 * r.val.gana) << "%, margin " << r.val.margen << ", safe " << r.val.seguras << "/"
              << r.val.libres << '\n';
    salida += Codigo(r) + '\n';
  }
  salida.pop_back();  // one newline at the end of the file
  if (escribir) {
    std::ofstream out(args[1], std::ios::binary);
    out << salida;
    if (!out) {
      std::cerr << "cannot write " << args[1] << '\n';
      return 1;
    }
  }
  return 0;
}
