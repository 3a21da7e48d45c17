#pragma once
// Modelo: the plain records the game server keeps. A room (Sala) holds boards
// (TableroOnline); a board holds a sequence of games (Juego), at most one of them
// running. Every field is a value; the storage copies them in and out.

#include <cstdint>
#include <optional>
#include <string>

namespace puntos::server {

// A room and its rules, seeded from the rooms file.
struct Sala {
  std::int64_t id = 0;
  std::string nombre_codigo;
  int regla_max_tablero = 0;        // largest board side, in dots
  int regla_max_tiempo_jugada = 0;  // seconds the seat in turn has to move; 0: no limit
  int regla_min_puntos = 0;         // shown to clients, not enforced
  int regla_min_tiempo_activo = 0;  // seconds; shown to clients, not enforced
  int max_tableros = 0;             // how many boards the room may hold
  bool operator==(const Sala&) const = default;
};

// A board of x-by-y dots in a room; idJugador is the uid of whoever created it
// (empty for a board seeded from the rooms file).
struct TableroOnline {
  std::int64_t id = 0;
  std::int64_t sala_id = 0;
  int x = 0;
  int y = 0;
  std::string idJugador;
  bool operator==(const TableroOnline&) const = default;
};

// Game states.
inline constexpr const char* kJugando = "jugando";
inline constexpr const char* kTerminado = "terminado";

// One game on a board. Players 1 and 2 are uids, empty until they make their first
// move, which also gives the seat its display name and skin; turno is 1 or 2; tablero
// is the minimum board string of the whole board; cajas holds each box's owner seat,
// one character per cell in the board string's order ('0' none, '1', '2'), empty for
// a game stored before seats were kept (then read from the skins, see Reglas).
struct Juego {
  std::int64_t id = 0;  // 0 until stored
  std::int64_t tablero_id = 0;
  std::string estado = kJugando;
  std::string resultado;  // "", or at the end "jugador1", "jugador2", "empate"
  std::string idJugador1;
  std::string idJugador2;
  std::string nombreJugador1;
  std::string nombreJugador2;
  std::string skinJugador1;
  std::string skinJugador2;
  std::string cajas;
  int puntosJugador1 = 0;
  int puntosJugador2 = 0;
  int turno = 1;
  int totalJugadas = 0;
  std::string tablero;
  std::string ultimaActividad;  // UTC, ISO 8601
  // A rematch at the end: "" none asked, "1" or "2" the seat that asked, "no" the other
  // seat declined. An accepted one is the board's next game.
  std::string revancha;
  bool operator==(const Juego&) const = default;
};

// A player waiting for a rival: in the quick-match queue (codigo empty) or behind an
// invite code. One entry per account. Times are seconds since the epoch.
struct Espera {
  std::string uid;
  std::string nombre;  // display name and skin the seat gets
  std::string skin;
  int tamanio = 0;              // dots a side of the board asked for
  std::string codigo;           // the invite's code; empty in the queue
  std::int64_t creada = 0;      // when the entry was made
  std::int64_t visto = 0;       // the player's last word
  std::int64_t tableroId = 0;   // the board of the match once paired; 0 while waiting
  std::int64_t emparejada = 0;  // when it was paired
  bool operator==(const Espera&) const = default;
};

// A board together with its latest game, if it ever had one.
struct TableroEstado {
  TableroOnline tablero;
  std::optional<Juego> juego;
  int plazoJugada = 0;  // the room's regla_max_tiempo_jugada, filled by every read
};

// A refused request: the HTTP status and a short message for the client.
struct Rechazo {
  int status = 400;
  std::string mensaje;
};

}  // namespace puntos::server
