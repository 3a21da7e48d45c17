#pragma once
// ShowMenuOnBackButton: in every frame in which the back key (Escape) went
// down, activates the object BackMenuV2 (a simple panel, which by-name
// messages would not reach while closed) and then opens the animated panel
// BackMenu. Either may be empty; nothing closes on the back key.

#include "Tavix/ui/menu.h"
#include "platform/engine/Component.h"

namespace puntos {

class ShowMenuOnBackButton final : public ComponentOf<ShowMenuOnBackButton> {
 public:
  Ref<menu> BackMenu;
  Ref<SceneObject> BackMenuV2;

  void Update() override;
};

}  // namespace puntos
