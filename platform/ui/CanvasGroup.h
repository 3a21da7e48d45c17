#pragma once
// Settings for a whole UI subtree: its opacity, whether its widgets take
// input, and whether its elements catch pointer hits at all.
//
// Groups nest by combining: a widget is interactable only when every enabled
// group on its object and its ancestors is interactable; an element catches
// hits only when every such group blocks raycasts; the alpha is the product.
// A disabled CanvasGroup component counts for nothing.
//
// A panel that must not take touches (a closing menu) turns both interactable
// and blocksRaycasts off; interactable alone keeps the touches from reaching
// the world below but makes its widgets ignore them.

#include "platform/engine/Component.h"

namespace puntos {

class CanvasGroup final : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;  // 0..1, multiplies the opacity of everything below
  bool interactable = true;
  bool blocksRaycasts = true;

  // The combined settings of the groups enclosing `object` (itself included).
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);
  static float AlphaAt(const SceneObject& object);
};

}  // namespace puntos
