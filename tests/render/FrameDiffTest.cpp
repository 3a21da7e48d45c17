// Which regions a new frame repaints, from its draw list and the last one:
// the platform-free comparison both backends use.
#include "platform/render/sdl/FrameDiff.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace puntos {
namespace {

// The target measures 400 by 300, which is 120000 pixels. The clipping case and the more-than-half
// case below get their numbers from this size.
constexpr int kAnchoPantalla = 400, kAltoPantalla = 300;

DrawCommand Box(Rect r) {
  DrawCommand d;
  d.rect = r;
  d.color = Color{0.2f, 0.3f, 0.4f, 1};
  return d;
}

// Gives one rectangle per command, in list order, so that entry i belongs to command i when Keep
// and Compare take the two together. No text size is passed, which is enough here because these
// lists hold only boxes.
std::vector<PixelRect> BoundsOf(const DrawList& list) {
  std::vector<PixelRect> out;
  for (const DrawCommand& c : list.commands) out.push_back(FrameDiff::Bounds(c));
  return out;
}

// A frame of ten small boxes in a row.
DrawList Row() {
  DrawList list;
  // Box i starts at x = 10 + 38 * i, so box 3 is at 124, box 5 at 200 and box 9 at 352. The gap of
  // 18 pixels between neighbours is still 14 once both have grown by the margin, so neighbours do
  // not touch.
  for (int i = 0; i < 10; ++i) list.commands.push_back(Box({10.f + 38 * i, 100, 20, 20}));
  return list;
}

// The margin Bounds adds around what a command paints.
PixelRect Grown(PixelRect r) { return {r.x - 2, r.y - 2, r.w + 4, r.h + 4}; }

TEST(FrameDiffTest, BoundsCoverWhatACommandPaints) {
  DrawCommand turned = Box({100, 100, 40, 10});
  // The centre is (120, 105) and half the diagonal is sqrt(40² + 10²) / 2, about 20.6. That spans
  // x from 99.4 to 140.6 and y from 84.4 to 125.6, which rounds outwards to 99, 84 and 42 by 42.
  turned.angle = 45;
  DrawCommand line;
  line.kind = DrawKind::Line;
  line.points = {{10, 20}, {50, 20}, {50, 80}};
  // Half the width, 3, goes on every side of the points' extent: x from 10 - 3 to 50 + 3 and y
  // from 20 - 3 to 80 + 3, hence 46 by 66.
  line.width = 6;
  DrawCommand clipped = Box({0, 0, 100, 100});
  clipped.clipped = true;
  // The box and its clip share only the rows from 60 to 100. The margin is added after the
  // clipping, so the bounds reach 2 pixels beyond the clip.
  clipped.clip = {0, 60, 100, 40};
  DrawCommand text;
  text.kind = DrawKind::Text;
  // The rectangle gives a place but no size. The size has to come in through textSize, and without
  // it the bounds are empty.
  text.rect = {30, 40, 0, 0};
  text.text = "x02";
  text.color = Color{1, 1, 1, 1};
  DrawCommand clear = Box({0, 0, 50, 50});
  clear.color.a = 0;
  struct Case {
    const char* what;
    DrawCommand command;
    Vec2 textSize;
    // Fractions round outwards: the plain box spans x from 10.5 to 40.5 and so takes the pixels 10
    // to 41, 31 wide. A command that paints nothing expects an empty rectangle without the margin.
    PixelRect bounds;
  } cases[] = {
      {"a plain box", Box({10.5f, 20, 30, 40}), {}, Grown({10, 20, 31, 40})},
      {"a turned box: the circle through its corners", turned, {}, Grown({99, 84, 42, 42})},
      {"a polyline, half its width around its points", line, {}, Grown({7, 17, 46, 66})},
      {"inside its own clip only", clipped, {}, Grown({0, 60, 100, 40})},
      {"text: the line's painted size", text, {25, 12}, Grown({30, 40, 25, 12})},
      {"text without a size paints nothing", text, {}, {}},
      {"a clear colour paints nothing", clear, {}, {}},
  };
  for (const Case& c : cases) {
    const PixelRect b = FrameDiff::Bounds(c.command, c.textSize);
    EXPECT_EQ(b, c.bounds) << c.what << ": got " << b.x << "," << b.y << " " << b.w << "x" << b.h;
  }
}

TEST(FrameDiffTest, ChangedCommandsDirtyTheirOldAndNewPlaces) {
  const DrawList first = Row();
  struct Case {
    const char* what;
    std::function<void(DrawList&)> change;
    // The order counts, because the vectors are compared element by element. The moved box covers
    // rows 100 to 120 before and 130 to 150 after, so one region of 50 rows holds both places.
    std::vector<PixelRect> regions;
  } cases[] = {
      {"nothing changed", [](DrawList&) {}, {}},
      {"a box recoloured: its own place",
       [](DrawList& l) {
         l.commands[3].color = Color{1, 0, 0, 1};
       },
       {Grown({124, 100, 20, 20})}},
      {"a box moved down: where it was and where it is, in one",
       [](DrawList& l) { l.commands[3].rect.y = 130; },
       {Grown({124, 100, 20, 50})}},
      {"the first and the last box changed: a region each, the boxes between stay",
       [](DrawList& l) {
         l.commands[0].color = Color{1, 0, 0, 1};
         l.commands[9].color = Color{1, 0, 0, 1};
       },
       {Grown({10, 100, 20, 20}), Grown({352, 100, 20, 20})}},
      {"boxes far apart inserted: a region each",
       [](DrawList& l) {
         // Both insertions go to index 9, so the second box lands in front of the first. The list
         // then holds the box at x = 20 before the one at x = 350, and the regions are expected in
         // that same order.
         l.commands.insert(l.commands.begin() + 9, Box({350, 250, 10, 10}));
         l.commands.insert(l.commands.begin() + 9, Box({20, 250, 10, 10}));
       },
       {Grown({20, 250, 10, 10}), Grown({350, 250, 10, 10})}},
      {"a box added at the end",
       [](DrawList& l) {
         l.commands.push_back(Box({200, 200, 10, 10}));
       },
       {Grown({200, 200, 10, 10})}},
      {"a box removed in the middle",
       [](DrawList& l) { l.commands.erase(l.commands.begin() + 5); },
       {Grown({200, 100, 20, 20})}},
      {"a change reaching past the edge: only the part on the target",
       [](DrawList& l) {
         // With the margin the region starts at (388, 288), and cutting it at 400 and 300 leaves
         // 12 by 12.
         l.commands.push_back(Box({390, 290, 40, 40}));
       },
       {{388, 288, 12, 12}}},
  };
  for (const Case& c : cases) {
    FrameDiff diff;
    // Keep records the frame that Compare and Unchanged measure against, so it has to come first.
    // Each case has its own FrameDiff and starts from the same kept frame.
    diff.Keep(first, BoundsOf(first), kAnchoPantalla, kAltoPantalla);
    DrawList next = first;
    c.change(next);
    const FrameDiff::Plan plan = diff.Compare(next, BoundsOf(next), kAnchoPantalla, kAltoPantalla);
    EXPECT_FALSE(plan.whole) << c.what;
    EXPECT_EQ(plan.regions, c.regions) << c.what;
    // Unchanged must agree with Compare: true exactly when there are no regions. It runs after
    // Compare without another Keep, so it also shows that comparing does not replace the kept
    // frame.
    EXPECT_EQ(diff.Unchanged(next, kAnchoPantalla, kAltoPantalla), c.regions.empty()) << c.what;
  }
}

TEST(FrameDiffTest, RepaintsWholeWhenThereIsNoFrameToBuildOnOrMuchChanged) {
  const DrawList first = Row();
  struct Case {
    const char* what;
    // A case may alter the comparison state, the new list or the width, since a reason for a whole
    // repaint can lie in any of the three.
    std::function<void(FrameDiff&, DrawList&, int&)> change;
  } cases[] = {
      {"nothing kept yet", [](FrameDiff& d, DrawList&, int&) { d = FrameDiff(); }},
      {"forgotten (the target lost its pixels)", [](FrameDiff& d, DrawList&, int&) { d.Invalidate(); }},
      {"a new size", [](FrameDiff&, DrawList&, int& width) { width = kAnchoPantalla + 10; }},
      {"a new background", [](FrameDiff&, DrawList& l, int&) { l.background = Color::FromRgb(0x102030); }},
      {"more than half the frame changed (a panel came up)",
       [](FrameDiff&, DrawList& l, int&) {
         // The panel is 400 by 165, or 66000 of 120000 pixels, which is 55 percent and just past
         // the half.
         l.commands.push_back(Box({0, 0, kAnchoPantalla, kAltoPantalla * 0.55f}));
       }},
  };
  for (const Case& c : cases) {
    FrameDiff diff;
    diff.Keep(first, BoundsOf(first), kAnchoPantalla, kAltoPantalla);
    DrawList next = first;
    int width = kAnchoPantalla;
    // This runs after Keep, so that a case can drop the kept frame or depart from it.
    c.change(diff, next, width);
    const FrameDiff::Plan plan = diff.Compare(next, BoundsOf(next), width, kAltoPantalla);
    EXPECT_TRUE(plan.whole) << c.what;
    // In the first three cases the commands equal the kept ones, yet the frame must not count as
    // unchanged, or nothing would be painted on a target that needs it.
    EXPECT_FALSE(diff.Unchanged(next, width, kAltoPantalla)) << c.what;
  }
}

}  // namespace
}  // namespace puntos
