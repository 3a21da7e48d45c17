#pragma once
// UiVistaPreviaIconoCaracteristicas: a preview card, an image and a list of
// labels each known by the name of its scene object.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace puntos {

class UiVistaPreviaIconoCaracteristicas final : public ComponentOf<UiVistaPreviaIconoCaracteristicas> {
 public:
  Ref<Image> VistaPreviaIcono;
  std::vector<Ref<Text>> CampoGenerico;

  std::string VistaPreviaIcono1() const { return VistaPreviaIcono ? VistaPreviaIcono->sprite : std::string(); }
  void setVistaPreviaIcono1(const std::string& sprite) {
    if (Image* i = VistaPreviaIcono.Get()) i->sprite = sprite;
  }
  // The first label whose object is named `nombre` shows `value`; false when
  // there is none.
  bool ActualizarCampo(const std::string& nombre, const std::string& value);
};

}  // namespace puntos
