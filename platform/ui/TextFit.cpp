#include "platform/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace puntos {

namespace {

std::string Plain(const std::vector<TextRun>& runs) {
  std::string s;
  for (const TextRun& r : runs) s += r.text;
  return s;
}

struct Lines {
  std::vector<std::string> lines;
  std::set<std::size_t> breaks;  // byte offsets of the spaces that became line breaks
};

// Cuts the text at its line breaks and, when `maxWidth` is finite, at the
// last space before a line would get wider than it. A word wider than the
// width stays whole on its own line.
Lines Wrap(TextMeasurer& m, const std::string& text, FontStyle style, int pixels, float maxWidth) {
  Lines out;
  std::size_t start = 0;
  while (true) {
    // A newline at the very end of the text still gives one more, empty line, which counts towards
    // the height.
    const std::size_t nl = text.find('\n', start);
    const std::size_t end = nl == std::string::npos ? text.size() : nl;
    std::string line;
    bool first = true;
    // Running up to and including `end` lets a trailing space yield an empty last word, which
    // keeps that space in the line.
    for (std::size_t i = start; i <= end;) {
      std::size_t sp = text.find(' ', i);
      if (sp == std::string::npos || sp > end) sp = end;
      std::string word = text.substr(i, sp - i);
      if (first) {
        line = std::move(word);
        first = false;
      } else if (std::isfinite(maxWidth) && m.LineWidth(line + " " + word, style, pixels) > maxWidth) {
        out.lines.push_back(std::move(line));
        // This is the space just before the word: in "aa bb" the word "bb" starts at 3, so the
        // break is at 2.
        out.breaks.insert(i - 1);
        line = std::move(word);
      } else {
        line += " " + word;
      }
      i = sp + 1;
    }
    out.lines.push_back(line);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return out;
}

Vec2 SizeOf(TextMeasurer& m, const Lines& lines, FontStyle style, int pixels) {
  float width = 0;
  for (const std::string& l : lines.lines) width = std::max(width, m.LineWidth(l, style, pixels));
  return {width, m.LineHeight(style, pixels) * static_cast<float>(lines.lines.size())};
}

std::vector<TextRun> WithBreaks(std::vector<TextRun> runs, const std::set<std::size_t>& breaks) {
  std::size_t offset = 0;
  for (TextRun& r : runs) {
    // Breaks count from the start of the first run: with runs "ab " and "cd", break 2 is byte 2 of
    // the first. Space and newline are one byte each, so later offsets stay valid.
    for (std::size_t b : breaks)
      if (b >= offset && b < offset + r.text.size()) r.text[b - offset] = '\n';
    offset += r.text.size();
  }
  return runs;
}

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// What a measurement of a label's size looks at, at most: far more than any
// screen shows, so a huge label costs a bounded time.
constexpr std::size_t kMedidaMaxima = 64 * 1024;

// The first `bytes` of `text`, cut before a UTF-8 sequence that would not fit.
std::size_t CorteUtf8(const std::string& text, std::size_t bytes) {
  if (bytes >= text.size()) return text.size();
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return bytes;
}

// The runs cut to their first `bytes` bytes in all.
std::vector<TextRun> Cortadas(std::vector<TextRun> runs, std::size_t bytes) {
  std::size_t offset = 0;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::size_t size = runs[k].text.size();
    if (offset + size > bytes) {
      runs[k].text.resize(CorteUtf8(runs[k].text, bytes - offset));
      runs.resize(runs[k].text.empty() ? k : k + 1);
      break;
    }
    offset += size;
  }
  return runs;
}

std::string Medible(const Text& text) {
  std::string plain = Plain(text.runs());
  plain.resize(CorteUtf8(plain, kMedidaMaxima));
  return plain;
}

}  // namespace

Vec2 MeasureText(TextMeasurer& measurer, const Text& text, int pixels, float maxWidth) {
  const std::string plain = Medible(text);
  if (plain.empty() || pixels <= 0) return {0, 0};
  return SizeOf(measurer, Wrap(measurer, plain, text.fontStyle, pixels, text.wrap ? maxWidth : kUnbounded),
                text.fontStyle, pixels);
}

float WidestWord(TextMeasurer& measurer, const Text& text, int pixels) {
  const std::string plain = Medible(text);
  float widest = 0;
  std::size_t i = 0;
  while (i <= plain.size()) {
    std::size_t end = plain.find_first_of(" \n", i);
    if (end == std::string::npos) end = plain.size();
    if (end > i) widest = std::max(widest, measurer.LineWidth(plain.substr(i, end - i), text.fontStyle, pixels));
    i = end + 1;
  }
  return widest;
}

FittedText FitText(TextMeasurer& measurer, const Text& text, const Rect& box, float scale, float textScale) {
  FittedText out;
  out.runs = text.runs();
  const float agrandado = std::isfinite(textScale) ? std::clamp(textScale, 1.f, 4.f) : 1.f;
  const int authored = std::max(1, static_cast<int>(std::lround(text.fontSize * scale * agrandado)));
  // A label without its own minimum shrinks no further than its size at 1.
  const float smallest = text.minFontSize > 0 ? std::min(text.minFontSize, text.fontSize) : text.fontSize;
  const int minimum = std::clamp(static_cast<int>(std::lround(smallest * scale)), 1, authored);
  // Half a pixel of slack for rounding in the rectangles.
  const float maxWidth = box.width + 0.5f;
  const float maxHeight = box.height + 0.5f;
  // No more of the text can show than fills the box at the smallest size
  // with glyphs a tenth of it wide, four bytes each; a longer label (a
  // megabyte of text) is fitted and drawn only that far, so the work stays
  // bounded whatever it holds, and what is left off would be cut at the box.
  const double porLinea = std::max(0.f, maxWidth) / (0.1 * minimum) + 2;
  const double lineas = std::max(0.f, maxHeight) / (0.5 * minimum) + 2;
  const auto visibles = static_cast<std::size_t>(std::min(porLinea * lineas * 4, 4.0 * kMedidaMaxima));
  if (Plain(out.runs).size() > visibles) out.runs = Cortadas(std::move(out.runs), visibles);
  const std::string plain = Plain(out.runs);
  if (plain.empty()) {
    out.pixels = authored;
    return out;
  }
  auto attempt = [&](int pixels, Lines& lines) {
    lines = Wrap(measurer, plain, text.fontStyle, pixels, text.wrap ? maxWidth : kUnbounded);
    const Vec2 size = SizeOf(measurer, lines, text.fontStyle, pixels);
    return std::pair{size, size.x <= maxWidth && size.y <= maxHeight};
  };
  Lines lines;
  auto [size, fits] = attempt(authored, lines);
  int pixels = authored;
  if (!fits && minimum < authored) {
    // The largest size that fits, by halving the range (fitting is monotone
    // in the size except for rare wrapping steps, where a smaller size wins).
    int lo = minimum, hi = authored - 1, best = -1;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      Lines l;
      if (attempt(mid, l).second) {
        best = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    pixels = best > 0 ? best : minimum;
    std::tie(size, fits) = attempt(pixels, lines);
  }
  out.pixels = pixels;
  out.size = size;
  out.fits = fits;
  if (!lines.breaks.empty()) out.runs = WithBreaks(std::move(out.runs), lines.breaks);
  return out;
}

}  // namespace puntos
