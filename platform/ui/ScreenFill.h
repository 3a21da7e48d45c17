#pragma once
// Covers the whole screen whatever its parent's rectangle: the background of
// a panel whose content is a centred column, so that the background still
// fills a landscape window and keeps touches from what is below.

#include "platform/ui/Layout.h"

namespace puntos {

class ScreenFill final : public ComponentOf<ScreenFill, LayoutController> {
 public:
  void Apply();
};

}  // namespace puntos
