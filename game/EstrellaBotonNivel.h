#pragma once
// EstrellaBotonNivel: a marker on the star images of a level card. It carries
// no data and does nothing; scenes use it to find the stars.

#include "platform/engine/Component.h"

namespace puntos {

class EstrellaBotonNivel final : public ComponentOf<EstrellaBotonNivel> {};

}  // namespace puntos
