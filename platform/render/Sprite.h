#pragma once
// A sprite: what a flat piece of the world looks like, as data only. The object's
// transform places and sizes it (a unit quad centred on the object's origin); the
// renderer draws sprites by sorting order, then by scene order. Drawing itself
// belongs to the render backends.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class Sprite final : public ComponentOf<Sprite> {
 public:
  Sprite() = default;
  Sprite(std::string spriteId, Color tint, int order = 0)
      : sprite(std::move(spriteId)), color(tint), sortingOrder(order) {}

  std::string sprite;  // id of the generated art to draw
  Color color;         // tint, multiplied with the art
  int sortingOrder = 0;
};

}  // namespace puntos
