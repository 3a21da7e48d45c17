#include "platform/engine/Collider2D.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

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
  const Camera* camera = Camera::Main(engine.scene());
  // Without a camera, screen pixels are world units (headless tests).
  world = camera ? camera->ScreenToWorld(screen, engine.screenSize()) : screen;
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
