#pragma once
// Reglas: the game server's rules, pure functions of values. A move is checked and
// applied with the board core's own line kind, grid, box scoring and board string, so
// client and server share one set of rules.
//
// The rules: the first signed-in player to move on a game is player 1, the next
// different one player 2; only the player whose turn it is may move; the line must
// exist on the board and be undrawn; it is drawn with the move's skin id as owner; a
// seat keeps the display name and skin its player had on the first move; every
// box it closes goes to the mover (box text = skin id, its seat in cajas, one point each) and the mover
// keeps the turn, otherwise the turn passes; when every box is owned the game ends
// with the result by points. A seat in turn that lets the room's time for a move pass
// loses the game (Abandonado), so players who leave do not keep a board for ever.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "board/Jugada.h"
#include "server/Modelo.h"

namespace puntos::server {

// One move as the client sends it, already parsed.
struct Movimiento {
  std::int64_t idTablero = 0;
  std::int64_t x = 0;
  std::int64_t y = 0;
  Raya raya = Raya::LADO;
  std::string skinId;
};

class Reglas {
 public:
  // The board string of an x-by-y board with nothing drawn.
  static std::string TableroVacio(int x, int y);
  // A fresh running game on the board, nobody seated yet.
  static Juego NuevoJuego(const TableroOnline& tablero, const std::string& ahora);
  // Whether a skin id can be written into the board string as an owner text.
  static bool SkinValida(const std::string& skin);
  // The game after `uid` makes `m` on the board's running game (a new game when the
  // board has none running), or why the move is refused: 400 for a line outside the
  // board, 409 for the wrong turn or a drawn line, 403 for a third player.
  // `nombre` is the mover's display name, kept for the seat the move takes.
  static std::variant<Rechazo, Juego> AplicarJugada(const TableroEstado& estado, const std::string& uid,
                                                    const Movimiento& m, const std::string& ahora,
                                                    const std::string& nombre = {});
  // The board's running game ended because the seat in turn has not moved within the
  // room's time (plazoJugada seconds after ultimaActividad; `ahora` in the same UTC
  // "YYYY-MM-DDTHH:MM:SSZ" form): the other seat wins. Empty while there is time, when
  // the room sets no limit, or when the seat in turn is still free (a game waiting for
  // its second player blocks nobody: anyone may take that seat).
  static std::optional<Juego> Abandonado(const TableroEstado& estado, const std::string& ahora);
  // The uid whose turn it is; empty when the game is over or that seat is still free.
  static std::string JugadorIdTurno(const Juego& juego);
  // Which seat (1 or 2) `uid` holds in the game, 0 for none.
  static int Asiento(const Juego& juego, const std::string& uid);
  // Each box's owner seat, one character per cell ('0', '1', '2'): the game's cajas,
  // or for a game stored without them, read from the box texts by the seats' skins.
  static std::string DuenosCajas(const TableroOnline& tablero, const Juego& juego);
  // A rematch on the board's last game, as player `uid` answers it: with `acepta`, asks for
  // one, or accepts the one the other seat asked, which is then the board's new game with
  // the same players, their seats swapped so the other begins; without, declines the
  // other seat's. Asking again, or declining again, leaves the game as it is. 404 for a
  // board without a game, 409 while it runs, for a declined rematch or declining one not
  // asked, 403 for an account without a seat. A running game whose seat in turn let its
  // time pass counts as ended.
  static std::variant<Rechazo, Juego> Revancha(const TableroEstado& estado, const std::string& uid, bool acepta,
                                               const std::string& ahora);
  // The game's version: its move count, one more once a rematch is asked, two once it is
  // declined, so a change of either is news for the push channel.
  static int Version(const Juego& juego);
  // Whole seconds the seat in turn has left (plazoJugada after ultimaActividad, at
  // least 0); -1 when the room sets no limit, the game is over or that seat is free.
  static int SegundosRestantes(const TableroEstado& estado, const std::string& ahora);
};

}  // namespace puntos::server
