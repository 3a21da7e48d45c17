#pragma once
// The root of a UI tree. A root Canvas (one with no Canvas above it) covers
// the whole screen (Engine::screenSize); the RectTransforms below it lay out
// inside that rectangle.
//
// Sort order: among overlapping UI, elements of a canvas with a higher
// sortOrder are on top (drawn later, hit first). An element belongs to its
// nearest enclosing Canvas; a nested Canvas lays out like any element and only
// brings its own sort order.
//
// Scaling: with a referenceResolution (width > 0) the UI is authored for that
// resolution and scaled to the window's width. Offsets below the canvas are in
// reference pixels and multiplied by scaleFactor() = screen width / reference
// width; anchors stay fractions of the parent, so edges and stretching follow
// the real screen. A phone-like 1080 x 1920 UI then keeps its proportions
// across the width of any window; a taller or shorter window shows more or
// less reference height. With scaleMode MatchByShape the canvas matches the
// width in windows narrower than the reference's shape and the height in
// wider ones (scale = the smaller of the two ratios), so the whole reference
// rectangle always shows: a landscape window gets more reference width, not
// less height. Without a reference resolution offsets are screen pixels
// (scale 1).

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace puntos {

enum class CanvasScaleMode { MatchWidth, MatchByShape };

class Canvas final : public ComponentOf<Canvas> {
 public:
  int sortOrder = 0;
  Vec2 referenceResolution{0, 0};  // width 0: no scaling
  CanvasScaleMode scaleMode = CanvasScaleMode::MatchWidth;
  // The reading direction of everything under a root Canvas: when set, rows
  // and grids place their children from the right, texts aligned to one
  // side take the other, and horizontal sliders run from the right.
  bool rightToLeft = false;
  // The player's text size under a root Canvas (1, 1.25, 1.5): every label
  // is drawn up to this many times its authored size where its rectangle has
  // the room, and never smaller than it would be at 1.
  float textScale = 1;

  // Screen pixels per reference pixel (1 without a reference resolution).
  float scaleFactor() const;
  // The whole screen.
  Rect screenRect() const;
  // No Canvas on any ancestor.
  bool isRoot() const;

  // The Canvas on this object or its nearest ancestor, or null.
  static Canvas* Nearest(const SceneObject& object);
  // The outermost Canvas on this object or its ancestors, or null.
  static Canvas* Root(const SceneObject& object);
  // Whether `object` is under a right-to-left root Canvas.
  static bool RightToLeftAt(const SceneObject& object);
  // The text scale of the root Canvas above `object` (1 without one).
  static float TextScaleAt(const SceneObject& object);

  // Gives the engine's pointer input the UI raycaster, once per engine: there
  // is no UI to hit before the first Canvas.
  void Awake() override;
};

}  // namespace puntos
