#pragma once
// Rich-text colour tags: "<color=#RRGGBB>red</color>" (also #RRGGBBAA; the
// tag name and the hex digits in either case) split a text into runs of one
// colour each. Tags nest; the innermost colour wins.
//
// Anything that is not a well-formed, balanced colour tag is plain text and
// shows as written: a bad colour ("<color=#12>"), an opening tag that is never
// closed, a closing tag with nothing open, other tags ("<b>"), a lone "<".
// The parser never fails.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace puntos {

struct TextRun {
  std::string text;
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of `text`, in order; text outside any tag has the colour `base`.
// Neighbouring runs of the same colour are merged and empty runs left out, so
// an empty text gives no runs.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// `text` made safe to put inside rich text: it shows as written and starts or
// ends no tag. Each "<" is followed by an invisible word joiner (U+2060), so
// a name such as "<color=#FF0000>Ana" stays plain text.
std::string EscapeRichText(std::string_view text);

}  // namespace puntos
