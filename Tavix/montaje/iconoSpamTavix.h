#pragma once
// iconoSpamTavix: the icon of a catalogued item (a sprite name) and the
// material it is drawn with; stores and menus read it through the containers.

#include <string>

#include "platform/engine/Component.h"

namespace puntos {

class iconoSpamTavix final : public ComponentOf<iconoSpamTavix> {
 public:
  iconoSpamTavix() = default;
  explicit iconoSpamTavix(std::string icono) : v_iconoSprite(std::move(icono)) {}

  std::string v_iconoSprite;
  std::string v_iconoMaterial;
  std::string id;

  const std::string& getIcono() const { return v_iconoSprite; }
};

}  // namespace puntos
