#pragma once
// ItemSpawnI: marks the components that label catalogued items.

namespace puntos {

class ItemSpawnI {
 public:
  virtual ~ItemSpawnI() = default;
};

}  // namespace puntos
