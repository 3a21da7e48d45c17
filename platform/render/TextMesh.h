#pragma once
// A text label placed in the world (not in the UI canvas), as data only: the
// text, its colour and the height of a character in world units. The render
// backends draw it centred on the object's origin.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace puntos {

class TextMesh final : public ComponentOf<TextMesh> {
 public:
  std::string text;
  Color color;
  float characterSize = 0.25f;
};

}  // namespace puntos
