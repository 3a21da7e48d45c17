/*
 * Combines the enabled groups from an object up to the top of its tree, walking the parents anew
 * on each call, so a changed group takes effect at the next query.
 */
#include "platform/ui/CanvasGroup.h"

namespace puntos {

namespace {

// Calls `visit` with every enabled group on `object` and its ancestors.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (g->enabled()) visit(*g);
    }
  }
}

}  // namespace

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  // Stays true when no enabled group is found.
  bool all = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.interactable; });
  return all;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool all = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { all = all && g.blocksRaycasts; });
  return all;
}

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  // Two nested groups at 0.5 give 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

}  // namespace puntos
