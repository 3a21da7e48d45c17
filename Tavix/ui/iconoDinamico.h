#pragma once
// iconoDinamico: an image that shows one of three sprites by keyword:
// "monedas" the first, "malos" the second, "jefes" the third. Other keywords
// (also in another letter case) change nothing; a keyword whose sprite is
// missing from `iconos` changes nothing either and is logged.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"

namespace puntos {

class iconoDinamico final : public ComponentOf<iconoDinamico> {
 public:
  std::vector<std::string> iconos;
  Ref<Image> imagen;  // of its own object, found when it starts

  void cambiarIcono(const std::string& icono);
  void Start() override;
};

}  // namespace puntos
