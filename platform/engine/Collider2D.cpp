#include "platform/engine/Collider2D.h"

#include <cmath>

#include "platform/engine/Engine.h"

namespace puntos {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 local = transform().InverseTransformPoint(world) - offset;
  return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
  const Vec2 local = transform().InverseTransformPoint(world) - offset;
  return local.Length() <= radius;
}

SceneObject* WorldRaycaster::Raycast(Engine& engine, Vec2 screen, Vec2& world) {
  // Without a view (no camera: headless tests), screen pixels are world units.
  const WorldView* view = engine.FindService<WorldView>();
  world = view ? view->ScreenToWorld(engine, screen) : screen;
  SceneObject* best = nullptr;
  float bestZ = 0;
  for (SceneObject* o : engine.scene().AllObjects(false)) {
    for (Collider2D* c : o->GetComponents<Collider2D>()) {
      if (!c->enabled() || !c->OverlapPoint(world)) continue;
      const float z = o->transform().position().z;
      if (!best || z <= bestZ) {
        best = o;
        bestZ = z;
      }
    }
  }
  return best;
}

}  // namespace puntos
