#pragma once
// Shows a scene object's world position in the UI: the object is a UI
// element of a gallery row, and every frame its anchors go to where its world
// position falls in the world box `desde`-`hasta` (y up) over its parent's
// rectangle, `tamano` reference pixels big times its x scale. Kit components
// that move, turn or shrink transforms can so be watched on a gallery page.

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace puntos::galeria {

class EnFila final : public ComponentOf<EnFila> {
 public:
  Vec2 desde{0, 0};
  Vec2 hasta{1, 1};
  Vec2 tamano{60, 60};

  void Start() override { Update(); }
  void Update() override {
    auto* rt = owner().GetComponent<RectTransform>();
    if (!rt || hasta.x == desde.x || hasta.y == desde.y) return;
    const Vec3 p = transform().position();
    const Vec2 f{(p.x - desde.x) / (hasta.x - desde.x), (hasta.y - p.y) / (hasta.y - desde.y)};
    const float escala = transform().localScale.x;
    const Vec2 medio = tamano * (escala / 2);
    rt->anchorMin = rt->anchorMax = f;
    rt->offsetMin = {-medio.x, -medio.y};
    rt->offsetMax = medio;
  }
};

}  // namespace puntos::galeria
