#pragma once

#include <string>
#include <string_view>

#include "Tavix/idioma/idiomaV2.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace puntos {

// A short sentence over the screen for a few seconds, taking no touch: what
// a tap could not do, and how to get there. A new sentence replaces the one
// showing and starts its time again.
class AvisoBreve final : public ComponentOf<AvisoBreve> {
 public:
  static constexpr double kSegundos = 2.5;

  Ref<SceneObject> tarjeta;  // switched on while a sentence shows
  Ref<Text> texto;

  // Shows the text of `textoId` in the current language.
  void Mostrar(std::string_view textoId) {
    if (Text* t = texto.Get()) t->text = idiomaV2::textoTraducido(engine(), textoId);
    if (SceneObject* o = tarjeta.Get()) o->SetActive(true);
    hasta_ = engine().time() + kSegundos;
  }

  // The sentence showing, or "" when none is.
  std::string Mostrado() const {
    const SceneObject* o = tarjeta.Get();
    const Text* t = texto.Get();
    return o && t && o->activeSelf() ? t->text : "";
  }

  void Update() override {
    SceneObject* o = tarjeta.Get();
    if (o && o->activeSelf() && engine().time() >= hasta_) o->SetActive(false);
  }

 private:
  double hasta_ = 0;
};

}  // namespace puntos
