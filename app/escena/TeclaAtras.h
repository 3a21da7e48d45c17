#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace puntos {

// The back key (Escape): the back button of the panel on top, as if tapped;
// in a match with no panel over it, the pause / menu button; on the main
// menu, the quit button, which asks in the farewell panel. Nothing while the
// loading screen or the house advert shows.
class TeclaAtras final : public ComponentOf<TeclaAtras> {
 public:
  // Panels from the top down, each with its back button ("" : none).
  std::vector<std::pair<Ref<SceneObject>, std::string>> paneles;
  std::map<std::string, Ref<Button>> botones;

  void Update() override {
    if (!engine().input().GetKeyDown(Key::Escape)) return;
    for (const auto& [panel, boton] : paneles) {
      if (!panel || !panel->activeInHierarchy()) continue;
      if (boton.empty()) return;
      const auto it = botones.find(boton);
      Button* b = it == botones.end() ? nullptr : it->second.Get();
      if (b && b->owner().activeInHierarchy() && b->IsInteractable()) b->onClick.Invoke();
      return;
    }
  }
};

}  // namespace puntos
