#pragma once
// The challenge ladder: the challenge lists of the board sizes from the
// smallest up, each in its list's order. A level's place in it is the number
// the match and the challenge cards show ("Level 7 of 46").

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace puntos {

// The place of level `id` in the ladder of `reglas` (size label -> comma-
// separated level ids), counted from 1, and the ladder's length; {0, n} for
// an id outside it. `tamano`, when given, gets the level's size label.
std::pair<int, int> LugarEnEscalera(const std::map<std::string, std::string>& reglas, std::string_view id,
                                    std::string* tamano = nullptr);

}  // namespace puntos
