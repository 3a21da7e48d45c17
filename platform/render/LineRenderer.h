#pragma once
// A polyline in the world, as data only: its points, its width in world units
// and its colours. With useWorldSpace the points are world positions;
// otherwise they are local to the object and follow its transform (position,
// z rotation, scale). The colour runs from startColor at the first point to
// endColor at the last, each multiplied by `color`. The renderer draws lines
// together with sprites by sorting order, then by scene order.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class LineRenderer final : public ComponentOf<LineRenderer> {
 public:
  std::vector<Vec3> points;
  bool useWorldSpace = false;
  float width = 0.1f;  // world units
  Color color;         // tint over the whole line
  Color startColor;    // at the first point
  Color endColor;      // at the last point
  int sortingOrder = 0;

  // Both ends in one colour.
  void SetColors(Color both) { startColor = endColor = both; }
};

}  // namespace puntos
