#pragma once
// UiNivelIconoDescripcion: a level card with an icon, a title and a
// description; a click on IniciarButton (when there is one) reports Id to the
// owner as the icon button does.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiNivelIconoDescripcion final : public ComponentOf<UiNivelIconoDescripcion> {
 public:
  Ref<SceneObject> duenio;
  std::string Id;
  std::string EtiquetaMensaje;
  Ref<Image> IconoImage;
  Ref<Text> TituloText;
  Ref<Text> DescripicionText;
  Ref<Button> IniciarButton;  // may be empty

  std::string Titulo() const { return TituloText ? TituloText->text : std::string(); }
  void setTitulo(const std::string& t) {
    if (Text* x = TituloText.Get()) x->text = t;
  }
  std::string Descripicion() const { return DescripicionText ? DescripicionText->text : std::string(); }
  void setDescripicion(const std::string& t) {
    if (Text* x = DescripicionText.Get()) x->text = t;
  }

  void OnClickIniciarNivel();
  void Start() override;
};

}  // namespace puntos
