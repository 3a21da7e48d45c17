#pragma once
// Where a UI element sits: a rectangle laid out inside its parent's rectangle.
//
// Axes are the screen's: x to the right, y downward, (0, 0) the top left. The
// anchors are fractions of the parent's rectangle (anchorMin (0, 0) is its top
// left corner, anchorMax (1, 1) its bottom right); the offsets move the
// element's top-left corner (offsetMin) and bottom-right corner (offsetMax)
// away from their anchors, in pixels:
//   min = parent.min + anchorMin * parent.size + offsetMin * scale
//   max = parent.min + anchorMax * parent.size + offsetMax * scale
// Equal anchors give a fixed-size element pinned to a point of the parent;
// anchors (0, 0)-(1, 1) with zero offsets fill the parent.
//
// The parent is the nearest ancestor with a RectTransform; a root Canvas (or
// no Canvas at all) stands for the whole screen, and a RectTransform on a root
// Canvas's own object is the whole screen whatever its settings. `scale` is the
// root Canvas's scaleFactor (see Canvas), so offsets are reference pixels.
//
// The pivot (fractions of the element's own size) is the point that
// anchoredPosition places and that SetSizeDelta keeps in place.
//
// The layout ignores the scene object's Transform (position, rotation, scale).
// The rectangle is computed on each call from the current settings; nothing
// is cached.

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace puntos {

class RectTransform final : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 offsetMin{-50, -50};
  Vec2 offsetMax{50, 50};
  Vec2 pivot{0.5f, 0.5f};

  // The element's rectangle on the screen, in screen pixels.
  Rect rect() const;
  // The rectangle the anchors refer to: the parent's, or the screen.
  Rect parentRect() const;
  // Screen pixels per offset pixel.
  float scaleFactor() const;
  bool Contains(Vec2 screen) const { return rect().Contains(screen); }

  // Fills the parent: anchors (0, 0)-(1, 1), offsets zero.
  void Stretch();
  // Anchors both corners at one point of the parent.
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }

  // The pivot's distance from the point the anchors give it, in offset pixels.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // Size beyond what the anchors span, in offset pixels (offsetMax - offsetMin).
  Vec2 sizeDelta() const { return offsetMax - offsetMin; }
  // Resizes around the pivot.
  void SetSizeDelta(Vec2 size);
};

}  // namespace puntos
