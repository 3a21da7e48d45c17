#pragma once
// equipado: the equipped mark over an item icon (see MarcaItem).

#include "Tavix/ui/MarcaItem.h"

namespace puntos {

class equipado final : public MarcaItem<equipado> {};

}  // namespace puntos
