#pragma once
// TablaNiveles: the 46 levels of the challenge ladder, compiled in.
//
// The table lists the levels in playing order; the next id of each entry is the
// id of the entry after it, and the last entry's next id is 0. Lookup is by the
// exact id text, "1" to "46": no leading zeros, signs, spaces or other forms.
//
// Seven levels ("1", "2", "16", "17", "18", "19" and "3") are the designed ones
// written out in TablaNiveles.cpp; the preset lines of the other 39 come from
// tools/level_generator, whose output is game/TablaNivelesGenerada.inc.

#include <span>
#include <string_view>

#include "game/NivelDesafio.h"

namespace puntos {

// Every level, in playing order.
std::span<const NivelDesafio> TablaNiveles();

// The level with exactly this id, or nullptr when there is none.
const NivelDesafio* BuscarNivel(std::string_view id);

}  // namespace puntos
