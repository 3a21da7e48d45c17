/*
 * Checks how colour tags in a string become runs of text with one colour each. A table pairs
 * inputs with the expected runs, and a second test goes through a label to see its rich text
 * switch turn the parsing on and off.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace puntos {

// GoogleTest finds this by argument-dependent lookup, so it must stay in puntos, outside the
// unnamed namespace, for failures to print runs readably.
void PrintTo(const TextRun& run, std::ostream* os) {
  *os << "{\"" << run.text << "\" rgba " << run.color.r << " " << run.color.g << " " << run.color.b << " "
      << run.color.a << "}";
}

namespace {

const Color kBase{0.1f, 0.2f, 0.3f, 1};
// The colours come before kCases because the table copies them when it is initialised, in order of
// definition.
const Color kRed = Color::FromRgb(0xFF0000);
const Color kGreen = Color::FromRgb(0x00FF00);
const Color kHalfBlue{0, 0, 1, 0x80 / 255.f};

struct RichCase {
  const char* input;
  std::vector<TextRun> runs;
};

// A closing tag pairs with the nearest open one, so an outer tag left unclosed becomes plain text
// while the inner one still colours. Neighbouring runs of equal colour merge, and empty ones are
// dropped.
const RichCase kCases[] = {
    {"", {}},
    {"plain", {{"plain", kBase}}},
    {"a<color=#FF0000>b</color>c", {{"a", kBase}, {"b", kRed}, {"c", kBase}}},
    {"<COLOR=#00ff00>x</Color>", {{"x", kGreen}}},
    {"<color=#0000FF80>x</color>", {{"x", kHalfBlue}}},
    {"<color=#FF0000>r<color=#00FF00>g</color>r</color>", {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
    {"<color=#FF0000>a</color><color=#FF0000>b</color>", {{"ab", kRed}}},
    {"<color=#FF0000></color>x", {{"x", kBase}}},
    {"ñ<color=#FF0000>é</color>", {{"ñ", kBase}, {"é", kRed}}},
    // Malformed tags are shown as written.
    {"<color=#12345>x</color>", {{"<color=#12345>x</color>", kBase}}},
    {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
    {"<color=#FF00000>x</color>", {{"<color=#FF00000>x</color>", kBase}}},
    {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
    {"<color=#>x</color>", {{"<color=#>x</color>", kBase}}},
    {"<color=#FF0000>never closed", {{"<color=#FF0000>never closed", kBase}}},
    {"stray</color> close", {{"stray</color> close", kBase}}},
    {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
    {"a < b > c", {{"a < b > c", kBase}}},
    {"<color=#FF0000", {{"<color=#FF0000", kBase}}},
    {"<", {{"<", kBase}}},
    {"<<color=#FF0000>x</color>", {{"<", kBase}, {"x", kRed}}},
    {"<color=#FF0000>a<color=#00FF00>b</color>", {{"<color=#FF0000>a", kBase}, {"b", kGreen}}},
    {"<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", kBase}}},
    {"<color=#FF0000><color=#00FF00>x</color>", {{"<color=#FF0000>", kBase}, {"x", kGreen}}},
};

TEST(RichTextTest, ColourTagsSplitTextIntoRunsAndMalformedOnesStayText) {
  for (const RichCase& c : kCases) {
    EXPECT_EQ(ParseRichText(c.input, kBase), c.runs) << "input: " << c.input;
  }
}

TEST(RichTextTest, TextShowsRunsOnlyWithRichTextOn) {
  Text label("Turno de <color=#FF0000>Rojo</color>");
  label.color = kBase;
  EXPECT_EQ(label.shownText(), "Turno de Rojo");
  // The two runs are "Turno de " in the label's colour and "Rojo" in red.
  EXPECT_EQ(label.runs().size(), 2u);

  label.richText = false;
  EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"Turno de <color=#FF0000>Rojo</color>", kBase}}));
}

}  // namespace
}  // namespace puntos
