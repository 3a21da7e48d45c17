#pragma once
// UiBotonIconoID: an icon button that reports its id to its owner. A click on
// IniciarButton sends the by-name message EtiquetaMensaje (or
// "OnClickIniciarNivel" when it is empty) with Id to Duenio; without an owner
// nothing happens.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace puntos {

class UiBotonIconoID final : public ComponentOf<UiBotonIconoID> {
 public:
  Ref<SceneObject> Duenio;
  std::string Id;
  std::string EtiquetaMensaje;
  Ref<Image> IconoImage;
  Ref<Button> IniciarButton;

  std::string Icono() const { return IconoImage ? IconoImage->sprite : std::string(); }
  void setIcono(const std::string& sprite) {
    if (Image* i = IconoImage.Get()) i->sprite = sprite;
  }
  Color ColorIcono() const { return IconoImage ? IconoImage->color : Color{}; }
  void setColorIcono(Color c) {
    if (Image* i = IconoImage.Get()) i->color = c;
  }

  void OnClickIniciarNivel();
  void Start() override;

  // The click of both icon buttons and level cards: the message named
  // `etiqueta` (or "OnClickIniciarNivel") with `id` to `duenio`.
  static void Avisar(SceneObject* duenio, const std::string& etiqueta, const std::string& id);
};

}  // namespace puntos
