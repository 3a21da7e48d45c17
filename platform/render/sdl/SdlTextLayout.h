#pragma once
// Places coloured text in a rectangle: cuts the runs into lines at "\n",
// aligns each line and the block of lines as the Text's alignment says, and
// gives one Text draw command per piece of one colour and one direction.
//
// A line holding Arabic letters reads right to left: its Arabic stretches are
// shaped right to left, while Latin words and numbers inside it keep reading
// left to right (a minimal form of the bidirectional rules, enough for
// translated labels with numbers); spaces and punctuation between two
// stretches of one direction take that direction, others the line's. Mirrored
// brackets are not handled.

#include <vector>

#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace puntos {

struct TextLayout {
  std::vector<DrawCommand> commands;
  // Where a caret after the last character goes: the top of its line and
  // the line height.
  Vec2 end;
  float lineHeight = 0;
};

// The width LayOutText gives one line (no line breaks) of these runs.
float LineWidth(TextShaper& cache, const std::vector<TextRun>& line, FontStyle style, int pixels);

TextLayout LayOutText(TextShaper& cache, const std::vector<TextRun>& runs, FontStyle style, int pixels, const Rect& box,
                      TextAlignment alignment);

}  // namespace puntos
