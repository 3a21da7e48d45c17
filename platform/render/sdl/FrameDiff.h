#pragma once
// Which parts of a frame need repainting, from its draw list and the last
// frame painted on the same target; the part of repainting only what changed
// that both backends share (SdlFrameCache on the desktop, WebBackend on the
// page's canvas). It knows no drawing library: each backend measures how far
// its commands paint (Bounds, with the text size its own text layout gives)
// and carries the plan out.
//
// Compare pairs the commands both lists share, in order, as unchanged; the
// bounds of the others (new, gone or changed: old and new bounds) are the
// dirty regions, merged where they meet or where their union wastes little. The
// plan is to repaint whole when nothing is kept yet, the target's size or the
// background changed, or the dirty regions cover half the frame or more (a
// camera move or zoom changes every world command; past that, clipping and
// culling cost more than they save).

#include <vector>

#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/PixelRect.h"

namespace puntos {

class FrameDiff {
 public:
  struct Plan {
    bool whole = true;               // repaint everything
    std::vector<PixelRect> regions;  // otherwise these (none: the frame is unchanged)
  };

  // The pixels a command may touch (empty when it paints nothing), with a
  // margin for smoothing and rounding. `textSize` is the painted size of a
  // Text command's line, as the backend's text layout makes it.
  static PixelRect Bounds(const DrawCommand& c, Vec2 textSize = {});

  // Whether the target already shows `list` at this size: nothing to repaint
  // (cheaper than measuring every command for Compare).
  bool Unchanged(const DrawList& list, int width, int height) const {
    return valid_ && width == width_ && height == height_ && list == last_;
  }
  // What to repaint of `list`, whose commands paint inside `bounds` (one per
  // command), on a target of `width` x `height` pixels.
  Plan Compare(const DrawList& list, const std::vector<PixelRect>& bounds, int width, int height) const;

  // The target now shows `list` (with its commands' `bounds`).
  void Keep(DrawList list, std::vector<PixelRect> bounds, int width, int height);
  // Forgets the kept frame: the next plan repaints whole (new art, a target
  // whose contents were lost).
  void Invalidate() { valid_ = false; }

 private:
  bool valid_ = false;
  int width_ = 0, height_ = 0;
  DrawList last_;
  std::vector<PixelRect> lastBounds_;
};

}  // namespace puntos
