#pragma once
// itemSpamMasIcono: marks a catalogued item that has an icon.

#include "platform/engine/Component.h"

namespace puntos {

class itemSpamMasIcono final : public ComponentOf<itemSpamMasIcono> {};

}  // namespace puntos
