// Repainting only what changed: after any sequence of frames, the cached
// frame shows the same pixels as painting the last frame whole.
#include "platform/render/sdl/SdlFrameCache.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/engine/Logger.h"
#include "platform/render/sdl/SdlPainter.h"

namespace puntos {
namespace {

constexpr int kW = 320, kH = 240;

// One software renderer drawing into a memory surface.
struct Target {
  // Each part is built from the one before it: the renderer draws into the surface, the text cache
  // uses the renderer, and the painter uses both renderer and text cache.
  explicit Target(SdlFonts& fonts)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface),
        renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer),
        text(std::make_unique<SdlTextCache>(*renderer, fonts)),
        painter(std::make_unique<SdlPainter>(*renderer, *text)) {}
  ~Target() {
    // The painter holds on to the text cache, so it goes first. The renderer and then the surface
    // follow when the members are destroyed in reverse order of declaration.
    painter.reset();
    text.reset();
  }
  // The declaration order is the construction order, so the surface must stay above the renderer,
  // and the renderer above the text cache and the painter.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
  std::unique_ptr<SdlTextCache> text;
  std::unique_ptr<SdlPainter> painter;
};

// A card stretched whole from 16 x 16 texels: a dark rim of four texels round
// a light middle, as the game's cards and their shadows are painted.
class StretchedCard final : public SpriteArt {
 public:
  // The texture belongs to a renderer and has to be destroyed while that renderer still exists.
  // Target drops its painter, which is handed this art, before its renderer.
  ~StretchedCard() override {
    if (texture_) SDL_DestroyTexture(texture_);
  }
  // The texture is made at the first request for "card" and reused afterwards. It is tied to the
  // renderer of that first call, so one instance can serve only one Target.
  SDL_Texture* Texture(SDL_Renderer& renderer, std::string_view id) override {
    if (id != "card") return nullptr;
    if (!texture_) {
      Uint32 px[16 * 16];
      // Texels 4 to 11 in both directions form the light middle, 8 by 8, and the rest is the rim.
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[y * 16 + x] = (x < 4 || y < 4 || x >= 12 || y >= 12) ? 0xFF131721 : 0xFFF4F1EA;
      texture_ = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 16, 16);
      // The last argument is the length of a row in bytes: 16 texels of 4 bytes.
      SDL_UpdateTexture(texture_, nullptr, px, 16 * 4);
      SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    }
    return texture_;
  }

 private:
  SDL_Texture* texture_ = nullptr;
};

DrawCommand Box(Rect r, Color c) {
  DrawCommand d;
  d.rect = r;
  d.color = c;
  return d;
}

DrawCommand Line(Vec2 a, Vec2 b, float width, Color c) {
  DrawCommand d;
  d.kind = DrawKind::Line;
  d.points = {a, b};
  d.width = width;
  d.color = d.endColor = c;
  return d;
}

class SdlFrameCacheTest : public ::testing::Test {
 protected:
  // SDL_ttf is started once for the suite, before any fixture builds its fonts, and shut down
  // after the last fixture is gone.
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  static void TearDownTestSuite() { TTF_Quit(); }

  // Paints `list` through the cache and, whole, on a second target; fails on
  // the first pixel that differs.
  void PaintAndCompare(const DrawList& list, const char* what) {
    // The cached target keeps its pixels from call to call, so an error in an earlier region would
    // still show in a later comparison. The second target gets the full list each time and serves
    // as the reference.
    cache->Paint(list, false);
    whole.painter->Paint(list);
    const auto* a = static_cast<const Uint8*>(cached.surface->pixels);
    const auto* b = static_cast<const Uint8*>(whole.surface->pixels);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        // Rows are found by the pitch, which is in bytes. One index serves both surfaces because
        // they are created with the same size and format.
        const int i = y * cached.surface->pitch + x * 4;
        // Only the three colour channels are compared, and a difference of 1 passes.
        for (int ch = 0; ch < 3; ++ch)
          if (std::abs(a[i + ch] - b[i + ch]) > 1) {
            // One report per frame is enough, since a wrong region could otherwise give thousands.
            ADD_FAILURE() << what << ": pixel " << x << "," << y << " differs";
            return;
          }
      }
  }

  // A board-like frame: a card, a grid of bars, a label over it all.
  static DrawList Frame() {
    // The order fixes the indices the tests use: the card is 0, the bar in column i and row j is 1
    // + 4 * i + j, up to 24, and the label is 25. The bars are half transparent, so a bar painted
    // twice over itself would show.
    DrawList list;
    list.commands.push_back(Box({20, 20, 280, 200}, Color::FromRgb(0xF4F1EA)));
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 4; ++j)
        list.commands.push_back(Box({40.f + i * 40, 40.f + j * 40, 30, 6}, Color{0.2f, 0.2f, 0.3f, 0.5f}));
    DrawCommand label;
    label.kind = DrawKind::Text;
    label.rect = {30, 200, 0, 0};
    label.text = "x02";
    label.fontPixels = 20;
    label.color = Color{0.9f, 0.6f, 0, 1};
    list.commands.push_back(label);
    return list;
  }

  // The members build on one another from top to bottom: fonts on the logger, both targets on the
  // fonts, and the cache on the first target's renderer and painter.
  Logger logger;
  SdlFonts fonts{logger};
  Target cached{fonts};
  Target whole{fonts};
  std::unique_ptr<SdlFrameCache> cache = std::make_unique<SdlFrameCache>(*cached.renderer, *cached.painter);

  void TearDown() override { cache.reset(); }
};

TEST_F(SdlFrameCacheTest, ChangedCommandsRepaintOnlyTheirRegionsAndShowAsAWholePaintWould) {
  DrawList list = Frame();
  PaintAndCompare(list, "first frame");
  EXPECT_TRUE(cache->lastReport().whole);

  struct Step {
    const char* what;
    void (*change)(DrawList&);
  } steps[] = {
      {"a line drawn in the middle",
       [](DrawList& l) {
         // At index 9 the line is painted over the card and the first two columns of bars, and
         // beneath everything else. Later commands move up by one, so matching old and new
         // commands by index alone would make them all look changed.
         l.commands.insert(l.commands.begin() + 9, Line({60, 60}, {100, 60}, 8, {0.9f, 0.6f, 0, 1}));
       }},
      {"the line grows",
       [](DrawList& l) {
         // Index 9 is the line inserted by the step before; its right end goes from x = 100 to
         // 140.
         l.commands[9].points[1] = {140, 60};
       }},
      {"a translucent bar under the line changes colour",
       [](DrawList& l) {
         l.commands[5].color = {0, 0.4f, 0.7f, 0.5f};
       }},
      {"particles appear at the end",
       [](DrawList& l) {
         for (int k = 0; k < 5; ++k)
           l.commands.push_back(Box({200.f + k * 9, 100.f + k * 5, 6, 6}, {0, 0.6f, 0.4f, 0.8f}));
       }},
      {"particles move and one goes",
       [](DrawList& l) {
         l.commands.pop_back();
         // Five particles less the one just removed leaves four at the end of the list, and each
         // moves down by 12.
         for (std::size_t k = l.commands.size() - 4; k < l.commands.size(); ++k) l.commands[k].rect.y += 12;
       }},
      {"a bar is removed", [](DrawList& l) { l.commands.erase(l.commands.begin() + 14); }},
      {"a bar near the start and the label at the end change, everything between stays",
       [](DrawList& l) {
         // Index 2 is the bar at (40, 80). The label is looked up by its kind because particles
         // now follow it in the list, which is also why back() is a particle.
         l.commands[2].color = {0.8f, 0.2f, 0.2f, 0.5f};
         for (DrawCommand& c : l.commands)
           if (c.kind == DrawKind::Text) c.color = {0.2f, 0.5f, 0.9f, 1};
         l.commands.back().rect.x += 4;  // and a particle moves
       }},
      {"a turned piece",
       [](DrawList& l) {
         DrawCommand d = Box({150, 150, 60, 10}, {0.8f, 0.1f, 0.1f, 1});
         d.angle = 30;
         l.commands.push_back(d);
       }},
  };
  for (const Step& s : steps) {
    // The changes add up: each step alters the list the previous step left, so the steps depend on
    // their order and on the first frame painted above.
    s.change(list);
    PaintAndCompare(list, s.what);
    EXPECT_FALSE(cache->lastReport().whole) << s.what;
    long area = 0;
    for (const PixelRect& r : cache->lastReport().regions) area += r.area();
    // The target has 320 * 240 = 76800 pixels, so the regions together must stay below 19200.
    EXPECT_LT(area * 4, long{kW} * kH) << s.what << ": a small change repaints a small part";
  }
}

// A small change over art stretched from few texels: clipping the card to
// the change's region would round its source to nothing or to its rim.
TEST_F(SdlFrameCacheTest, SmallRegionsOverStretchedArtShowWhatAWholePaintShows) {
  // Each painter gets its own card, because a texture cannot be used with another renderer. Both
  // must have the art, or the reference would show something else.
  cached.painter->SetArt(std::make_unique<StretchedCard>());
  whole.painter->SetArt(std::make_unique<StretchedCard>());
  DrawList list;
  // Stretched to 300 by 220, one texel covers 18.75 by 13.75 pixels. The dot of 3 by 3 pixels
  // below is therefore far smaller than a single texel.
  DrawCommand card = Box({10, 10, 300, 220}, {1, 1, 1, 1});
  card.sprite = "card";
  list.commands.push_back(card);
  PaintAndCompare(list, "the card");
  const struct {
    const char* what;
    DrawCommand added;
  } steps[] = {{"a short bar", Box({100, 100, 30, 4}, {0.2f, 0.2f, 0.3f, 1})},
               {"a dot", Box({200, 60, 3, 3}, {0.2f, 0.2f, 0.3f, 1})},
               {"a tall thin bar", Box({150, 40, 2, 90}, {0.9f, 0.6f, 0, 1})}};
  for (const auto& s : steps) {
    list.commands.push_back(s.added);
    PaintAndCompare(list, s.what);
    EXPECT_FALSE(cache->lastReport().whole) << s.what;
  }
}

TEST_F(SdlFrameCacheTest, AnEqualFrameDrawsNothingUnlessTheWindowLostItsContents) {
  const DrawList list = Frame();
  ASSERT_TRUE(cache->Paint(list, false));
  EXPECT_FALSE(cache->Paint(list, false));
  // The pixels are wiped without the cache knowing, so comparing lists alone would still find
  // nothing to draw. Passing true in the next call is what brings the picture back.
  SDL_FillRect(cached.surface.get(), nullptr, 0);  // the window was covered
  EXPECT_TRUE(cache->Paint(list, true));
  whole.painter->Paint(list);
  // This comparison is exact and covers every byte, alpha included, unlike the tolerance of 1 in
  // PaintAndCompare.
  EXPECT_EQ(std::memcmp(cached.surface->pixels, whole.surface->pixels, kH * cached.surface->pitch), 0);
}

TEST_F(SdlFrameCacheTest, MovingEverythingOrANewBackgroundRepaintsWhole) {
  DrawList list = Frame();
  // A frame must be in the cache already, or the next paint would be whole just for being the
  // first.
  cache->Paint(list, false);
  // The card alone covers 280 * 200 = 56000 of the 76800 pixels, so moving it changes well over
  // half the frame.
  for (DrawCommand& c : list.commands) c.rect.x += 3;  // a camera move
  PaintAndCompare(list, "camera moved");
  EXPECT_TRUE(cache->lastReport().whole);
  list.background = Color::FromRgb(0x102030);
  PaintAndCompare(list, "new background");
  EXPECT_TRUE(cache->lastReport().whole);
  // The list is the same as in the paint before, so only the invalidation can account for a whole
  // repaint here.
  cache->Invalidate();
  PaintAndCompare(list, "invalidated");
  EXPECT_TRUE(cache->lastReport().whole);
}

}  // namespace
}  // namespace puntos
