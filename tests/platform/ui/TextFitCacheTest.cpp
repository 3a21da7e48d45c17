/*
 * Checks that a cached label fit equals a fresh one, is reused while only the box's position
 * changes, and is dropped once its label goes a frame without being fitted. The tests act out
 * frames by calling Fit and then EndFrame. A measurer with fixed arithmetic takes the place of a
 * real font, and its call count tells a reused fit from a new one.
 */
#include "platform/ui/TextFitCache.h"

#include <gtest/gtest.h>

#include <functional>

namespace puntos::testing {
namespace {

// Characters half the size wide (bold 0.7), lines as tall as the size; counts
// what it is asked, so a test sees whether a label was measured again.
class CountingMeasurer final : public TextMeasurer {
 public:
  float LineWidth(std::string_view line, FontStyle style, int pixels) override {
    ++calls;
    return static_cast<float>(line.size()) * static_cast<float>(pixels) * (style == FontStyle::Bold ? 0.7f : 0.5f);
  }
  float LineHeight(FontStyle, int pixels) override {
    ++calls;
    return static_cast<float>(pixels);
  }
  int calls = 0;
};

struct Inputs {
  // Ten shown characters at 20 px are 10 * 20 * 0.5 = 100 wide; with the tags counted as text, 33
  // characters would be 330.
  Text text{"ab<color=#FF0000>cd fgh</color>ij"};  // "abcd fghij" shown: 20 px fits 120 wide
  Rect box{0, 0, 120, 50};
  float scale = 1;
  float textScale = 1;
  Inputs() {
    text.fontSize = 20;
    text.minFontSize = 8;
  }
};

void ExpectSameFit(const FittedText& got, const FittedText& want) {
  EXPECT_EQ(got.pixels, want.pixels);
  EXPECT_EQ(got.fits, want.fits);
  EXPECT_EQ(got.size.x, want.size.x);
  EXPECT_EQ(got.size.y, want.size.y);
  EXPECT_EQ(got.runs, want.runs);
}

// Compares the same fields as ExpectSameFit but gives a bool, for asserting that two fits differ;
// keep the two in step.
bool SameFit(const FittedText& a, const FittedText& b) {
  return a.pixels == b.pixels && a.fits == b.fits && a.size.x == b.size.x && a.size.y == b.size.y && a.runs == b.runs;
}

TEST(TextFitCacheTest, EveryInputOfTheFitRefitsTheLabelWhenItChanges) {
  using Change = std::function<void(Inputs&)>;
  // A setup makes room for its change to matter: in a box 40 wide the ten characters just fit at 8
  // px, so raising the minimum to 10 px (50 wide) shows.
  const struct {
    const char* label;
    Change setup;  // before the first fit
    Change change;
  } casos[] = {
      {"text", {}, [](Inputs& in) { in.text.text = "abcdefghijklmnop"; }},
      {"colour",
       {},
       [](Inputs& in) {
         in.text.color = Color{1, 0, 0, 1};
       }},
      {"rich text off", {}, [](Inputs& in) { in.text.richText = false; }},
      {"bold", {}, [](Inputs& in) { in.text.fontStyle = FontStyle::Bold; }},
      {"font size", {}, [](Inputs& in) { in.text.fontSize = 12; }},
      {"minimum size", [](Inputs& in) { in.box.width = 40; }, [](Inputs& in) { in.text.minFontSize = 10; }},
      {"wrapping", [](Inputs& in) { in.text.fontSize = 30; }, [](Inputs& in) { in.text.wrap = true; }},
      {"box width", {}, [](Inputs& in) { in.box.width = 60; }},
      {"box height", {}, [](Inputs& in) { in.box.height = 15; }},
      {"canvas scale", {}, [](Inputs& in) { in.scale = 0.5f; }},
      {"player's text size", {}, [](Inputs& in) { in.textScale = 1.5f; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.label);
    CountingMeasurer m;
    TextFitCache cache(m);
    Inputs in;
    if (c.setup) c.setup(in);
    const FittedText before = cache.Fit(in.text, in.box, in.scale, in.textScale);
    cache.EndFrame();
    c.change(in);
    const FittedText want = FitText(m, in.text, in.box, in.scale, in.textScale);
    // Without this guard a stale cached fit would pass the next check whenever the change happened
    // to leave the result alike.
    ASSERT_FALSE(SameFit(want, before)) << "the change must change the fit";
    ExpectSameFit(cache.Fit(in.text, in.box, in.scale, in.textScale), want);
  }
}

TEST(TextFitCacheTest, AnUnchangedLabelIsNotMeasuredAgainEvenWhenItsBoxMoves) {
  CountingMeasurer m;
  TextFitCache cache(m);
  Inputs in;
  in.text.wrap = true;
  in.box.width = 60;  // wraps and shrinks: a fit that measures many times
  const FittedText first = cache.Fit(in.text, in.box, in.scale, in.textScale);
  ASSERT_GT(m.calls, 0);
  for (int frame = 0; frame < 3; ++frame) {
    cache.EndFrame();
    in.box.x += 7;  // a label sliding in, a pressed button's content moving down
    in.box.y -= 3;
    // Taken anew each frame, so a single measurement in any one frame fails the test.
    const int calls = m.calls;
    ExpectSameFit(cache.Fit(in.text, in.box, in.scale, in.textScale), first);
    EXPECT_EQ(m.calls, calls);
  }
}

TEST(TextFitCacheTest, LabelsNotFittedDuringAFrameAreForgotten) {
  CountingMeasurer m;
  TextFitCache cache(m);
  // Equal contents in two Text objects: the size of 2 below shows that entries belong to labels,
  // not to their wording.
  Inputs a, b;
  cache.Fit(a.text, a.box, 1, 1);
  cache.Fit(b.text, b.box, 1, 1);
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 2u);
  cache.Fit(a.text, a.box, 1, 1);
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 1u);  // b left the screen
  const int calls = m.calls;
  cache.Fit(b.text, b.box, 1, 1);
  EXPECT_GT(m.calls, calls);  // back on screen: fitted afresh
  // The entry for a is still held, since no EndFrame has run since its last fit was kept.
  EXPECT_EQ(cache.size(), 2u);
}

}  // namespace
}  // namespace puntos::testing
