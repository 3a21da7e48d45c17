#pragma once
// Turns the UI canvases into draw commands, over the world: every element
// under an enabled Canvas, grouped by its nearest Canvas's sort order (lower
// first), in hierarchy order within a group, and on each object its
// components in order. The rectangles are the RectTransforms' (screen
// pixels); font sizes are scaled by the canvas scale factor.
//
// Looks:
//  - Image: its sprite (same art ids as the world), colour times the
//    enclosing CanvasGroups' alpha, horizontal fill as a clip.
//  - Text: its rich-text runs, aligned; bold by its fontStyle; shrunk and
//    wrapped to fit its rectangle (FitText, kept while the label and its box
//    stay the same), and cut at its edges when it cannot fit.
//  - Widgets (Button, Toggle, Scrollbar, InputField) tint everything on and
//    below them: images darker while pressed (labels keep their colour),
//    everything dimmed and greyed while not interactable. A pressed Button's
//    content also moves down a little.
//  - Toggle: a check box at the left end of its rectangle, ticked when on.
//  - Scrollbar: its handle object when it has an Image; else a drawn handle
//    at the value's place.
//  - InputField: while focused a caret after its text, blinking once a second.

#include "platform/engine/Scene.h"
#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlTextMeasurer.h"
#include "platform/ui/TextFitCache.h"

namespace puntos {

class SdlUiRenderer {
 public:
  explicit SdlUiRenderer(TextShaper& text) : text_(text), measurer_(text) {}

  // Appends the UI's commands; `time` (engine seconds) makes the caret blink.
  void Collect(const Scene& scene, double time, DrawList& out);

 private:
  TextShaper& text_;
  SdlTextMeasurer measurer_;      // fits labels exactly as the layout measured them
  TextFitCache fits_{measurer_};  // labels refitted only when they change
};

}  // namespace puntos
