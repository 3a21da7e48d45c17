#pragma once
// bloqueado: the locked mark over an item icon (see MarcaItem).

#include "Tavix/ui/MarcaItem.h"

namespace puntos {

class bloqueado final : public MarcaItem<bloqueado> {};

}  // namespace puntos
