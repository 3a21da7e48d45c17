#pragma once
// Marks a rectangle of the screen that the layout keeps free of controls,
// such as the strip an advert banner appears in. It does nothing by itself:
// MarginBox leaves room for it and the layout check reports controls that
// reach into it (the marked object's own subtree excepted).

#include "platform/engine/Component.h"

namespace puntos {

class ReservedArea final : public ComponentOf<ReservedArea> {};

}  // namespace puntos
