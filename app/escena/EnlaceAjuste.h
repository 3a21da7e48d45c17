#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace puntos {

// A switch bound to a stored setting. When the switch starts (its panel is
// first shown) it takes the stored value silently: the setting is already in
// force. Each change the player makes is handed to `escribir`, which applies
// and stores it at once, so nothing depends on how the panel is left.
class EnlaceInterruptor final : public ComponentOf<EnlaceInterruptor> {
 public:
  std::function<bool()> leer;
  std::function<void(bool)> escribir;

  void Start() override {
    Toggle* t = owner().GetComponent<Toggle>();
    if (!t) return;
    if (leer) t->SetIsOnWithoutNotify(leer());
    const Ref<EnlaceInterruptor> self(this);
    t->onValueChanged.AddListener([self](bool on) {
      if (self && self->escribir) self->escribir(on);
    });
  }
};

// A slider bound to a stored setting, the same way; the value is stored
// once when the player lets go (a drag changes it on every step), and the
// optional `cifra` shows it as a percentage.
class EnlaceDeslizador final : public ComponentOf<EnlaceDeslizador> {
 public:
  std::function<float()> leer;
  std::function<void(float)> escribir;
  Ref<Text> cifra;

  void Start() override {
    Scrollbar* b = owner().GetComponent<Scrollbar>();
    if (!b) return;
    if (leer) b->SetValueWithoutNotify(leer());
    const Ref<EnlaceDeslizador> self(this);
    b->onRelease.AddListener([self](float v) {
      if (self && self->escribir) self->escribir(v);
    });
    Mostrar();
  }
  void Update() override { Mostrar(); }

 private:
  void Mostrar() {
    const Scrollbar* b = owner().GetComponent<Scrollbar>();
    Text* t = cifra.Get();
    if (!b || !t) return;
    t->text = std::to_string(static_cast<int>(std::lround(b->value() * 100))) + "%";
  }
};

}  // namespace puntos
