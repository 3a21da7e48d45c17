/*
 * Picks the computer opponent's line at one of three levels. Grid entry points first convert the
 * record matrix to a CompactBoard, on which listing and scoring run; callers that already hold a
 * CompactBoard can pass it straight in. The level methods share one pattern: list the available
 * moves, score a limited prefix of them, then choose. Random choices all go through Pick and the
 * shared random source, so the same source state and board order lead to the same move. A board
 * without moves yields a default Jugada.
 */
#include "board/AnalisisJugadas.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "board/CompactBoard.h"
#include "board/PuntoDatos.h"

namespace puntos {

namespace {

// These limits apply to the first moves in AvailableMoves order, not to a random sample.
constexpr std::size_t kNormalCandidates = 25;
constexpr std::size_t kDificilCandidates = 50;
constexpr double kFacilRandomShare = 0.3;

}  // namespace

AnalisisJugadas::AnalisisJugadas(std::shared_ptr<RandomSource> azar, LogSink log)
    : azar_(std::move(azar)), log_(std::move(log)) {
  // Tests the member, since the parameter has already been moved from.
  if (!azar_) throw std::invalid_argument("AnalisisJugadas: null random source");
}

// Each cell gets a newly allocated record, so replacing fields in the copy leaves the source's
// records alone.
MatrizPuntos AnalisisJugadas::CopiaMatrizPuntos(const MatrizPuntos& _Tablero) {
  return MatrizPuntos::FromCells(_Tablero.x(), _Tablero.y(), [&](std::int32_t i, std::int32_t j) {
    return std::make_shared<PuntoDatos>(_Tablero.at(i, j));
  });
}

std::vector<Jugada> AnalisisJugadas::BuscarJugadasDisponibles(const MatrizPuntos& _Tablero) {
  return CompactBoard::FromGrid(_Tablero).AvailableMoves();
}

std::vector<Jugada> AnalisisJugadas::BuscarJugadasDisponiblesPotenciales(const MatrizPuntos& _Tablero,
                                                                         const Jugada& UltimaJugada) {
  return CompactBoard::FromGrid(_Tablero).PotentialMoves(UltimaJugada);
}

std::int32_t AnalisisJugadas::PuntosJugada(const MatrizPuntos& _Tablero, const Jugada& _JugadaPotencial,
                                           std::int32_t Profundidad) {
  return CompactBoard::FromGrid(_Tablero).Score(_JugadaPotencial, Profundidad);
}

Jugada AnalisisJugadas::CalculatJugada(const MatrizPuntos& _Tablero, Dificultad DificultadSelecionada) {
  return CalculatJugada(CompactBoard::FromGrid(_Tablero), DificultadSelecionada);
}

// The board is taken by value, so the level methods work on this call's own copy. A value other
// than Facil or Dificil plays as Normal.
Jugada AnalisisJugadas::CalculatJugada(CompactBoard tablero, Dificultad DificultadSelecionada) {
  switch (DificultadSelecionada) {
    case Dificultad::Facil: return Facil(tablero);
    case Dificultad::Dificil: return Dificil(tablero);
    default: return Normal(tablero);
  }
}

Jugada AnalisisJugadas::CalcularJugadaRandom(const MatrizPuntos& _Tablero) {
  return Random(CompactBoard::FromGrid(_Tablero));
}

Jugada AnalisisJugadas::CalcularJugadaFacil(const MatrizPuntos& _Tablero) {
  CompactBoard board = CompactBoard::FromGrid(_Tablero);
  return Facil(board);
}

Jugada AnalisisJugadas::CalcularJugadaNormal(const MatrizPuntos& _Tablero) {
  CompactBoard board = CompactBoard::FromGrid(_Tablero);
  return Normal(board);
}

Jugada AnalisisJugadas::CalcularJugadaDificil(const MatrizPuntos& _Tablero) {
  CompactBoard board = CompactBoard::FromGrid(_Tablero);
  return Dificil(board);
}

Jugada AnalisisJugadas::Random(const CompactBoard& board) {
  const std::vector<Jugada> disponibles = board.AvailableMoves();
  if (disponibles.empty()) return {};
  return Pick(disponibles);
}

Jugada AnalisisJugadas::Facil(CompactBoard& board) {
  // The comparison is strict: a draw of 0.31 plays Normal, while exactly 0.3 plays Random.
  if (azar_->Value() > kFacilRandomShare) return Normal(board);
  return Random(board);
}

Jugada AnalisisJugadas::Normal(CompactBoard& board) {
  Log("calculo jugada normal");
  const std::vector<Jugada> disponibles = board.AvailableMoves();
  // With 30 available moves, 25 are scored and the last 5 stay unflagged, so they later count as
  // neutral.
  const std::size_t scored = std::min(kNormalCandidates, disponibles.size());

  std::vector<Jugada> ventajosas;
  std::vector<bool> desventajosa(scored, false);
  for (std::size_t k = 0; k < scored; ++k) {
    const std::int32_t puntos = board.Score(disponibles[k], 1);
    if (puntos > 0) ventajosas.push_back(disponibles[k]);
    else if (puntos < 0) desventajosa[k] = true;
  }
  if (!ventajosas.empty()) {
    const Jugada m = Pick(ventajosas);
    Log("JugadasVentajosas " + ToString(m));
    return m;
  }
  // The moves not found disadvantageous, the unscored ones included. The list holds
  // each move once, so "not among the disadvantageous" is "not flagged".
  std::vector<Jugada> neutras;
  neutras.reserve(disponibles.size());
  for (std::size_t k = 0; k < disponibles.size(); ++k) {
    if (k >= scored || !desventajosa[k]) neutras.push_back(disponibles[k]);
  }
  if (!neutras.empty()) {
    const Jugada m = Pick(neutras);
    Log("JugadasDisponiblesNeutras " + ToString(m));
    return m;
  }
  // Reached with moves left only if every one scored negative, which needs at most 25 moves, as
  // unscored ones are neutral.
  if (!disponibles.empty()) {
    const Jugada m = Pick(disponibles);
    Log("JugadasDisponibles " + ToString(m));
    return m;
  }
  return {};
}

Jugada AnalisisJugadas::Dificil(CompactBoard& board) {
  Log("calculo jugada dificil");
  std::vector<Jugada> disponibles = board.AvailableMoves();
  const std::size_t scored = std::min(kDificilCandidates, disponibles.size());

  bool anyVentajosa = false;
  Jugada mejor{};
  std::int32_t mejorPuntos = 0;
  std::vector<bool> desventajosa(scored, false);
  std::size_t desventajosas = 0;
  for (std::size_t k = 0; k < scored; ++k) {
    const std::int32_t puntos = board.Score(disponibles[k], 1);
    if (puntos > 0) {
      anyVentajosa = true;
      // Strict, so the earliest of equal scores wins: 2, 3, 3 keeps the second move. No random
      // number is used on this path.
      if (puntos > mejorPuntos) {
        mejor = disponibles[k];
        mejorPuntos = puntos;
      }
    } else if (puntos < 0) {
      desventajosa[k] = true;
      ++desventajosas;
    }
  }
  if (anyVentajosa) return mejor;
  // Drop the disadvantageous moves unless that would drop them all.
  if (desventajosas < disponibles.size()) {
    std::size_t k = 0;
    // k tracks the index of the element being tested, so the flags match only while elements are
    // visited once each, front to back. It is captured by reference so that copies of the
    // predicate share one count.
    std::erase_if(disponibles, [&](const Jugada&) {
      const bool drop = k < scored && desventajosa[k];
      ++k;
      return drop;
    });
  }
  if (disponibles.empty()) return {};
  return Pick(disponibles);
}

const Jugada& AnalisisJugadas::Pick(const std::vector<Jugada>& list) {
  // The upper bound is exclusive: for 4 moves, 0 to 3 pass and 4 throws. An empty list always
  // throws, so callers check first. The result refers into the list, and callers copy it before
  // the list goes away.
  const std::int32_t k = azar_->Range(0, static_cast<std::int32_t>(list.size()));
  if (k < 0 || static_cast<std::size_t>(k) >= list.size()) {
    throw std::out_of_range("AnalisisJugadas: random index " + std::to_string(k) + " outside [0, " +
                            std::to_string(list.size()) + ")");
  }
  return list[static_cast<std::size_t>(k)];
}

void AnalisisJugadas::Log(std::string_view line) const {
  if (log_) log_(line);
}

}  // namespace puntos
