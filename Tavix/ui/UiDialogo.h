#pragma once
// UiDialogo: the view of the yes/no dialog, on a panel. It holds the title
// and question labels and the two buttons, and lets the dialog write the four
// texts and listen to the buttons. Every missing label or button is skipped.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiDialogo final : public ComponentOf<UiDialogo> {
 public:
  Ref<Text> tituloText;
  Ref<Text> tituloDescripcion;
  Ref<Button> SiButton;
  Ref<Button> NoButton;

  // The title label's text.
  void setTitulo(const std::string& titulo);
  // The question label's text.
  void setDescripcion(const std::string& descripcion);
  // The first text label on the button's object or below it, inactive ones
  // included, so that a view that is still hidden shows the right captions.
  void setTextoSiButton(const std::string& texto);
  void setTextoNoButton(const std::string& texto);

  // Adds a click listener to the yes or the no button.
  void onClickSiButton(std::function<void()> accion);
  void onClickNoButton(std::function<void()> accion);
};

}  // namespace puntos
