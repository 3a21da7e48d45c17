#pragma once
// Builds a CoachBoard from a drawing, top row first: '+' dots, '-' and '|' drawn lines,
// ' ' undrawn ones. A board of w x h boxes is drawn in 2h + 1 rows of 2w + 1 columns.

#include <stdexcept>
#include <string>
#include <vector>

#include "board/CoachBoard.h"

namespace puntos::testing {

inline CoachBoard DibujoTablero(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size()) / 2;
  const int w = static_cast<int>(rows.front().size()) / 2;
  CoachBoard b(w, h);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    if (static_cast<int>(row.size()) != 2 * w + 1) throw std::invalid_argument("row of another width: " + row);
    for (int c = 0; c < 2 * w + 1; ++c) {
      const char ch = row[static_cast<std::size_t>(c)];
      if (r % 2 == 0 && c % 2 == 1 && ch == '-') b.Draw(b.FromJugada({c / 2, h - r / 2, Raya::LADO}));
      if (r % 2 == 1 && c % 2 == 0 && ch == '|') b.Draw(b.FromJugada({c / 2, h - 1 - r / 2, Raya::ARRIBA}));
    }
  }
  return b;
}

}  // namespace puntos::testing
