#pragma once
// ResumenFinJuego: what the end screen says about a finished match, worked out
// from the result and the seats' numbers alone (no engine). The title names the
// player's result, or in a local match the winning seat or the draw; the table
// shows one seat's numbers: the device's player (seat 0) in a match against the
// computer or online, the winner in a local match (in a draw the first of the
// seats that share the most boxes). Its share of boxes is the seat's boxes over
// all the boxes the seats won, so a local seat with 5 of 16 boxes reads 31 %.

#include <array>
#include <cstdint>

namespace puntos {

struct ResumenFinJuego {
  enum class Titulo {
    Ninguno,     // a result that names no seat: the title is left as it is
    Victoria,    // the device's player won
    Derrota,     // the device's player lost
    Empate,      // no single winner
    GanaAsiento  // a local match won by `asiento`
  };

  Titulo titulo = Titulo::Ninguno;
  std::int32_t asiento = 0;     // the seat whose numbers the table shows
  std::int32_t cajas = 0;       // its boxes
  std::int32_t mejorRacha = 0;  // its longest run of boxes
  double efectividad = 0;       // its share of the boxes the seats won, 0 to 1

  // `resultado` is the board's: the winning seat, or -1 for no single winner.
  // `local` for a local match of `asientos` seats (2 to 4, clamped); otherwise
  // seat 0 is the player and seat 1 the opponent.
  static ResumenFinJuego De(bool local, std::int32_t resultado, std::int32_t asientos,
                            const std::array<std::int32_t, 4>& cajas, const std::array<std::int32_t, 4>& rachas);
};

}  // namespace puntos
