/*
 * Turns anchors and offsets into screen rectangles and back. rect() and parentRect() call each
 * other up the hierarchy until a root Canvas or the top is reached, so a read costs more the
 * deeper the element sits, and a change to an ancestor shows in the next read. The pivot-based
 * setters write only the offsets.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

namespace puntos {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Rect ScreenRect(const Engine& engine) {
  const Vec2 size = engine.screenSize();
  return {0, 0, size.x, size.y};
}

}  // namespace

Rect RectTransform::parentRect() const {
  for (const SceneObject* o = owner().parent(); o; o = o->parent()) {
    if (const RectTransform* rt = o->GetComponent<RectTransform>()) return rt->rect();
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isRoot()) break;
  }
  return ScreenRect(engine());
}

float RectTransform::scaleFactor() const {
  const Canvas* root = Canvas::Root(owner());
  return root ? root->scaleFactor() : 1.f;
}

Rect RectTransform::rect() const {
  if (const Canvas* c = owner().GetComponent<Canvas>(); c && c->isRoot()) return ScreenRect(engine());
  const Rect parent = parentRect();
  const float scale = scaleFactor();
  const Vec2 min = parent.min() + Mul(anchorMin, parent.size()) + offsetMin * scale;
  const Vec2 max = parent.min() + Mul(anchorMax, parent.size()) + offsetMax * scale;
  return Rect::FromMinMax(min, max);
}

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  offsetMin = offsetMax = {0, 0};
}

Vec2 RectTransform::anchoredPosition() const { return offsetMin + Mul(pivot, sizeDelta()); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
  // Shifting both offsets equally leaves the size unchanged.
  const Vec2 shift = position - anchoredPosition();
  offsetMin = offsetMin + shift;
  offsetMax = offsetMax + shift;
}

void RectTransform::SetSizeDelta(Vec2 size) {
  // Read before the offsets change, since it is derived from them. With pivot 0.5 and offsets -50
  // and 50, size 200 gives -100 and 100.
  const Vec2 at = anchoredPosition();
  offsetMin = at - Mul(pivot, size);
  offsetMax = offsetMin + size;
}

}  // namespace puntos
