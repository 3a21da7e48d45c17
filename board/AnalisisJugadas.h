#pragma once
// AnalisisJugadas: the computer opponent's move analysis and move choice, free of the
// engine. The HeuristicaPuntosYRayas component owns one and hands it the live board
// as a CompactBoard made from the match's model; a grid of records is read into one.
//
// The analysis never writes to the board it is given: it scores moves on a private
// CompactBoard. Every strategy scans the available moves in
// the same order (cells i outer, j inner; Lado before Arriba) and scores them one
// reply deep:
// - Random: any available move.
// - Facil: a draw in [0, 1]; above 0.3 the Normal move, otherwise the Random move.
// - Normal: scores the first 25 moves; plays a random box-closing move (score > 0),
//   else a random move not found to give a box away (score < 0), else any move.
// - Dificil: scores the first 50 moves; plays the highest-scoring box-closing move
//   (the earliest among equals), else a random move among those not found to give a
//   box away, or among all when every one of them does.
// Every random pick is Range(0, count) of the RandomSource, in the order above; a
// board without an available move gives (0, 0, LADO) and draws nothing but Facil's.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "board/CompactBoard.h"
#include "board/Jugada.h"
#include "board/MatrizPuntos.h"
#include "board/RandomSource.h"

namespace puntos {

enum class Dificultad : std::int32_t { Facil = 0, Normal = 1, Dificil = 2 };

class AnalisisJugadas {
 public:
  using LogSink = std::function<void(std::string_view)>;

  // Throws std::invalid_argument for a null source.
  explicit AnalisisJugadas(std::shared_ptr<RandomSource> azar = std::make_shared<StdRandomSource>(), LogSink log = {});

  // Receives the strategies' log lines ("calculo jugada normal", the pool Normal drew
  // from and its move, "calculo jugada dificil").
  void SetLog(LogSink log) { log_ = std::move(log); }

  // A grid of new records with the very texts of the board's records.
  static MatrizPuntos CopiaMatrizPuntos(const MatrizPuntos& _Tablero);
  // The available moves of a board copy, in scan order.
  static std::vector<Jugada> BuscarJugadasDisponibles(const MatrizPuntos& _Tablero);
  // The available moves of the cells within one step of UltimaJugada's cell, same
  // order; its line kind is ignored.
  static std::vector<Jugada> BuscarJugadasDisponiblesPotenciales(const MatrizPuntos& _Tablero,
                                                                 const Jugada& UltimaJugada);
  // The score of a move on a board copy looking Profundidad replies deep (see
  // CompactBoard::Score); the copy is not modified. Throws std::out_of_range for a
  // cell off the board.
  static std::int32_t PuntosJugada(const MatrizPuntos& _Tablero, const Jugada& _JugadaPotencial,
                                   std::int32_t Profundidad);

  // The move of the given level: Facil, Dificil, and Normal for any other value.
  Jugada CalculatJugada(const MatrizPuntos& _Tablero, Dificultad DificultadSelecionada);
  Jugada CalcularJugadaRandom(const MatrizPuntos& _Tablero);
  Jugada CalcularJugadaFacil(const MatrizPuntos& _Tablero);
  Jugada CalcularJugadaNormal(const MatrizPuntos& _Tablero);
  Jugada CalcularJugadaDificil(const MatrizPuntos& _Tablero);
  // The same move of a board already in compact form (the match's model read by
  // CompactBoard::FromModelo): equal answers and draws for the same lines and owners.
  Jugada CalculatJugada(CompactBoard tablero, Dificultad DificultadSelecionada);

 private:
  // The strategies on a private board; scoring leaves it as it was.
  Jugada Random(const CompactBoard& board);
  Jugada Facil(CompactBoard& board);
  Jugada Normal(CompactBoard& board);
  Jugada Dificil(CompactBoard& board);
  // A random element of a non-empty list. A draw outside [0, count) throws
  // std::out_of_range.
  const Jugada& Pick(const std::vector<Jugada>& list);
  void Log(std::string_view line) const;

  std::shared_ptr<RandomSource> azar_;
  LogSink log_;
};

}  // namespace puntos
