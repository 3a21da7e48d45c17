#pragma once
// Final3EstrellasAnimatorController: a marker on the object whose animator
// plays the end screen's three stars. It carries no data and does nothing.

#include "platform/engine/Component.h"

namespace puntos {

class Final3EstrellasAnimatorController final : public ComponentOf<Final3EstrellasAnimatorController> {};

}  // namespace puntos
