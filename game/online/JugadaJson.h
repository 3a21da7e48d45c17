#pragma once
// JugadaJson: one move as the game server takes it, every field text: the
// board's id, the cell's column and row in decimal, the line by the name of a
// TipoRaya value ("ARRIBA" or "LADO") and the skin id that draws it. The
// controller turns it into the move body (ControladorOnlinePuntosYCajas).

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "board/Jugada.h"

namespace puntos {

struct JugadaJson {
  // Which line of the cell; sent by name.
  enum class TipoRaya : std::int32_t { ARRIBA = 0, LADO = 1 };

  std::string idTablero;
  std::string x;
  std::string y;
  std::string raya;
  std::string skinId;

  JugadaJson() = default;
  // Leaves skinId empty.
  JugadaJson(std::string _idTablero, std::string _x, std::string _y, std::string _raya)
      : idTablero(std::move(_idTablero)), x(std::move(_x)), y(std::move(_y)), raya(std::move(_raya)) {}

  // The name of a line kind as it goes on the wire.
  static constexpr std::string_view Nombre(TipoRaya raya) { return raya == TipoRaya::ARRIBA ? "ARRIBA" : "LADO"; }
  // The wire's kind of the board's line kind. The numbers differ (the wire's ARRIBA is
  // 0, the board's 1), so the two never convert by value.
  static constexpr TipoRaya Tipo(Raya raya) { return raya == Raya::LADO ? TipoRaya::LADO : TipoRaya::ARRIBA; }
};

}  // namespace puntos
