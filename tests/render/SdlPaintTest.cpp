// The world and UI renderers and the painter, drawn with SDL's software
// renderer into a memory surface: no window, no display.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/sdl/SdlPainter.h"
#include "platform/render/sdl/SdlTextLayout.h"
#include "platform/render/sdl/SdlUiRenderer.h"
#include "platform/render/sdl/SdlWorldRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

// Channels run from 0 to 255 and alpha is left out, so Brightness goes from 0 for black to 765 for
// white.
struct Pixel {
  int r, g, b;
  int Brightness() const { return r + g + b; }
};

const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kGreen{0, 1, 0, 1};
// Its brightness is 30 + 36 + 51 = 117, the base that the brightness limits in the tests below
// start from.
const Pixel kSlate{0x1E, 0x24, 0x33};  // the background without a camera

// Compares channel by channel with the limit included: 252 still counts as 255 at the default
// tolerance, 251 does not. A large error in one channel can't be made up for by the other two.
bool Near(Pixel a, Pixel b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Joins the UI test scene to a real painter that draws on a 540 x 960 surface in memory. A test
// changes the scene, calls Paint and reads pixels back, or calls Collect and looks at the draw
// commands without painting.
class SdlPaintTest : public UiTest {
 protected:
  // SDL_ttf is started once for the whole suite and must be up before a fixture makes its fonts.
  // It stops after the last fixture is gone, so no font outlives it.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  // Members are built in the order they are declared, not the order of this list. The renderer
  // needs the surface, the text cache needs the renderer and the fonts, and the painter needs the
  // renderer and the cache, so moving a declaration can hand over something not yet built.
  SdlPaintTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer),
        fonts_(engine.logger()),
        text_(std::make_unique<SdlTextCache>(*renderer_, fonts_)),
        painter_(std::make_unique<SdlPainter>(*renderer_, *text_)) {}
  // The painter holds on to the text cache, so it goes first and the cache second. The fonts, the
  // renderer and the surface are still alive at this point.
  ~SdlPaintTest() override {
    painter_.reset();  // textures before their renderer
    text_.reset();
  }

  // Makes new renderers on every call, so nothing found in an earlier frame is reused. The world
  // is collected first and the UI appended to the same list, which puts the UI on top when the
  // list is painted in order.
  DrawList Collect() {
    DrawList list;
    SdlWorldRenderer(*text_).Collect(scene(), engine.screenSize(), list);
    SdlUiRenderer(*text_).Collect(scene(), engine.time(), list);
    return list;
  }
  void Paint() { painter_->Paint(Collect()); }

  // RGBA32 means the bytes lie in the order R, G, B, A on any platform. The pitch is the length of
  // a row in bytes and may exceed 540 * 4, so rows are stepped by it. The coordinates are not
  // checked and must lie on the surface.
  Pixel PixelAt(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  // The columns holding a pixel brighter than the background between rows y0 and y1.
  std::pair<int, int> BrightColumns(int y0, int y1) const {
    // When no pixel is bright enough these starting values come back as they are: lo = 540 is
    // greater than hi = -1. Callers use that to tell an empty band from a drawn one.
    int lo = 540, hi = -1;
    // Row y1 itself is left out. A pixel counts when its channels add up to more than 117 + 120 =
    // 237, which keeps the background and faint edges out.
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 540; ++x)
        if (PixelAt(x, y).Brightness() > kSlate.Brightness() + 120) {
          lo = std::min(lo, x);
          hi = std::max(hi, x);
        }
    return {lo, hi};
  }

  // An empty sprite name gives a plain rectangle in the colour `c`, so a test can compare a pixel
  // with the colour it asked for.
  SceneObject& ColouredBox(SceneObject& parent, Rect r, Color c, const std::string& sprite = "") {
    SceneObject& o = Box("box", parent, r);
    o.GetComponent<Image>()->color = c;
    o.GetComponent<Image>()->sprite = sprite;
    return o;
  }

  // The deleters are plain function pointers and so are part of the types; each has to be passed
  // to the constructor along with its pointer.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  SdlFonts fonts_;
  std::unique_ptr<SdlTextCache> text_;
  std::unique_ptr<SdlPainter> painter_;
  // Declared last, so the canvas is made after the drawing members. A test can add boxes to it
  // straight away.
  SceneObject& canvas = MakeCanvas();
};

TEST_F(SdlPaintTest, AnImageFillsItsRectangleOrOnlyItsFilledShareFromTheOrigin) {
  // The box covers x 100 to 300 and y 100 to 200. Half from the left fills up to x = 200, so 110
  // is red and 240 is not; a quarter from the right starts at x = 250, so only 290 is red. Without
  // a fill method the amount 0.25 has no effect.
  Image& image = *ColouredBox(canvas, {100, 100, 200, 100}, kRed).GetComponent<Image>();
  const Pixel red{255, 0, 0};
  const struct {
    const char* label;
    FillMethod method;
    FillOrigin origin;
    float amount;
    bool left, middleRight, right;  // x = 110, 240, 290
  } cases[] = {
      {"no fill", FillMethod::None, FillOrigin::Left, 0.25f, true, true, true},
      {"half from the left", FillMethod::Horizontal, FillOrigin::Left, 0.5f, true, false, false},
      {"a quarter from the right", FillMethod::Horizontal, FillOrigin::Right, 0.25f, false, false, true},
      {"empty", FillMethod::Horizontal, FillOrigin::Left, 0, false, false, false},
  };
  // One image goes through all the cases, so every row sets method, origin and amount again. The
  // pixel at x = 50 lies outside the box and must keep the background whatever the fill.
  for (const auto& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.amount);
    Paint();
    EXPECT_EQ(Near(PixelAt(110, 150), red), c.left) << c.label;
    EXPECT_EQ(Near(PixelAt(240, 150), red), c.middleRight) << c.label;
    EXPECT_EQ(Near(PixelAt(290, 150), red), c.right) << c.label;
    EXPECT_TRUE(Near(PixelAt(50, 150), kSlate)) << c.label;
  }
}

TEST_F(SdlPaintTest, CanvasesDrawBySortOrderAndTheUiOverTheWorld) {
  SceneObject& camera = scene().CreateObject("camera");
  // Half the view's height is 5 units, so 960 pixels show 10 units, or 96 pixels a unit. The
  // sprite, scaled to 2 units, spans 192 pixels around the screen's centre at 270,480.
  camera.AddComponent<Camera>().orthographicSize = 5;
  SceneObject& sprite = scene().CreateObject("sprite");
  sprite.transform().localScale = {2, 2, 1};
  sprite.AddComponent<Sprite>("", kGreen);
  Paint();
  EXPECT_TRUE(Near(PixelAt(270, 480), {0, 255, 0})) << "the world alone";

  // The canvas made first has the higher sort order, so it is on top.
  canvas.GetComponent<Canvas>()->sortOrder = 1;
  // The red box holds the centre pixel but not 20,20. The blue one made next covers the whole
  // screen, so red at the centre proves the sort order and blue in the corner proves the lower
  // canvas was drawn too.
  ColouredBox(canvas, {200, 400, 140, 160}, kRed);
  SceneObject& below = MakeCanvas("below", 0);
  ColouredBox(below, {0, 0, 540, 960}, kBlue);
  Paint();
  EXPECT_TRUE(Near(PixelAt(270, 480), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(20, 20), {0, 0, 255}));
}

// The renderers keep what they found in the scene between frames; after
// each change a kept pair must draw exactly what a fresh pair draws.
TEST_F(SdlPaintTest, KeptRenderersDrawWhatFreshOnesDrawAfterEachChange) {
  SceneObject& camera = scene().CreateObject("camera");
  camera.AddComponent<Camera>().orthographicSize = 5;
  SceneObject& tile = scene().CreateObject("tile");
  Sprite& sprite = tile.AddComponent<Sprite>("", kGreen);
  SceneObject& box = ColouredBox(canvas, {20, 20, 200, 100}, kRed);
  SceneObject& label = Box("label", canvas, {20, 140, 300, 60});
  Text& text = label.AddComponent<Text>("Hola");
  SceneObject& over = MakeCanvas("over", 1);
  ColouredBox(over, {0, 0, 100, 100}, kBlue);
  // Filled in by one change and used by two later ones, so the order of the list below matters.
  SceneObject* added = nullptr;

  // This pair lives through the whole loop, while Collect makes a new pair for each comparison.
  // Both pairs share one text cache, so a difference comes from what the renderers keep about the
  // scene.
  SdlWorldRenderer world(*text_);
  SdlUiRenderer ui(*text_);
  const auto kept = [&] {
    DrawList list;
    world.Collect(scene(), engine.screenSize(), list);
    ui.Collect(scene(), engine.time(), list);
    return list;
  };
  // The changes pile up: each starts from the scene the one before it left. The first changes
  // nothing and lets the kept pair fill its own state before anything moves.
  const struct {
    const char* label;
    std::function<void()> change;
  } changes[] = {
      {"nothing", [] {}},
      {"a sprite added", [&] { scene().CreateObject("more").AddComponent<Sprite>("", kBlue); }},
      {"a sprite switched off", [&] { sprite.SetEnabled(false); }},
      {"a sprite's object hidden",
       [&] {
         // The sprite is switched on again first, so that hiding its object is the one reason left
         // for it not to be drawn.
         sprite.SetEnabled(true);
         tile.SetActive(false);
       }},
      {"a box added to a canvas",
       [&] {
         added = &ColouredBox(canvas, {300, 300, 50, 50}, kGreen);
       }},
      {"a box's object hidden", [&] { box.SetActive(false); }},
      {"a label's text", [&] { text.text = "Adiós, hasta luego"; }},
      {"a label's box", [&] { label.GetComponent<RectTransform>()->offsetMax.x -= 180; }},
      {"a canvas's sort order", [&] { over.GetComponent<Canvas>()->sortOrder = -1; }},
      {"a canvas switched off", [&] { over.GetComponent<Canvas>()->SetEnabled(false); }},
      {"a canvas switched on", [&] { over.GetComponent<Canvas>()->SetEnabled(true); }},
      {"an object moved under another canvas", [&] { added->SetParent(&over); }},
      {"an object destroyed",
       [&] {
         // The last use of `added`: the pointer must not be touched after this, so a new change
         // that needs the box has to go before this one.
         scene().Destroy(*added);
         engine.Step();
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.label);
    c.change();
    // Both lists are collected after the change with no Step between them, so they describe the
    // same moment. Comparing the commands also checks their order, which decides what covers what.
    const DrawList fresh = Collect();
    const DrawList got = kept();
    EXPECT_EQ(got.background, fresh.background);
    EXPECT_EQ(got.commands, fresh.commands);
  }
}

TEST_F(SdlPaintTest, SpritesAndLinesLandWhereTheCameraSeesThem) {
  SceneObject& camera = scene().CreateObject("camera");
  camera.AddComponent<Camera>().background = Color{0, 0, 0, 1};
  // 96 pixels per unit; a 2 x 1 tile at (1, 2) covers x 270..462, y 240..336.
  SceneObject& tile = scene().CreateObject("tile");
  // World y points up and screen y down: the centre is at 270 + 96 = 366 and 480 - 192 = 288. The
  // four pixels checked first lie about 5 pixels inside two opposite corners and just outside the
  // left and right sides.
  tile.transform().localPosition = {1, 2, 0};
  tile.transform().localScale = {2, 1, 1};
  tile.AddComponent<Sprite>("", kRed);
  // A line 0.5 units wide from (-2, -2) to (2, -2), red to blue: y = 672.
  SceneObject& line = scene().CreateObject("line");
  line.transform().localPosition = {0, -2, 0};
  auto& l = line.AddComponent<LineRenderer>();
  l.points = {{-2, 0, 0}, {2, 0, 0}};
  l.width = 0.5f;
  l.startColor = kRed;
  l.endColor = kBlue;
  Paint();
  EXPECT_TRUE(Near(PixelAt(275, 245), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(457, 331), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(265, 288), {0, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(466, 288), {0, 0, 0}));
  // The line runs from x = 78 to 462. These samples sit 12 pixels in from each end, about 3% of
  // its 384 pixels, so the end colours are still almost pure and the limits of 200 and 60 leave
  // room.
  const Pixel start = PixelAt(90, 672), end = PixelAt(450, 672);
  EXPECT_GT(start.r, 200);
  EXPECT_LT(start.b, 60);
  EXPECT_GT(end.b, 200);
  EXPECT_LT(end.r, 60);
  EXPECT_TRUE(Near(PixelAt(270, 672 - 30), {0, 0, 0})) << "the line is half a unit wide";
  // Half the line's width is 24 pixels, so 30 above its middle is background and 20 above is not.
  // Halfway along, the colour is a mix of red and blue, hence a check for "not black" and not for
  // one colour.
  EXPECT_FALSE(Near(PixelAt(270, 672 - 20), {0, 0, 0}));

  // Turned a quarter, the tile stands upright: 96 wide, 192 high.
  tile.transform().localRotation = {0, 0, 90};
  // The tile turns about its centre and now covers x 318 to 414 and y 192 to 384. The pixel at y =
  // 198 was outside before and is inside now; the one at x = 306 went the other way.
  Paint();
  EXPECT_TRUE(Near(PixelAt(366, 288 - 90), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(366 - 60, 288), {0, 0, 0}));
}

TEST_F(SdlPaintTest, MeshesDrawAsTexturedQuadsTheSkinnedOneOnItsBoneAndSwitchedOffOnesNot) {
  SceneObject& camera = scene().CreateObject("camera");
  camera.AddComponent<Camera>().background = Color{0, 0, 0, 1};
  // 96 pixels per unit. A 2 x 1 rock at (1, 2) covers x 270..462, y 240..336.
  SceneObject& rock = scene().CreateObject("rock");
  rock.transform().localPosition = {1, 2, 0};
  rock.transform().localScale = {2, 1, 1};
  auto& mesh = rock.AddComponent<MeshRenderer>("rock", "", kRed);
  // A character whose mesh sits on its object but follows the root bone at (-1, -2).
  SceneObject& character = scene().CreateObject("character");
  SceneObject& bone = scene().CreateObject("hips", &character);
  // The character stays at the origin, so the bone's local place is also its world place: x = 270
  // - 96 = 174 and y = 480 + 192 = 672.
  bone.transform().localPosition = {-1, -2, 0};
  auto& skin = character.AddComponent<SkinnedMeshRenderer>("body", "", kBlue);
  skin.rootBone = bone;
  Paint();
  EXPECT_TRUE(Near(PixelAt(366, 288), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(174, 672), {0, 0, 255})) << "on the bone";
  EXPECT_TRUE(Near(PixelAt(270, 480), {0, 0, 0})) << "not on its own object";

  // Nothing else in the scene draws at these places, so the camera's black background must return
  // once both components are off.
  mesh.SetEnabled(false);
  skin.SetEnabled(false);
  Paint();
  EXPECT_TRUE(Near(PixelAt(366, 288), {0, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(174, 672), {0, 0, 0}));

  mesh.SetEnabled(true);
  skin.SetEnabled(true);
  // Just the bone is moved, not the character. Its new place is x = 270 + 96 = 366, on the same
  // row as before.
  bone.transform().localPosition = {1, -2, 0};
  Paint();
  EXPECT_TRUE(Near(PixelAt(366, 288), {255, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(366, 672), {0, 0, 255})) << "the mesh moved with its bone";
  // Without a bone it is drawn where its object is; the texture names the art.
  skin.rootBone = nullptr;
  skin.texture = "circle";
  // The art is looked up in the command list by its name, and the rectangle is checked there, so
  // this part does not depend on how "circle" is painted.
  const DrawList list = Collect();
  const auto body = std::find_if(list.commands.begin(), list.commands.end(),
                                 [](const DrawCommand& c) { return c.sprite == "circle"; });
  // The search result is followed below, so a missing command has to end the test here.
  ASSERT_NE(body, list.commands.end());
  EXPECT_NEAR(body->rect.center().x, 270, 1e-3);
  EXPECT_NEAR(body->rect.center().y, 480, 1e-3);
}

TEST_F(SdlPaintTest, LiveParticlesAreRoundDotsOfTheirColourInTheWorld) {
  SceneObject& camera = scene().CreateObject("camera");
  camera.AddComponent<Camera>().background = Color{0, 0, 0, 1};
  SceneObject& burst = scene().CreateObject("burst");
  burst.transform().localPosition = {-1, 0, 0};
  auto& ps = burst.AddComponent<ParticleSystem>();
  // With no speed and no gravity the three particles stay on top of each other at the emitter, x =
  // 270 - 96 = 174. Size and colour are held constant too, so the pixels don't depend on the
  // particles' age.
  ps.burstCount = 3;
  ps.startSpeedMin = ps.startSpeedMax = 0;
  ps.gravity = {0, 0};
  ps.startSize = 0.5f;  // 48 pixels across at 96 pixels per unit
  ps.endSizeFactor = 1;
  ps.fadeOut = false;
  ps.startColor = kGreen;
  ps.Play();
  // A very short step, so the particles are still alive when they are painted.
  ps.Simulate(0.01f);
  Paint();
  EXPECT_TRUE(Near(PixelAt(174, 480), {0, 255, 0}));
  EXPECT_TRUE(Near(PixelAt(174 + 40, 480), {0, 0, 0})) << "a dot, not the whole screen";
  // A point 20 right and 20 down is about 28 pixels from the centre: beyond the dot's radius of
  // 24, yet inside the 48 x 48 square around it.
  EXPECT_TRUE(Near(PixelAt(174 + 20, 480 + 20), {0, 0, 0})) << "round, not square";

  ps.Stop(/*clear=*/true);
  Paint();
  EXPECT_TRUE(Near(PixelAt(174, 480), {0, 0, 0}));
}

TEST_F(SdlPaintTest, AButtonDarkensWhilePressedMovesDownAndIsDimmedWhenDisabled) {
  SceneObject& o = ColouredBox(canvas, {100, 100, 200, 100}, Color{1, 1, 1, 1});
  Button& button = o.AddComponent<Button>();
  Paint();
  // The look at rest is the measure for the other two states. Row 101 is the second row of the
  // box, so it shows even a small move downwards.
  const Pixel released = PixelAt(200, 150);
  EXPECT_TRUE(Near(PixelAt(200, 101), released));

  Press({200, 150});
  ASSERT_TRUE(button.isPressed());
  Paint();
  const Pixel pressed = PixelAt(200, 150);
  EXPECT_LT(pressed.Brightness(), released.Brightness() - 60);
  EXPECT_TRUE(Near(PixelAt(200, 101), kSlate)) << "the pressed content moved down";
  // Let go before the button is disabled, so the darkening and the shift of a press are not mixed
  // into the disabled look.
  Release({200, 150});

  button.interactable = false;
  Paint();
  const Pixel disabled = PixelAt(200, 150);
  EXPECT_LT(disabled.Brightness(), released.Brightness() - 200);
  // The lower limit is 117 + 100 = 217, so a disabled button still stands out from the background.
  EXPECT_GT(disabled.Brightness(), kSlate.Brightness() + 100) << "dimmed, never invisible";
}

TEST_F(SdlPaintTest, TextSitsInItsRectangleAsAligned) {
  SceneObject& o = Element("label", canvas, At({40, 300, 460, 100}));
  auto& text = o.AddComponent<Text>("Puntos");
  text.fontSize = 40;
  // The rectangle spans x 40 to 500. Left and right alignment are each checked at their own edge,
  // and centred text by its middle, (40 + 500) / 2 = 270.
  const struct {
    TextAlignment alignment;
    float expectedLeft, expectedRight;  // -1 when not checked
  } cases[] = {
      {TextAlignment::Left, 40, -1},
      {TextAlignment::Right, -1, 500},
      {TextAlignment::Center, -1, -1},
  };
  for (const auto& c : cases) {
    text.alignment = c.alignment;
    Paint();
    const auto [lo, hi] = BrightColumns(300, 400);
    // Stops here if nothing was drawn; otherwise the 540 and -1 of an empty band would go into the
    // checks below.
    ASSERT_LT(lo, hi) << "text drawn";
    EXPECT_GT(hi - lo, 80) << "six letters at 40 pixels";
    if (c.expectedLeft >= 0) {
      EXPECT_NEAR(lo, c.expectedLeft, 6);
    }
    if (c.expectedRight >= 0) {
      EXPECT_NEAR(hi, c.expectedRight, 6);
    }
    if (c.alignment == TextAlignment::Center) {
      EXPECT_NEAR((lo + hi) / 2.0, 270, 6);
    }
    EXPECT_EQ(BrightColumns(0, 290).second, -1) << "nothing above the rectangle";
  }
  // Under a reference resolution the size scales with the canvas: 1080 wide
  // on a 540 screen halves it.
  text.alignment = TextAlignment::Left;
  Paint();
  const int full = BrightColumns(300, 400).second - BrightColumns(300, 400).first;
  // The scale becomes 540 / 1080 = 0.5, so the rectangle's top moves from 300 to 150 and its
  // height from 100 to 50. That is why the rows read below differ from those above.
  canvas.GetComponent<Canvas>()->referenceResolution = {1080, 1920};
  Paint();
  const int half = BrightColumns(150, 250).second - BrightColumns(150, 250).first;
  EXPECT_NEAR(half, full / 2.0, 4);
}

TEST_F(SdlPaintTest, ArabicJoinsAndReadsRightToLeftWithNumbersLeftToRight) {
  // Beh joined three times (initial, medial, final forms) is much narrower
  // than three lone behs: the letters were shaped.
  const int lone = text_->Get("ب", FontStyle::Regular, 40, true).width;
  const int joined = text_->Get("ببب", FontStyle::Regular, 40, true).width;
  // A width of 0 would mean the letter was not drawn at all, and the comparison after it would say
  // nothing about joining.
  ASSERT_GT(lone, 0);
  EXPECT_LT(joined, 3 * lone * 0.8);

  // "level 12": the Arabic word first in reading order is on the right, the
  // number to its left still reads "12".
  const TextLayout layout =
      LayOutText(*text_, {{"المستوى 12", kRed}}, FontStyle::Regular, 40, {0, 0, 540, 60}, TextAlignment::Center);
  // The commands are read by index below, so the count must hold. They come in order from left to
  // right on the screen, not in reading order.
  ASSERT_EQ(layout.commands.size(), 2u);
  const DrawCommand& left = layout.commands[0];
  const DrawCommand& right = layout.commands[1];
  EXPECT_EQ(left.text, "12");
  EXPECT_FALSE(left.rightToLeft);
  EXPECT_EQ(right.text, "المستوى ");
  EXPECT_TRUE(right.rightToLeft);
  EXPECT_LT(left.rect.x, right.rect.x);
  // A caret after the last character goes to the left end of the line.
  EXPECT_NEAR(layout.end.x, left.rect.x, 1);

  // Latin text is left alone: one piece, left to right.
  const TextLayout latin =
      LayOutText(*text_, {{"Nivel 12", kRed}}, FontStyle::Regular, 40, {0, 0, 540, 60}, TextAlignment::Left);
  // Digits do not split the line here: the letters run left to right as well, so "Nivel 12" stays
  // in one command.
  ASSERT_EQ(latin.commands.size(), 1u);
  EXPECT_FALSE(latin.commands[0].rightToLeft);
}

TEST_F(SdlPaintTest, AFocusedFieldBlinksACaretAfterItsTextAndAToggleShowsItsTick) {
  SceneObject& fieldObject = Box("field", canvas, {40, 500, 460, 80});
  auto& field = fieldObject.AddComponent<InputField>();
  SceneObject& label = Element("text", fieldObject, {});
  Text& text = label.AddComponent<Text>();
  text.alignment = TextAlignment::Left;
  // The field shows its value through this Text, and the caret is placed at the end of what the
  // Text draws.
  field.textComponent = &text;
  field.SetText("hola");
  engine.Step();
  // A caret is recognised by its shape: art without a sprite, less than 10 pixels wide. The
  // field's own box is 460 wide and is not picked up; another narrow plain box in this scene would
  // be.
  auto carets = [&] {
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : Collect().commands)
      if (c.kind == DrawKind::Art && c.sprite.empty() && c.rect.width < 10) out.push_back(c);
    return out;
  };
  EXPECT_TRUE(carets().empty()) << "no caret without the focus";
  field.Focus();
  ASSERT_TRUE(field.isFocused());
  // The blink follows the engine's clock, so the time is set by hand and then stepped. At 10.2 the
  // caret is in its visible part and at 10.7 in its hidden part.
  engine.manualClock()->Set(10.2);
  engine.Step();
  const auto shown = carets();
  ASSERT_EQ(shown.size(), 1u);
  // The list needs a name because `word` points into it and is used after the loop; a temporary
  // would be gone by then.
  const DrawList list = Collect();
  const DrawCommand* word = nullptr;
  for (const DrawCommand& c : list.commands)
    if (c.kind == DrawKind::Text) word = &c;
  ASSERT_NE(word, nullptr);
  EXPECT_NEAR(shown[0].rect.x, word->rect.x + word->rect.width, 1);
  engine.manualClock()->Set(10.7);
  engine.Step();
  EXPECT_TRUE(carets().empty()) << "blinked off";

  SceneObject& toggleObject = Box("toggle", canvas, {40, 700, 300, 60});
  Toggle& toggle = toggleObject.AddComponent<Toggle>(false);
  // Counts line commands, as a true comparison adds 1. The 0 found while the toggle is off shows
  // that nothing else in the scene draws a line, so the later 1 is the tick.
  auto ticks = [&] {
    int n = 0;
    for (const DrawCommand& c : Collect().commands) n += c.kind == DrawKind::Line;
    return n;
  };
  EXPECT_EQ(ticks(), 0);
  toggle.SetIsOn(true);
  EXPECT_EQ(ticks(), 1);
}

// A switch is a track filled while on with its knob at the end the value
// names; a slider fills its track up to its round thumb. Under a
// right-to-left canvas both run the other way, and so does a side-aligned text.
TEST_F(SdlPaintTest, SwitchesSlidersAndSideAlignedTextsReadFromTheRightUnderARightToLeftCanvas) {
  const Pixel red{255, 0, 0}, paper{0xF4, 0xF1, 0xEA};
  SceneObject& switchObject = Box("switch", canvas, {40, 100, 400, 100});
  // The box is made fully transparent so that the pixels read are those of the switch; the
  // slider's box gets the same treatment.
  switchObject.GetComponent<Image>()->color = Color{0, 0, 0, 0};
  Toggle& toggle = switchObject.AddComponent<Toggle>(true);
  toggle.style = ToggleStyle::Switch;
  toggle.accentColor = kRed;
  SceneObject& sliderObject = Box("slider", canvas, {40, 400, 460, 60});
  sliderObject.GetComponent<Image>()->color = Color{0, 0, 0, 0};
  Scrollbar& slider = sliderObject.AddComponent<Scrollbar>();
  slider.style = ScrollbarStyle::Slider;
  slider.accentColor = kRed;
  slider.SetValue(0.25f);
  Text& text = Element("label", canvas, At({40, 600, 460, 100})).AddComponent<Text>("Puntos");
  text.fontSize = 40;
  text.alignment = TextAlignment::Left;

  // The right-to-left places are mirrored within each control. The switch spans 40 to 440, so x
  // becomes 480 - x: 300 gives 180 and 395 gives 85. The slider spans 40 to 500, so x becomes 540
  // - x: 100 gives 440 and 170 gives 370. A redAt of -1 means that no accent is expected.
  const struct {
    const char* label;
    bool rightToLeft, on;
    int redAt, knobAt;             // on the switch's middle row
    int fillAt, thumbAt, emptyAt;  // on the slider's middle row
    int textEdge;                  // the text's outer edge
  } cases[] = {
      {"on, left to right", false, true, 300, 395, 100, 170, 300, 40},
      {"off, left to right", false, false, -1, 305, 100, 170, 300, 40},
      {"on, right to left", true, true, 180, 85, 440, 370, 200, 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The direction is set on the canvas alone. The switch, the slider and the text must all pick
    // it up at the next Paint, with their own settings left as they are.
    canvas.GetComponent<Canvas>()->rightToLeft = c.rightToLeft;
    toggle.SetIsOn(c.on);
    Paint();
    if (c.redAt >= 0) {
      EXPECT_TRUE(Near(PixelAt(c.redAt, 150), red, 8));
    } else {
      EXPECT_FALSE(Near(PixelAt(395, 150), red, 8)) << "off: no accent where the knob was";
    }
    EXPECT_TRUE(Near(PixelAt(c.knobAt, 150), paper, 8));
    EXPECT_TRUE(Near(PixelAt(c.fillAt, 430), red, 8));
    EXPECT_TRUE(Near(PixelAt(c.thumbAt, 430), paper, 8));
    EXPECT_FALSE(Near(PixelAt(c.emptyAt, 430), red, 8));
    const auto [lo, hi] = BrightColumns(600, 700);
    // The text is still aligned Left, but under a right-to-left canvas that means the right side,
    // so its last bright column is measured there instead of its first.
    EXPECT_NEAR(c.rightToLeft ? hi : lo, c.textEdge, 6);
  }
  // The slider's thumb follows the pointer from the mirrored end too.
  EXPECT_NEAR(slider.ValueAt({370, 430}), 0.25f, 0.01f);
}

TEST_F(SdlPaintTest, TheTextCacheReusesTexturesAndDropsThoseNotUsedLately) {
  // Text, style, size and direction are the same in both calls, so the second has to return the
  // texture made by the first.
  const SdlTextCache::Entry& a = text_->Get("uno", FontStyle::Bold, 30, false);
  const SdlTextCache::Entry& b = text_->Get("uno", FontStyle::Bold, 30, false);
  EXPECT_EQ(a.texture, b.texture);
  text_->Get("dos", FontStyle::Bold, 30, false);
  // Three calls have left two entries, as the repeated "uno" added none.
  EXPECT_EQ(text_->size(), 2u);
  // "dos" is not asked for again, so the 300 frames take it well past the limit of 100. "uno" is
  // used in every frame before EndFrame and has to survive, which leaves one entry.
  text_->keepFrames = 100;
  for (int frame = 0; frame < 300; ++frame) {
    text_->Get("uno", FontStyle::Bold, 30, false);
    text_->EndFrame();
  }
  EXPECT_EQ(text_->size(), 1u);
}

}  // namespace
}  // namespace puntos::testing
