#pragma once
// A label whose text is recomputed every frame from a function: the gallery
// shows live state (a level, a countdown, a stored record) with it. The text
// is written only when it changes.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Text.h"

namespace puntos {

class TextoVivo final : public ComponentOf<TextoVivo> {
 public:
  Ref<Text> texto;
  std::function<std::string()> fuente;

  void Start() override { Update(); }
  void Update() override {
    if (!texto || !fuente) return;
    std::string nuevo = fuente();
    if (nuevo != texto->text) texto->text = std::move(nuevo);
  }
};

}  // namespace puntos
