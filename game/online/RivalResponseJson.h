#pragma once
// RivalResponseJson: the game server's answer to a request of the rival search
// (quick match, invite, joining by code, the waiting player's poll, leaving)
// and of the rematch. Every field is text, filled by the JSON mapper by member
// name; a refused request's answer fills only `error`.

#include <string>
#include <tuple>

#include "platform/net/JsonMapper.h"

namespace puntos {

struct RivalResponseJson {
  std::string resultado;  // "esperando", "emparejado", "cancelado"; "pedida", "aceptada", "rechazada"
  std::string idTablero;  // the match's board once paired, the rematch's board
  std::string codigo;     // an invite's code
  std::string caduca;     // seconds the invite has left
  std::string revancha;   // after a rematch request: "1"/"2" the seat that asked, "no" declined
  std::string error;      // a refused request's reason (for the log)

  static constexpr auto JsonFields() {
    using R = RivalResponseJson;
    return std::tuple{JsonField{"resultado", &R::resultado}, JsonField{"idTablero", &R::idTablero},
                      JsonField{"codigo", &R::codigo},       JsonField{"caduca", &R::caduca},
                      JsonField{"revancha", &R::revancha},   JsonField{"error", &R::error}};
  }
};

}  // namespace puntos
