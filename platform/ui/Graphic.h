#pragma once
// Base of the UI elements that show something (Image, Text): a colour and
// whether the element takes pointer hits. A graphic takes hits only when it
// is enabled, has raycastTarget set and sits on an object with a
// RectTransform under an enabled Canvas (see UiRaycaster).

#include "platform/engine/Component.h"

namespace puntos {

class Graphic : public Component {
 public:
  Color color;  // white
  bool raycastTarget = true;
};

}  // namespace puntos
