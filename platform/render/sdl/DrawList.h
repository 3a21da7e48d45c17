#pragma once
// What one frame shows, as plain values: the renderers of the world and of
// the UI canvas turn the scene into a list of draw commands, and SdlPainter
// carries them out on an SDL_Renderer. Keeping the list as values lets the
// backend skip drawing a frame that equals the previous one (an idle menu
// costs almost nothing) and lets tests check placement without pixels.
//
// Coordinates are drawable pixels, origin at the top left, y downward.
// Angles are degrees clockwise on the screen, about the rectangle's centre.

#include <string>
#include <vector>
#include "platform/ui/Text.h"

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

namespace puntos {

// FontStyle comes with the UI text model.

enum class DrawKind {
  Art,   // sprite art `sprite` stretched over `rect`, rotated by `angle`, tinted
  Text,  // one line of one colour, its top-left corner at rect.min()
  Line,  // a polyline through `points`, `width` pixels wide, colour to endColor
};

struct DrawCommand {
  DrawKind kind = DrawKind::Art;
  Rect rect;
  float angle = 0;
  Color color;
  // Only what is inside `clip` shows, when clipped (Image fill amounts).
  bool clipped = false;
  Rect clip;
  std::string sprite;  // Art: the art id ("" is a plain rectangle)
  std::string text;    // Text: UTF-8, no line breaks
  int fontPixels = 0;  // Text
  FontStyle font = FontStyle::Regular;
  bool rightToLeft = false;  // Text: shape as Arabic, right to left
  std::vector<Vec2> points;  // Line
  float width = 0;           // Line
  Color endColor;            // Line: colour at the last point

  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
  Color background = Color::FromRgb(0x1E2433);
  std::vector<DrawCommand> commands;

  friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace puntos
