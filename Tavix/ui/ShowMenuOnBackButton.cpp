/*
 * Polls the back key once per frame and opens up to two panels, each optional independently.
 */
#include "Tavix/ui/ShowMenuOnBackButton.h"

#include "platform/engine/Engine.h"

namespace puntos {

void ShowMenuOnBackButton::Update() {
  if (!engine().input().GetKeyDown(Key::Escape)) return;
  if (SceneObject* v2 = BackMenuV2.Get()) v2->SetActive(true);
  if (menu* m = BackMenu.Get()) m->showMenu();
}

}  // namespace puntos
