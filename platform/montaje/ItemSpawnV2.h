#pragma once
// ItemSpawnV2: the label of a look. A look is a scene object that shows one
// skin of a line or a box face; its ItemSpawnV2 carries that skin's id, the text
// compared with owner texts ("0", "1", ..., "5000" for the neutral skin). It does
// nothing when it starts or every frame. Kit labels derive from it, so it is not
// final.
//
// It lives beside the engine because both the board core and the kit use it
// (the kit's containers list such labels) and neither may depend on the other.

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class ItemSpawnV2 : public ComponentOf<ItemSpawnV2> {
 public:
  ItemSpawnV2() = default;
  explicit ItemSpawnV2(std::string id) : Id(std::move(id)) {}

  std::string Id;
};

}  // namespace puntos
