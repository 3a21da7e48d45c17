#pragma once
// The game's texts in English and Spanish, in the kit's translation format
// (one element per language code, one <texto id="..."> per text).

#include <string_view>

namespace memoria {

inline constexpr std::string_view kTranslations = R"(<?xml version="1.0" encoding="UTF-8"?>
<idiomas>
  <EN>
    <texto id="title">Memory</texto>
    <texto id="hint">Find the pairs</texto>
    <texto id="moves">Moves</texto>
    <texto id="pairs">Pairs</texto>
    <texto id="coins">Coins</texto>
    <texto id="won">Well done!</texto>
    <texto id="newGame">New game</texto>
  </EN>
  <ES>
    <texto id="title">Memoria</texto>
    <texto id="hint">Encuentra las parejas</texto>
    <texto id="moves">Movimientos</texto>
    <texto id="pairs">Parejas</texto>
    <texto id="coins">Monedas</texto>
    <texto id="won">¡Bien hecho!</texto>
    <texto id="newGame">Nueva partida</texto>
  </ES>
</idiomas>
)";

}  // namespace memoria
