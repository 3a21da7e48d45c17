#include <memory>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/MarginBox.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextMeasurer.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// Every character half the size wide, lines as tall as the size: widths
// that are easy to work out by hand.
class HalfWidthMeasurer final : public TextMeasurer {
 public:
  float LineWidth(std::string_view line, FontStyle, int pixels) override {
    return static_cast<float>(line.size()) * static_cast<float>(pixels) / 2;
  }
  float LineHeight(FontStyle, int pixels) override { return static_cast<float>(pixels); }
};

void ExpectRect(const SceneObject& o, const Rect& want) {
  SCOPED_TRACE(o.name());
  const Rect got = o.GetComponent<RectTransform>()->rect();
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
  EXPECT_NEAR(got.width, want.width, 0.01f);
  EXPECT_NEAR(got.height, want.height, 0.01f);
}

class LayoutTest : public UiTest {
 protected:
  LayoutTest() { engine.Service<TextMeasurement>().Use(std::make_shared<HalfWidthMeasurer>()); }

  // A container covering `r` of an unscaled canvas.
  SceneObject& Container(Rect r) { return Element("box", MakeCanvas(), At(r)); }

  SceneObject& Child(SceneObject& parent, const std::string& name, LayoutElement le) {
    SceneObject& o = Element(name, parent, {});
    o.AddComponent<LayoutElement>(le);
    return o;
  }

  static LayoutElement Sizes(Vec2 min, Vec2 preferred, Vec2 flexible = {0, 0}) {
    LayoutElement le;
    le.minWidth = min.x;
    le.minHeight = min.y;
    le.preferredWidth = preferred.x;
    le.preferredHeight = preferred.y;
    le.flexibleWidth = flexible.x;
    le.flexibleHeight = flexible.y;
    return le;
  }
};

// Three children of preferred heights 100, 200, 100 (minimums 50, 100, 50)
// in a column of 200 px width with padding 10 and spacing 20.
struct StackCase {
  const char* label;
  float height;      // of the container
  Vec2 flexible[3];  // of the children
  LayoutAlign alignment;
  float y[3], h[3];  // expected
};

const StackCase kStacks[] = {
    // 460 = 10 + 100 + 20 + 200 + 20 + 100 + 10: exactly the preferred sizes.
    {"preferred sizes fill exactly", 460, {}, LayoutAlign::Start, {10, 130, 350}, {100, 200, 100}},
    {"spare room left at the end", 560, {}, LayoutAlign::Start, {10, 130, 350}, {100, 200, 100}},
    {"spare room split around, centred", 560, {}, LayoutAlign::Center, {60, 180, 400}, {100, 200, 100}},
    {"spare room below the top, end-aligned", 560, {}, LayoutAlign::End, {110, 230, 450}, {100, 200, 100}},
    {"spare room to the flexible children by weight",
     560,
     {{0, 1}, {0, 0}, {0, 3}},
     LayoutAlign::Start,
     {10, 155, 375},
     {125, 200, 175}},
    // Room 260 between the minimum sum 200 and the preferred 400: 30 % of the way.
    {"short of room: every child shrinks alike toward its minimum",
     320,
     {},
     LayoutAlign::Start,
     {10, 95, 245},
     {65, 130, 65}},
    {"below the minimums the children keep them", 100, {}, LayoutAlign::Start, {10, 80, 200}, {50, 100, 50}},
};

TEST_F(LayoutTest, VerticalStackSharesItsHeightByMinimumPreferredAndFlexibleSizes) {
  for (const StackCase& c : kStacks) {
    SCOPED_TRACE(c.label);
    scene().Clear();
    SceneObject& box = Container({0, 0, 200, c.height});
    auto& stack = box.AddComponent<VerticalStack>(20.f);
    stack.padding = Padding::All(10);
    stack.alignment = c.alignment;
    SceneObject* kids[3];
    const float minH[3] = {50, 100, 50}, prefH[3] = {100, 200, 100};
    for (int i = 0; i < 3; ++i)
      kids[i] = &Child(box, "c" + std::to_string(i), Sizes({30, minH[i]}, {60, prefH[i]}, c.flexible[i]));
    engine.Step();
    for (int i = 0; i < 3; ++i) ExpectRect(*kids[i], {10, c.y[i], 180, c.h[i]});
  }
}

TEST_F(LayoutTest, StackCrossSizeStretchesOrKeepsThePreferredSizeAligned) {
  SceneObject& box = Container({0, 0, 300, 100});
  auto& row = box.AddComponent<HorizontalStack>(10.f);
  row.stretchCross = false;
  row.crossAlignment = LayoutAlign::End;
  row.alignment = LayoutAlign::Start;
  SceneObject& a = Child(box, "a", Sizes({0, 0}, {50, 40}));
  SceneObject& b = Child(box, "b", Sizes({0, 0}, {50, 40}, {0, 1}));  // flexible across: fills the height
  SceneObject& c = Child(box, "c", Sizes({0, 0}, {50, 400}));         // taller than the row: clamped
  ApplyLayout(box);
  ExpectRect(a, {0, 60, 50, 40});
  ExpectRect(b, {60, 0, 50, 100});
  ExpectRect(c, {120, 0, 50, 100});

  row.reversed = true;  // right to left: the first child ends up last
  ApplyLayout(box);
  ExpectRect(c, {0, 0, 50, 100});
  ExpectRect(a, {120, 60, 50, 40});
}

TEST_F(LayoutTest, InactiveAndIgnoredChildrenTakeNoRoom) {
  SceneObject& box = Container({0, 0, 100, 300});
  box.AddComponent<VerticalStack>().alignment = LayoutAlign::Start;
  SceneObject& hidden = Child(box, "hidden", Sizes({0, 0}, {0, 100}));
  hidden.SetActive(false);
  LayoutElement ignored = Sizes({0, 0}, {0, 100});
  ignored.ignoreLayout = true;
  SceneObject& free = Child(box, "free", ignored);
  Apply(*free.GetComponent<RectTransform>(), At({5, 5, 10, 10}));
  SceneObject& shown = Child(box, "shown", Sizes({0, 0}, {0, 100}));
  ApplyLayout(box);
  ExpectRect(shown, {0, 0, 100, 100});
  ExpectRect(free, {5, 5, 10, 10});
}

// A closed panel opened, and a row switched on, by work that runs after the
// frame's updates (a timer, a posted task): laid out before the frame ends,
// so that neither the picture nor the next tap sees it unplaced.
TEST_F(LayoutTest, APanelOpenedAfterTheFramesUpdatesIsLaidOutInThatFrame) {
  SceneObject& box = Container({0, 0, 100, 300});
  box.AddComponent<VerticalStack>().alignment = LayoutAlign::Start;
  Child(box, "first", Sizes({0, 0}, {0, 100}));
  SceneObject& row = Child(box, "row", Sizes({0, 0}, {0, 50}));
  row.SetActive(false);
  box.SetActive(false);
  engine.Step();
  engine.Post([&] {
    box.SetActive(true);
    row.SetActive(true);
  });
  engine.Step();
  ExpectRect(row, {0, 100, 100, 50});
}

TEST_F(LayoutTest, NestedGroupsLayOutTopDownInOneFrameOnAScaledCanvas) {
  // A half-size window of the 1080 x 1920 reference: every figure halves.
  SceneObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->referenceResolution = {1080, 1920};
  SceneObject& column = Element("column", canvas, {});
  column.AddComponent<VerticalStack>(40.f).alignment = LayoutAlign::Start;
  column.GetComponent<VerticalStack>()->padding = Padding::All(100);
  SceneObject& row = Child(column, "row", Sizes({0, 0}, {-1, -1}));
  row.AddComponent<HorizontalStack>(20.f);
  SceneObject& left = Child(row, "left", Sizes({0, 0}, {200, 150}, {1, 0}));
  SceneObject& right = Child(row, "right", Sizes({0, 0}, {200, 150}, {1, 0}));
  SceneObject& below = Child(column, "below", Sizes({0, 0}, {0, 300}));
  engine.Step();
  // The row asks for its children's preferred height (150) and fills the width.
  ExpectRect(row, {50, 50, 440, 75});
  ExpectRect(left, {50, 50, 215, 75});
  ExpectRect(right, {275, 50, 215, 75});
  ExpectRect(below, {50, 145, 440, 150});
}

struct GridCase {
  const char* label;
  int columns;
  Vec2 cell;
  bool reversed;
  Rect first, last;  // of five children in a 320 px wide grid with 20 px gaps
};

const GridCase kGrids[] = {
    // The short last row (two cells) is centred under the full ones.
    {"fixed columns share the width, square cells",
     3,
     {0, 0},
     false,
     {0, 0, 93.33f, 93.33f},
     {170, 113.33f, 93.33f, 93.33f}},
    {"fixed columns with a fixed cell, rows centred", 3, {80, 50}, false, {20, 0, 80, 50}, {170, 70, 80, 50}},
    {"as many cells as fit the width", 0, {90, 40}, false, {5, 0, 90, 40}, {170, 60, 90, 40}},
    {"cells too wide for the width shrink, keeping proportions",
     2,
     {200, 100},
     false,
     {0, 0, 150, 75},
     {85, 190, 150, 75}},
    {"reversed rows fill from the right", 3, {80, 50}, true, {220, 0, 80, 50}, {70, 70, 80, 50}},
};

TEST_F(LayoutTest, GridPlacesCellsByColumnCountOrCellSize) {
  for (const GridCase& c : kGrids) {
    SCOPED_TRACE(c.label);
    scene().Clear();
    SceneObject& box = Container({0, 0, 320, 600});
    auto& grid = box.AddComponent<GridLayout>();
    grid.columns = c.columns;
    grid.cellSize = c.cell;
    grid.spacing = {20, 20};
    grid.reversed = c.reversed;
    std::vector<SceneObject*> kids;
    for (int i = 0; i < 5; ++i) kids.push_back(&Element("c" + std::to_string(i), box, {}));
    ApplyLayout(box);
    ExpectRect(*kids.front(), c.first);
    ExpectRect(*kids.back(), c.last);
  }
}

// On a canvas scaled by one half, a fixed cell keeps its authored shape.
TEST_F(LayoutTest, GridCellsKeepTheirShapeOnAScaledCanvas) {
  engine.SetScreenSize({540, 960});
  SceneObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->referenceResolution = {1080, 1920};
  SceneObject& box = Element("box", canvas, At({0, 0, 1000, 1000}));
  auto& grid = box.AddComponent<GridLayout>();
  grid.columns = 2;
  grid.cellSize = {400, 100};
  grid.spacing = {20, 20};
  SceneObject& a = Element("a", box, {});
  SceneObject& b = Element("b", box, {});
  ApplyLayout(box);
  ExpectRect(a, {45, 0, 200, 50});
  ExpectRect(b, {255, 0, 200, 50});
}

// Under a right-to-left canvas every group mirrors what it places: a row
// starts at the right, a grid fills from the right, and a column's
// start-aligned child sits at the right edge.
TEST_F(LayoutTest, RightToLeftCanvasMirrorsRowsGridsAndColumns) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& row = Element("row", canvas, At({0, 0, 500, 100}));
  auto& stack = row.AddComponent<HorizontalStack>(10.f);
  stack.alignment = LayoutAlign::Start;
  SceneObject& first = Child(row, "first", Sizes({0, 0}, {100, 100}));
  SceneObject& second = Child(row, "second", Sizes({0, 0}, {200, 100}));
  SceneObject& grid = Element("grid", canvas, At({0, 200, 320, 100}));
  auto& g = grid.AddComponent<GridLayout>();
  g.columns = 3;
  g.cellSize = {80, 50};
  g.spacing = {20, 20};
  g.alignment = LayoutAlign::Start;
  SceneObject& cell = Element("cell", grid, {});
  SceneObject& column = Element("column", canvas, At({0, 400, 500, 200}));
  auto& pila = column.AddComponent<VerticalStack>();
  pila.stretchCross = false;
  pila.crossAlignment = LayoutAlign::Start;
  pila.alignment = LayoutAlign::Start;
  SceneObject& item = Child(column, "item", Sizes({0, 0}, {150, 50}));

  canvas.GetComponent<Canvas>()->rightToLeft = true;
  for (SceneObject* o : {&row, &grid, &column}) ApplyLayout(*o);
  ExpectRect(first, {400, 0, 100, 100});
  ExpectRect(second, {190, 0, 200, 100});
  ExpectRect(cell, {240, 200, 80, 50});
  ExpectRect(item, {350, 400, 150, 50});

  // Back to left to right on the next pass.
  canvas.GetComponent<Canvas>()->rightToLeft = false;
  for (SceneObject* o : {&row, &grid, &column}) ApplyLayout(*o);
  ExpectRect(first, {0, 0, 100, 100});
  ExpectRect(cell, {0, 200, 80, 50});
  ExpectRect(item, {0, 400, 150, 50});
}

TEST_F(LayoutTest, MarginBoxKeepsMarginsReservedStripsAndAReadableColumn) {
  engine.SetScreenSize({1280, 720});
  SceneObject& canvas = MakeCanvas();
  canvas.GetComponent<Canvas>()->referenceResolution = {1080, 1920};
  canvas.GetComponent<Canvas>()->scaleMode = CanvasScaleMode::MatchByShape;
  SceneObject& safe = Element("safe", canvas, {});
  auto& box = safe.AddComponent<MarginBox>(40.f);
  box.reservedBottom = 160;
  box.maxWidth = 1000;
  engine.Step();
  // Scale 720 / 1920 = 0.375: margin 15, strip 60, column 375 wide, centred.
  ExpectRect(safe, {452.5f, 15, 375, 630});

  box.maxWidth = 0;
  engine.SetScreenSize({540, 960});
  engine.Step();
  ExpectRect(safe, {20, 20, 500, 840});
}

TEST_F(LayoutTest, ContentSizeFitterSizesAroundThePivotToItsContent) {
  SceneObject& canvas = MakeCanvas();
  SceneObject& panel = Element("panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {-10, -10}, {10, 10}});
  auto& stack = panel.AddComponent<VerticalStack>(10.f);
  stack.padding = Padding::All(5);
  auto& fitter = panel.AddComponent<ContentSizeFitter>();
  fitter.horizontal = fitter.vertical = ContentSizeFitter::Fit::PreferredSize;
  Child(panel, "a", Sizes({0, 0}, {100, 40}));
  Child(panel, "b", Sizes({0, 0}, {60, 40}));
  engine.Step();
  // 110 x 100 around the centre of the 540 x 960 screen.
  ExpectRect(panel, {215, 430, 110, 100});
  // A label sizes its element by its text.
  SceneObject& label = Element("label", canvas, At({0, 0, 10, 10}));
  label.GetComponent<RectTransform>()->pivot = {0, 0};
  label.AddComponent<Text>("abcd").fontSize = 20;
  auto& fit = label.AddComponent<ContentSizeFitter>();
  fit.horizontal = fit.vertical = ContentSizeFitter::Fit::PreferredSize;
  engine.Step();
  ExpectRect(label, {0, 0, 40, 20});
}

TEST_F(LayoutTest, CanvasMatchesWidthOrHeightByTheWindowsShape) {
  struct Case {
    Vec2 screen;
    float scale;
  } cases[] = {{{540, 960}, 0.5f},
               {{360, 640}, 1.f / 3},
               {{1280, 720}, 0.375f},
               {{768, 1024}, 1024.f / 1920},
               {{1080, 2400}, 1.f}};
  SceneObject& canvas = MakeCanvas();
  Canvas& c = *canvas.GetComponent<Canvas>();
  c.referenceResolution = {1080, 1920};
  c.scaleMode = CanvasScaleMode::MatchByShape;
  for (const Case& k : cases) {
    engine.SetScreenSize(k.screen);
    EXPECT_NEAR(c.scaleFactor(), k.scale, 1e-4f) << k.screen.x << "x" << k.screen.y;
  }
}

// ---------------------------------------------------------------- text that fits

struct FitCase {
  const char* label;
  const char* text;
  float fontSize, minFontSize;
  bool wrap;
  Rect box;
  int pixels;
  bool fits;
  const char* shown;  // the text with its line breaks
};

const FitCase kFits[] = {
    {"fits at its authored size", "abcd", 20, 10, false, {0, 0, 100, 30}, 20, true, "abcd"},
    // 10 characters: 20 px would be 100 wide; 16 px gives 80.
    {"shrinks to the largest size that fits the width",
     "abcdefghij",
     20,
     10,
     false,
     {0, 0, 80, 30},
     16,
     true,
     "abcdefghij"},
    {"without a minimum it keeps its size and does not fit",
     "abcdefghij",
     20,
     0,
     false,
     {0, 0, 80, 30},
     20,
     false,
     "abcdefghij"},
    {"wraps at spaces before shrinking", "abc def ghi", 20, 10, true, {0, 0, 60, 70}, 20, true, "abc\ndef\nghi"},
    // Three lines at 20 px are too tall; at 17 px "abc def" fits a line.
    {"wraps and shrinks when the lines do not fit the height",
     "abc def ghi",
     20,
     10,
     true,
     {0, 0, 60, 40},
     17,
     true,
     "abc def\nghi"},
    {"below its minimum it stays at the minimum, reported",
     "abcdefghijklmnop",
     20,
     10,
     false,
     {0, 0, 60, 30},
     10,
     false,
     "abcdefghijklmnop"},
    {"line breaks of the text are kept", "ab\ncd", 20, 10, false, {0, 0, 100, 30}, 15, true, "ab\ncd"},
};

TEST_F(LayoutTest, TextShrinksBetweenItsMinimumAndAuthoredSizeAndWraps) {
  HalfWidthMeasurer m;
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(c.label);
    Text t(c.text);
    t.fontSize = c.fontSize;
    t.minFontSize = c.minFontSize;
    t.wrap = c.wrap;
    const FittedText f = FitText(m, t, c.box, 1);
    EXPECT_EQ(f.pixels, c.pixels);
    EXPECT_EQ(f.fits, c.fits);
    std::string shown;
    for (const TextRun& r : f.runs) shown += r.text;
    EXPECT_EQ(shown, c.shown);
  }
}

// The player's text size: a label grows as far as its box has room, up to
// the scale, and shrinks no further than it would at 1.
TEST_F(LayoutTest, TextScaleGrowsLabelsOnlyAsFarAsTheirBoxAllows) {
  HalfWidthMeasurer m;
  const struct {
    const char* label;
    float minFontSize;
    Rect box;
    float textScale;
    int pixels;
    bool fits;
  } casos[] = {
      {"room for all of it", 0, {0, 0, 200, 100}, 1.5f, 30, true},
      {"room for part of it", 0, {0, 0, 110, 100}, 1.5f, 22, true},
      {"1.25", 0, {0, 0, 200, 100}, 1.25f, 25, true},
      {"no room: the size at 1, not smaller", 0, {0, 0, 100, 100}, 1.5f, 20, true},
      {"too long even at 1: its own minimum", 10, {0, 0, 60, 100}, 1.5f, 12, true},
      {"a scale under 1 counts as 1", 0, {0, 0, 200, 100}, 0.5f, 20, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.label);
    Text t("abcdefghij");  // 10 characters: 5 px wide each at 10 px
    t.fontSize = 20;
    t.minFontSize = c.minFontSize;
    const FittedText f = FitText(m, t, c.box, 1, c.textScale);
    EXPECT_EQ(f.pixels, c.pixels);
    EXPECT_EQ(f.fits, c.fits);
  }
}

TEST_F(LayoutTest, WrappedRichTextKeepsItsColours) {
  HalfWidthMeasurer m;
  Text t("ab <color=#FF0000>cd ef</color>");
  t.fontSize = 10;
  t.wrap = true;
  const FittedText f = FitText(m, t, {0, 0, 30, 100}, 2);  // 20 px on screen: 3 characters a line
  ASSERT_EQ(f.runs.size(), 2u);
  EXPECT_EQ(f.runs[0].text, "ab\n");
  EXPECT_EQ(f.runs[1].text, "cd\nef");
  EXPECT_EQ(f.runs[1].color, Color::FromRgb(0xFF0000));
}

// A label far longer than its box can show (megabytes of text) is fitted
// and measured over a bounded part of it: the start of the text, cut on a
// character, and never more than the box could hold many times over.
TEST_F(LayoutTest, AHugeLabelIsMeasuredOnlyAsFarAsItsBoxCouldShow) {
  struct Contador final : TextMeasurer {
    float LineWidth(std::string_view line, FontStyle, int pixels) override {
      bytes += line.size();
      return 0.5f * static_cast<float>(pixels) * static_cast<float>(line.size());
    }
    float LineHeight(FontStyle, int pixels) override { return static_cast<float>(pixels); }
    std::size_t bytes = 0;
  };
  std::string enorme;
  while (enorme.size() < 5u << 20) enorme += "palabra ñandú ";
  for (const bool envuelve : {true, false}) {
    SCOPED_TRACE(envuelve ? "wrapping" : "one line");
    Contador m;
    Text t(enorme);
    t.fontSize = 40;
    t.minFontSize = 20;
    t.wrap = envuelve;
    t.richText = false;
    const FittedText f = FitText(m, t, {0, 0, 500, 150}, 1);
    EXPECT_FALSE(f.fits);
    EXPECT_EQ(f.pixels, 20);
    std::string shown;
    for (const TextRun& r : f.runs) shown += r.text;
    EXPECT_LT(shown.size(), 64u * 1024);
    EXPECT_GT(shown.size(), 500u / 10) << "at least what one line shows";
    EXPECT_TRUE(shown.starts_with("palabra")) << shown.substr(0, 40);
    // Cut on a character: no UTF-8 sequence left half.
    const auto ultimo = static_cast<unsigned char>(shown.back());
    EXPECT_TRUE(ultimo < 0x80) << "ends inside a character";
    EXPECT_LT(m.bytes, 64u << 20) << "measured a bounded amount, not the whole text per try";
    m.bytes = 0;
    MeasureText(m, t, 20, 500);
    WidestWord(m, t, 20);
    EXPECT_LT(m.bytes, 4u << 20);
  }
}

TEST_F(LayoutTest, LabelsInARowAskForTheirTextsWidth) {
  SceneObject& box = Container({0, 0, 100, 20});
  auto& row = box.AddComponent<HorizontalStack>();
  row.alignment = LayoutAlign::Start;
  SceneObject& a = Element("a", box, {});
  a.AddComponent<Text>("abcd").fontSize = 10;
  SceneObject& b = Element("b", box, {});
  auto& long_ = b.AddComponent<Text>("abcdefghijklmnop");  // 80 wide at 10, 40 at its minimum 5
  long_.fontSize = 10;
  long_.minFontSize = 5;
  ApplyLayout(box);
  // Preferred 20 + 80 = 100: both fit at their authored size.
  ExpectRect(a, {0, 0, 20, 20});
  ExpectRect(b, {20, 0, 80, 20});
  // Narrower: the row takes from both toward their minimums (20 and 40), and
  // the long label then fits by shrinking instead of running into the next.
  box.GetComponent<RectTransform>()->offsetMax.x = 70;
  ApplyLayout(box);
  const Rect rb = b.GetComponent<RectTransform>()->rect();
  EXPECT_NEAR(a.GetComponent<RectTransform>()->rect().width + rb.width, 70, 0.01f);
  HalfWidthMeasurer m;
  EXPECT_TRUE(FitText(m, long_, rb, 1).fits);
}

}  // namespace
}  // namespace puntos::testing
