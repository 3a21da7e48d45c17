/*
 * Each setter writes straight into the widget it refers to and stores nothing itself, so the
 * widgets hold the only copy of the entry. A value set while its reference is empty is lost.
 */
#pragma once
// UiEntradaNoticia: one entry of a news list: icon, title, content and date.

#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiEntradaNoticia final : public ComponentOf<UiEntradaNoticia> {
 public:
  Ref<Image> IconoImage;
  Ref<Text> TituloText;
  Ref<Text> ContenidoText;
  Ref<Text> FechaText;

  void setIcono(const std::string& sprite) {
    if (Image* i = IconoImage.Get()) i->sprite = sprite;
  }
  void setTitulo(const std::string& t) { Poner(TituloText, t); }
  void setContenido(const std::string& t) { Poner(ContenidoText, t); }
  void setFecha(const std::string& t) { Poner(FechaText, t); }

 private:
  // Shared by the three text setters; static because it needs nothing but the label handed to it.
  static void Poner(const Ref<Text>& label, const std::string& t) {
    if (Text* x = label.Get()) x->text = t;
  }
};

}  // namespace puntos
