/*
 * Checks material indexes against the list and derives the text Id at Start: 1001 becomes "1001",
 * while -1 keeps the existing Id.
 */
#include "Tavix/montaje/itemSpawn.h"

#include "platform/engine/Logger.h"

namespace puntos {

std::optional<std::string> itemSpawn::materialId(std::size_t i) const {
  if (i < v_material.size()) return v_material[i];
  log().Error("Material Fuera de rango");
  return std::nullopt;
}

void itemSpawn::Start() {
  if (v_id > 0) Id = std::to_string(v_id);
}

}  // namespace puntos
