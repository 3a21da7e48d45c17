/*
 * Picks a computer move by brute force on copies of the board, so the caller's board is never
 * changed. A choice lists the free lines in a fixed scan order; the two stronger levels then score
 * them with a recursive look at the replies, sort them by the sign of the score and pick from what
 * remains. The scan order and the random draws belong together: a drawn index names a move only
 * through its place in the list, so reordering a list or adding a draw changes the game played
 * from the same random sequence.
 */
#pragma once
// The move analysis and the move choice written the plain way, as the oracle for
// AnalisisJugadas: every board copy is a grid of new PuntoDatos records made by
// PuntoDatos::CopiaMatrizPuntosDatos, lines are drawn by writing "5000", boxes are
// tested with PuntoDatos::VerificarPuntoCompleto and owners by comparing with "no",
// and the lists behave like the game's original lists (contains, remove the first
// equal element). Slow on purpose; shared by the differential test and the benchmark.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/AnalisisJugadas.h"
#include "board/Jugada.h"
#include "board/MatrizPuntos.h"
#include "board/PuntoDatos.h"
#include "board/RandomSource.h"

namespace puntos::referencia {

// Goes through unsigned because signed overflow is undefined; here 2147483647 + 1 gives
// -2147483648.
inline std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Carries over just the two line texts and the owner text; anything else in a cell stays as the
// new board made it.
inline MatrizPuntos CopiaMatrizPuntos(const MatrizPuntos& tablero) {
  MatrizPuntos copia(tablero.x(), tablero.y());
  for (int x = 0; x < tablero.x(); ++x) {
    for (int y = 0; y < tablero.y(); ++y) {
      PuntoDatos& p = copia.at(x, y);
      p.LadoEstaCompleto = tablero.at(x, y).LadoEstaCompleto;
      p.ArribaEstaCompleto = tablero.at(x, y).ArribaEstaCompleto;
      p.PuntoEstaCompleto = tablero.at(x, y).PuntoEstaCompleto;
    }
  }
  return copia;
}

// Appends LADO before ARRIBA. The last column has no LADO and the last row no ARRIBA, so an empty
// 4 x 4 board yields 12 + 12 = 24 moves.
inline void AgregarJugadasDeCelda(const MatrizPuntos& tablero, int x, int y, std::vector<Jugada>& lista) {
  const PuntoDatos& p = tablero.at(x, y);
  if (p.PuntoEstaCompleto != "no") return;
  if (x < tablero.x() - 1 && !p.EstaLadoActivo()) lista.push_back({x, y, Raya::LADO});
  if (y < tablero.y() - 1 && !p.EstaArribaActivo()) lista.push_back({x, y, Raya::ARRIBA});
}

inline std::vector<Jugada> BuscarJugadasDisponibles(const MatrizPuntos& tablero) {
  std::vector<Jugada> lista;
  for (int x = 0; x < tablero.x(); ++x)
    for (int y = 0; y < tablero.y(); ++y) AgregarJugadasDeCelda(tablero, x, y, lista);
  return lista;
}

inline std::vector<Jugada> BuscarJugadasDisponiblesPotenciales(const MatrizPuntos& tablero, const Jugada& ultima) {
  std::vector<Jugada> lista;
  // Clamping keeps the 3 x 3 neighbourhood on the board: around {0, 0} only four cells are
  // visited.
  for (int x = std::max(ultima.x - 1, 0); x <= std::min(ultima.x + 1, tablero.x() - 1); ++x)
    for (int y = std::max(ultima.y - 1, 0); y <= std::min(ultima.y + 1, tablero.y() - 1); ++y)
      AgregarJugadasDeCelda(tablero, x, y, lista);
  return lista;
}

inline std::int32_t PuntosJugada(const MatrizPuntos& tablero, const Jugada& jugada, std::int32_t profundidad) {
  MatrizPuntos copia = PuntoDatos::CopiaMatrizPuntosDatos(tablero);
  const int x = jugada.x;
  const int y = jugada.y;
  if (jugada.z == Raya::ARRIBA) copia.at(x, y).ArribaEstaCompleto = "5000";
  if (jugada.z == Raya::LADO) copia.at(x, y).LadoEstaCompleto = "5000";
  std::int32_t puntos = PuntoDatos::VerificarPuntoCompleto(x, y, copia) ? 1 : 0;
  if (x > 0 && PuntoDatos::VerificarPuntoCompleto(x - 1, y, copia)) puntos += 1;
  if (y > 0 && PuntoDatos::VerificarPuntoCompleto(x, y - 1, copia)) puntos += 1;
  // Ends the recursion: at depth 0 the score is just the count of completed boxes found around the
  // move.
  if (profundidad <= 0) return puntos;
  const std::vector<Jugada> respuestas = BuscarJugadasDisponibles(copia);
  if (respuestas.empty()) return puntos;
  for (const Jugada& respuesta : respuestas) {
    const std::int32_t suya = PuntosJugada(copia, respuesta, profundidad - 1);
    // The sign is chosen from the running total, not from the move's own boxes. At depth 1 replies
    // are never negative, so a start of 1 with replies 0 and 1 ends at 2, while a start of 0 with
    // replies 1 and 1 ends at -2. Zero means neither the move nor a reply scored.
    puntos = puntos > 0 ? WrapAdd(puntos, suya) : WrapSub(puntos, suya);
  }
  return puntos;
}

inline bool Contiene(const std::vector<Jugada>& lista, const Jugada& jugada) {
  return std::find(lista.begin(), lista.end(), jugada) != lista.end();
}

// Does nothing when the move is absent, and leaves later duplicates in place.
inline void Quitar(std::vector<Jugada>& lista, const Jugada& jugada) {
  if (auto it = std::find(lista.begin(), lista.end(), jugada); it != lista.end()) lista.erase(it);
}

class Heuristica {
 public:
  explicit Heuristica(RandomSource& azar) : azar_(azar) {}

  // Every value other than Facil and Dificil plays as Normal.
  Jugada CalculatJugada(const MatrizPuntos& tablero, Dificultad dificultad) {
    if (dificultad == Dificultad::Facil) return CalcularJugadaFacil(tablero);
    if (dificultad == Dificultad::Dificil) return CalcularJugadaDificil(tablero);
    return CalcularJugadaNormal(tablero);
  }

  Jugada CalcularJugadaRandom(const MatrizPuntos& tablero) {
    const MatrizPuntos copia = CopiaMatrizPuntos(tablero);
    const std::vector<Jugada> disponibles = BuscarJugadasDisponibles(copia);
    // A full board returns this placeholder without drawing a random number; it looks like an
    // ordinary move, so the caller can't tell them apart.
    if (disponibles.empty()) return {0, 0, Raya::LADO};
    return Elegir(disponibles);
  }

  Jugada CalcularJugadaFacil(const MatrizPuntos& tablero) {
    // Drawn before the board is looked at, so even a full board uses it up. 0.5 plays Normal, 0.25
    // plays at random.
    const double r = azar_.Value();
    if (r > 0.3) return CalcularJugadaNormal(tablero);
    return CalcularJugadaRandom(tablero);
  }

  Jugada CalcularJugadaNormal(const MatrizPuntos& tablero) {
    const MatrizPuntos copia = CopiaMatrizPuntos(tablero);
    const std::vector<Jugada> disponibles = BuscarJugadasDisponibles(copia);
    std::vector<Jugada> ventajosas;
    std::vector<Jugada> JugadasDesventajosas;
    // Scores only the first 25 moves in scan order.
    for (std::size_t k = 0; k < disponibles.size() && k < 25; ++k) {
      const std::int32_t puntos = PuntosJugada(copia, disponibles[k], 1);
      if (puntos > 0) ventajosas.push_back(disponibles[k]);
      if (puntos < 0) JugadasDesventajosas.push_back(disponibles[k]);
    }
    if (!ventajosas.empty()) return Elegir(ventajosas);
    std::vector<Jugada> neutras;
    // Unscored moves count as neutral too: with 40 free lines, the last 15 always get in.
    for (const Jugada& jugada : disponibles)
      if (!Contiene(JugadasDesventajosas, jugada)) neutras.push_back(jugada);
    if (!neutras.empty()) return Elegir(neutras);
    // Reached when every move loses points, so one of them has to be played.
    if (!disponibles.empty()) return Elegir(disponibles);
    return {0, 0, Raya::LADO};
  }

  Jugada CalcularJugadaDificil(const MatrizPuntos& tablero) {
    const MatrizPuntos copia = CopiaMatrizPuntos(tablero);
    std::vector<Jugada> disponibles = BuscarJugadasDisponibles(copia);
    std::vector<Jugada> ventajosas;
    std::vector<Jugada> desventajosas;
    Jugada mejor{0, 0, Raya::LADO};
    std::int32_t mejorPuntos = 0;
    for (std::size_t k = 0; k < disponibles.size() && k < 50; ++k) {
      const std::int32_t puntos = PuntosJugada(copia, disponibles[k], 1);
      if (puntos > 0) {
        ventajosas.push_back(disponibles[k]);
        // Strict comparison keeps the earliest of equal scores: 2, 3, 3 picks the second move. No
        // random draw is made on this path.
        if (puntos > mejorPuntos) {
          mejor = disponibles[k];
          mejorPuntos = puntos;
        }
      }
      if (puntos < 0) desventajosas.push_back(disponibles[k]);
    }
    if (!ventajosas.empty()) return mejor;
    // When all moves are bad none is removed, otherwise the list would be empty and the
    // placeholder returned.
    if (desventajosas.size() < disponibles.size())
      for (const Jugada& jugada : desventajosas) Quitar(disponibles, jugada);
    if (!disponibles.empty()) return Elegir(disponibles);
    return {0, 0, Raya::LADO};
  }

 private:
  // A random element: the index is Range(0, count).
  Jugada Elegir(const std::vector<Jugada>& lista) {
    // A single candidate still costs a draw, and at() throws if the index ever falls outside the
    // list.
    return lista.at(static_cast<std::size_t>(azar_.Range(0, static_cast<int>(lista.size()))));
  }

  // Not owned: the source must outlive this object, and each draw advances it for whoever shares
  // it.
  RandomSource& azar_;
};

}  // namespace puntos::referencia
