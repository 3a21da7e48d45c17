#include "platform/ui/UiRaycaster.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace puntos {

namespace {

bool HasRaycastGraphic(const SceneObject& o) {
  for (const Graphic* g : o.GetComponents<Graphic>()) {
    if (g->enabled() && g->raycastTarget) return true;
  }
  return false;
}

// The sort order of the nearest Canvas, or false when the object is not under
// a Canvas or one of its Canvases is disabled.
bool CanvasSortOrder(const SceneObject& o, int& sortOrder) {
  const Canvas* nearest = nullptr;
  for (const SceneObject* at = &o; at; at = at->parent()) {
    for (const Canvas* c : at->GetComponents<Canvas>()) {
      if (!c->enabled()) return false;
      if (!nearest) nearest = c;
    }
  }
  if (!nearest) return false;
  sortOrder = nearest->sortOrder;
  return true;
}

}  // namespace

SceneObject* UiRaycaster::HitAt(Engine& engine, Vec2 screen) {
  SceneObject* best = nullptr;
  int bestOrder = 0;
  for (SceneObject* o : engine.scene().AllObjects(false)) {
    if (o->destroying() || !HasRaycastGraphic(*o)) continue;
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt || !rt->Contains(screen)) continue;
    int order = 0;
    if (!CanvasSortOrder(*o, order) || !CanvasGroup::BlocksRaycastsAt(*o)) continue;
    // Hierarchy order is drawing order: a later object at the same sort order
    // is on top.
    if (!best || order >= bestOrder) {
      best = o;
      bestOrder = order;
    }
  }
  return best;
}

SceneObject* UiRaycaster::Handler(SceneObject& hit) {
  for (SceneObject* o = &hit; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i) {
      const Component& c = o->component(i);
      if (c.IsActiveAndEnabled() && c.HandlesPointer()) return o;
    }
  }
  return &hit;
}

SceneObject* UiRaycaster::Raycast(Engine& engine, Vec2 screen, Vec2&) {
  SceneObject* hit = HitAt(engine, screen);
  return hit ? Handler(*hit) : nullptr;
}

}  // namespace puntos
