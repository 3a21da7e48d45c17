#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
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
  using Paneles = std::vector<std::pair<Ref<SceneObject>, std::string>>;

  // `paneles` from the top down, each with the name of its back button among
  // `botones` ("" : none). A name that is not there throws std::logic_error, as a
  // button binding of the scene does, so a misspelt one stops the scene being built
  // instead of leaving that panel without a back key.
  TeclaAtras(Paneles paneles, std::map<std::string, Ref<Button>> botones)
      : paneles(std::move(paneles)), botones(std::move(botones)) {
    for (const auto& [panel, boton] : this->paneles) {
      if (!boton.empty() && !this->botones.contains(boton)) throw std::logic_error("TeclaAtras: no button " + boton);
    }
  }

  Paneles paneles;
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
