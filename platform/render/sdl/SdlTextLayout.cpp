/*
 * Cuts coloured runs into lines and lines into pieces of one direction, then places the pieces as
 * text commands. For a line with Arabic, SplitByDirection classifies each code point, settles the
 * neutral ones and joins neighbours into pieces, which are then reversed into screen order; other
 * lines keep one piece per run. LineWidth and LayOutText each do this cutting and must stay in
 * step, or measured widths would differ from drawn ones.
 */
#include "platform/render/sdl/SdlTextLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace puntos {

namespace {

enum class Dir { Ltr, Rtl, Neutral };

// A stretch shaped in one call. Its text stays in reading order; only the order of the pieces is
// reversed for the screen.
struct Piece {
  std::string text;
  Color color;
  bool rightToLeft = false;
};

Dir Classify(char32_t c) {
  if (IsArabic(c)) {
    // Arabic-Indic digits read left to right like any number.
    return (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9) ? Dir::Ltr : Dir::Rtl;
  }
  if (c < 0x80) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return alnum ? Dir::Ltr : Dir::Neutral;
  }
  // Other punctuation blocks are neutral; other letters read left to right.
  if ((c >= 0x2000 && c <= 0x206F) || c == 0x00A0 || c == 0x00AB || c == 0x00BB) return Dir::Neutral;
  return Dir::Ltr;
}

// Cuts one line (pieces of one colour) into pieces of one colour and one
// direction, in reading order.
std::vector<Piece> SplitByDirection(const std::vector<TextRun>& line) {
  // One code point: the index of its run and its byte range in that run's text, end excluded.
  struct Char {
    std::size_t run, begin, end;
    Dir dir;
  };
  std::vector<Char> chars;
  for (std::size_t r = 0; r < line.size(); ++r) {
    const std::string& t = line[r].text;
    for (std::size_t i = 0; i < t.size();) {
      const std::size_t begin = i;
      // NextCodePoint moves i past the code point, so begin and i enclose its bytes.
      const char32_t c = NextCodePoint(t, i);
      chars.push_back({r, begin, i, Classify(c)});
    }
  }
  // Neutrals between two strong characters of one direction take it; the rest
  // take the line's direction (right to left).
  for (std::size_t i = 0; i < chars.size();) {
    if (chars[i].dir != Dir::Neutral) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < chars.size() && chars[j].dir == Dir::Neutral) ++j;
    const Dir before = i > 0 ? chars[i - 1].dir : Dir::Rtl;
    const Dir after = j < chars.size() ? chars[j].dir : Dir::Rtl;
    // The line's ends count as right to left. In "ab 12" followed by a space and an Arabic letter,
    // the first space lies between two left-to-right characters and joins them into one stretch,
    // while the second takes the line's direction.
    const Dir resolved = before == after ? before : Dir::Rtl;
    for (std::size_t k = i; k < j; ++k) chars[k].dir = resolved;
    i = j;
  }
  std::vector<Piece> out;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const Char& c = chars[i];
    const bool rtl = c.dir == Dir::Rtl;
    const std::string_view bytes = std::string_view(line[c.run].text).substr(c.begin, c.end - c.begin);
    // A new run starts a new piece even in the same direction, since a piece has a single colour.
    const bool continues = i > 0 && chars[i - 1].run == c.run && chars[i - 1].dir == c.dir;
    if (continues) out.back().text += bytes;
    else out.push_back({std::string(bytes), line[c.run].color, rtl});
  }
  return out;
}

// Empty lines are kept, so they take up height and can hold the caret: "a\n\nb" gives three lines
// with the middle one empty, and no text at all gives one empty line.
std::vector<std::vector<TextRun>> SplitLines(const std::vector<TextRun>& runs) {
  std::vector<std::vector<TextRun>> lines(1);
  for (const TextRun& run : runs) {
    std::size_t start = 0;
    while (true) {
      const std::size_t nl = run.text.find('\n', start);
      const std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
      if (!part.empty()) lines.back().push_back({part, run.color});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

// 0 for start, 0.5 for centre, 1 for end, per axis.
Vec2 AlignmentFactors(TextAlignment a) {
  // Relies on the enum listing three alignments per row, rows from the top: value 5 gives 5 % 3 =
  // 2, so 1 across, and 5 / 3 = 1, so 0.5 down.
  const int i = static_cast<int>(a);
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

// The line's pieces in visual order, left to right.
std::vector<Piece> PiecesOf(const std::vector<TextRun>& line) {
  // A single Arabic letter in any run turns the whole line.
  bool rtlLine = false;
  for (const TextRun& r : line) rtlLine = rtlLine || ContainsArabic(r.text);
  std::vector<Piece> pieces;
  if (rtlLine) {
    pieces = SplitByDirection(line);
    std::reverse(pieces.begin(), pieces.end());
  } else {
    for (const TextRun& r : line) pieces.push_back({r.text, r.color, false});
  }
  return pieces;
}

}  // namespace

float LineWidth(TextShaper& cache, const std::vector<TextRun>& line, FontStyle style, int pixels) {
  float width = 0;
  for (const Piece& p : PiecesOf(line)) width += static_cast<float>(cache.Width(p.text, style, pixels, p.rightToLeft));
  return width;
}

TextLayout LayOutText(TextShaper& cache, const std::vector<TextRun>& runs, FontStyle style, int pixels, const Rect& box,
                      TextAlignment alignment) {
  TextLayout layout;
  const auto lines = SplitLines(runs);
  const float skip = static_cast<float>(cache.LineSkip(style, pixels));
  layout.lineHeight = skip;
  const Vec2 f = AlignmentFactors(alignment);
  // A block taller than the box gives a negative offset: centred, three lines of 40 in a height of
  // 100 start 10 above the box and end 10 below it.
  float y = box.y + (box.height - skip * lines.size()) * f.y;
  for (const auto& line : lines) {
    bool rtlLine = false;
    for (const TextRun& r : line) rtlLine = rtlLine || ContainsArabic(r.text);
    std::vector<Piece> pieces;
    if (rtlLine) {
      pieces = SplitByDirection(line);
      std::reverse(pieces.begin(), pieces.end());  // visual order, left to right
    } else {
      for (const TextRun& r : line) pieces.push_back({r.text, r.color, false});
    }
    float width = 0;
    // Alignment needs the full width before the first piece can be placed.
    for (const Piece& p : pieces) width += cache.Shape(p.text, style, pixels, p.rightToLeft).width;
    const float x0 = box.x + (box.width - width) * f.x;
    float x = x0;
    for (const Piece& p : pieces) {
      const ShapedLine e = cache.Shape(p.text, style, pixels, p.rightToLeft);
      DrawCommand c;
      c.kind = DrawKind::Text;
      // Only the drawn position is rounded; x keeps its fraction, so rounding errors do not add up
      // along the line.
      c.rect = {std::round(x), std::round(y), static_cast<float>(e.width), static_cast<float>(e.height)};
      c.color = p.color;
      c.text = p.text;
      c.fontPixels = pixels;
      c.font = style;
      c.rightToLeft = p.rightToLeft;
      layout.commands.push_back(std::move(c));
      x += e.width;
    }
    // Overwritten by each line, so the last one stands. Right-to-left text ends at its left edge.
    layout.end = {rtlLine ? x0 : x0 + width, y};
    y += skip;
  }
  return layout;
}

}  // namespace puntos
