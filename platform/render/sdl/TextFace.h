#pragma once
// Which face a UI Text on the same object is drawn in: DejaVu Sans unless a
// TextFace says Bold. Data only, no SDL: scenes add it next to a Text.
//
// FIXME: this belongs on Text itself (a font style field); until the UI
// model has one, the SDL renderer looks for this component.

#include "platform/engine/Component.h"
#include "platform/render/sdl/DrawList.h"

namespace puntos {

class TextFace final : public ComponentOf<TextFace> {
 public:
  TextFace() = default;
  explicit TextFace(FontStyle s) : style(s) {}
  FontStyle style = FontStyle::Regular;
};

}  // namespace puntos
