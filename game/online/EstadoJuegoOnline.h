#pragma once
// EstadoJuegoOnline: one game's state as the game server tells it, read from
// the answer to VerJuego or to a move: the board, each seat's account id,
// display name, skin and points, each box's owner seat, whose turn it is, the
// state and result, the seconds left for the seat in turn and the version
// (the game's move count). Numbers that do not read stay at their "unknown"
// value. `completo` is false for an answer of a server that sends only the
// board: then only the board string can be used.

#include <array>
#include <cstdint>
#include <string>

#include "game/online/JugadaResponseJson.h"
#include "game/online/VerTableroResponseJson.h"

namespace puntos {

struct EstadoJuegoOnline {
  std::int32_t tamanio = 0;  // dots per side; 0: not told
  std::string tablero;       // the minimum board string
  std::string cajas;         // owner seat per cell: '0', '1', '2'
  std::string idJuego;
  std::string estado;     // "jugando", "terminado", "libre"
  std::string resultado;  // at the end: "jugador1", "jugador2", "empate"
  std::array<std::string, 2> ids;
  std::array<std::string, 2> nombres;
  std::array<std::string, 2> skins;
  std::array<std::int32_t, 2> puntos{};
  std::int32_t turno = 0;               // 1 or 2; 0: not told
  std::int32_t segundosRestantes = -1;  // -1: no limit
  std::int32_t version = -1;
  std::string revancha;  // at the end: "1"/"2" the seat that asked for a rematch, "no" declined
  bool completo = false;

  bool Terminado() const { return estado == "terminado"; }
  // The seat (1 or 2) that `uid` holds or will take with its first move:
  // its own, else the free one of a game that has one free (seat 2 when
  // seat 1 is someone else's), else 0 (a third player).
  std::int32_t AsientoDe(const std::string& uid) const;
  // The seat that won, 0 for a draw, -1 while the game runs.
  std::int32_t Ganador() const;

  static EstadoJuegoOnline De(const VerTableroResponseJson& r);
  static EstadoJuegoOnline De(const JugadaResponseJson& r);
};

}  // namespace puntos
