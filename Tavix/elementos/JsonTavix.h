#pragma once
// JsonTavix: reads compact JSON in a log. ToJsonPrettyLog splits the text at
// every "," (the commas are dropped, also those inside strings) and writes
// each piece on a line of its own after as many tabs as the depth: a piece
// holding "{" goes one deeper before it is written, one holding "}" one
// shallower after. It is for reading, not for producing JSON.
//
// The depth never goes below 0: a "}" at depth 0 leaves it there, so stray
// closing braces (which also occur in well-formed JSON, since a piece counts
// one brace of each kind however many it holds) cost no indentation instead
// of asking for a negative number of tabs.

#include <string>
#include <string_view>

namespace puntos {

class JsonTavix {
 public:
  static std::string ToJsonPrettyLog(std::string_view json);
};

}  // namespace puntos
