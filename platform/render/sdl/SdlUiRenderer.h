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

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlTextMeasurer.h"
#include "platform/ui/TextFitCache.h"

namespace puntos {

class Canvas;

// A Canvas as the walk for the UI's objects found it.
struct SeenCanvas {
  const Canvas* canvas = nullptr;
  bool enabled = false;
  bool destroyed = false;
  int sortOrder = 0;
  static SeenCanvas Of(const Canvas& c);
  friend bool operator==(const SeenCanvas&, const SeenCanvas&) = default;
};

class SdlUiRenderer {
 public:
  explicit SdlUiRenderer(TextShaper& text) : text_(text), measurer_(text) {}

  // Appends the UI's commands; `time` (engine seconds) makes the caret blink.
  void Collect(const Scene& scene, double time, DrawList& out);

 private:
  TextShaper& text_;
  SdlTextMeasurer measurer_;      // fits labels exactly as the layout measured them
  TextFitCache fits_{measurer_};  // labels refitted only when they change
  // The objects under enabled canvases with their canvas's sort order, walked
  // for again only when the scene's tree or components or a canvas they were
  // decided by changed.
  bool UiObjectsHold(const Scene& scene) const;
  std::vector<std::pair<const SceneObject*, int>> uiObjects_;
  std::vector<SeenCanvas> canvases_;
  std::uint64_t uiScene_ = 0, uiStructure_ = 0, uiComponents_ = 0;
};

}  // namespace puntos
