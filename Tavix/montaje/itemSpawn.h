#pragma once
// itemSpawn: the label of a catalogued item with a numeric id and the
// materials it can be shown in. When it starts and v_id is above 0, the text
// id becomes v_id in decimal, so text look-ups find it too.
//
// Materials are art names, as sprites are.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tavix/montaje/ItemSpawnI.h"
#include "platform/montaje/ItemSpawnV2.h"

namespace puntos {

class itemSpawn final : public ComponentOf<itemSpawn, ItemSpawnV2>, public ItemSpawnI {
 public:
  itemSpawn() = default;
  explicit itemSpawn(std::int32_t id) : v_id(id) {}

  std::int32_t v_id = -1;
  std::vector<std::string> v_material;

  std::size_t materialLength() const { return v_material.size(); }
  // Material i, or none with the log line "Material Fuera de rango".
  std::optional<std::string> materialId(std::size_t i) const;

  void Start() override;
};

}  // namespace puntos
