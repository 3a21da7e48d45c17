#pragma once
// Finds the UI element under the pointer, for PointerInput (registered by the
// first Canvas of an engine, ahead of the world colliders, so UI on top of the
// board takes the touch first).
//
// A hit is an object active in the hierarchy with a RectTransform whose
// rectangle contains the point and an enabled Graphic (Image, Text) with
// raycastTarget, under enabled Canvases only, whose enclosing CanvasGroups all
// block raycasts. Of several hits the topmost wins: the higher sort order of
// the nearest Canvas, then the later in hierarchy order (drawn later).
//
// The answer is the first object from the hit upward that has an enabled
// component handling pointers (a widget: Button, Toggle, ...), so a press on a
// button's label goes to the button. When no such object exists the hit object
// itself is the answer: a panel's background still keeps the touch from the
// world below, it just does nothing with it. The world raycaster is asked only
// when no UI element is hit.

#include "platform/engine/PointerInput.h"

namespace puntos {

class UiRaycaster final : public PointerRaycaster {
 public:
  static constexpr int kPriority = 0;  // before the world's raycaster
  SceneObject* Raycast(Engine& engine, Vec2 screen, Vec2& world) override;

  // The topmost UI element at `screen` before bubbling up, or null.
  static SceneObject* HitAt(Engine& engine, Vec2 screen);
  // The object from `hit` upward that takes its pointer events.
  static SceneObject* Handler(SceneObject& hit);
};

}  // namespace puntos
