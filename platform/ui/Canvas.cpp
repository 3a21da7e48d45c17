/*
 * Answers how large the screen is, how far to scale it and which Canvas governs an object, reading
 * the engine's screen size and walking up the parents afresh on each call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/UiRaycaster.h"

namespace puntos {

namespace {
// Marks an engine whose pointer input has the UI raycaster.
struct UiRaycasterInstalled {};
}  // namespace

void Canvas::Awake() {
  Engine& e = engine();
  if (e.FindService<UiRaycasterInstalled>()) return;
  // The marker lives on the engine, so every later Canvas returns above instead of adding a second
  // raycaster.
  e.SetService(std::make_shared<UiRaycasterInstalled>());
  e.input().AddRaycaster(std::make_unique<UiRaycaster>(), UiRaycaster::kPriority);
}

float Canvas::scaleFactor() const {
  if (referenceResolution.x <= 0) return 1;
  const Vec2 screen = engine().screenSize();
  const float byWidth = screen.x / referenceResolution.x;
  if (scaleMode == CanvasScaleMode::MatchWidth || referenceResolution.y <= 0) return byWidth;
  // A 1080 x 1920 reference in a 1920 x 1080 window gives ratios of about 1.78 and 0.5625, so the
  // scale is 0.5625.
  return std::min(byWidth, screen.y / referenceResolution.y);
}

Rect Canvas::screenRect() const {
  const Vec2 size = engine().screenSize();
  return {0, 0, size.x, size.y};
}

bool Canvas::isRoot() const {
  const SceneObject* parent = owner().parent();
  return !parent || !Nearest(*parent);
}

Canvas* Canvas::Nearest(const SceneObject& object) { return object.GetComponentInParent<Canvas>(); }

Canvas* Canvas::Root(const SceneObject& object) {
  Canvas* root = nullptr;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    // Each further hit is higher up and replaces the last, so a nested Canvas's own rightToLeft
    // and textScale have no effect.
    if (Canvas* c = o->GetComponent<Canvas>()) root = c;
  }
  return root;
}

bool Canvas::RightToLeftAt(const SceneObject& object) {
  const Canvas* root = Root(object);
  return root && root->rightToLeft;
}

float Canvas::TextScaleAt(const SceneObject& object) {
  const Canvas* root = Root(object);
  return root ? root->textScale : 1.f;
}

}  // namespace puntos
