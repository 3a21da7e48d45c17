// The game's art drawn with SDL's software renderer into a memory surface:
// skins told apart in greyscale, the neutral skin plain, bars apart in
// colour, every id the scene uses drawn by the game's art, and the layout of
// bars, buttons and the board card.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <string>
#include <vector>

#include "app/arte/ArteJuego.h"
#include "platform/render/sdl/DefaultSpriteArt.h"

namespace puntos::testing {
namespace {

const Color kBlanco{1, 1, 1, 1};
const Color kPapel = Color::FromRgb(0xF4F1EA);

struct Rgb {
  float r, g, b;  // 0..255
  float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

// Pixels of a region, row by row.
struct Region {
  int w = 0, h = 0;
  std::vector<Rgb> px;
  const Rgb& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
  Region Crop(int x0, int y0, int cw, int ch) const {
    Region r{cw, ch, {}};
    for (int y = 0; y < ch; ++y)
      for (int x = 0; x < cw; ++x) r.px.push_back(at(x0 + x, y0 + y));
    return r;
  }
  Rgb Mean() const {
    Rgb m{0, 0, 0};
    for (const Rgb& p : px) m = {m.r + p.r, m.g + p.g, m.b + p.b};
    const float n = static_cast<float>(px.size());
    return {m.r / n, m.g / n, m.b / n};
  }
};

float Distance(Rgb a, Rgb b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// A greyscale signature: mean and spread of lightness (0..1), the share of
// pixels lighter than the mean (dark motifs on a light ground or light on
// dark, weighted by half), then how the
// pattern's energy splits over four bands of spatial frequency and four
// orientations (each split sums to one, weighted by half), from a 2D
// Fourier transform of the lightness. Plain regions have no split.
std::vector<float> Signature(const Region& r) {
  const int w = r.w, h = r.h;
  std::vector<float> l(static_cast<std::size_t>(w) * h);
  float mean = 0;
  for (std::size_t i = 0; i < l.size(); ++i) mean += l[i] = r.px[i].Luma() / 255;
  mean /= static_cast<float>(l.size());
  float var = 0;
  for (float& v : l) {
    v -= mean;
    var += v * v;
  }
  var /= static_cast<float>(l.size());
  // Separable DFT: rows, then columns.
  using C = std::complex<float>;
  const float pi = 3.14159265f;
  std::vector<C> rows(l.size()), full(l.size());
  for (int y = 0; y < h; ++y)
    for (int k = 0; k < w; ++k) {
      C s = 0;
      for (int x = 0; x < w; ++x) s += l[static_cast<std::size_t>(y) * w + x] * std::polar(1.f, -2 * pi * k * x / w);
      rows[static_cast<std::size_t>(y) * w + k] = s;
    }
  for (int k = 0; k < w; ++k)
    for (int q = 0; q < h; ++q) {
      C s = 0;
      for (int y = 0; y < h; ++y) s += rows[static_cast<std::size_t>(y) * w + k] * std::polar(1.f, -2 * pi * q * y / h);
      full[static_cast<std::size_t>(q) * w + k] = s;
    }
  float bands[4] = {}, orient[4] = {}, total = 0;
  for (int q = 0; q < h; ++q)
    for (int k = 0; k < w; ++k) {
      const float fx = static_cast<float>(k <= w / 2 ? k : k - w) * 96.f / w;  // cycles per 96 pixels
      const float fy = static_cast<float>(q <= h / 2 ? q : q - h) * 96.f / h;
      const float f = std::hypot(fx, fy);
      if (f < 0.5f) continue;
      const float e = std::norm(full[static_cast<std::size_t>(q) * w + k]);
      total += e;
      bands[f < 3 ? 0 : f < 6 ? 1 : f < 12 ? 2 : 3] += e;
      const float ax = std::abs(fx), ay = std::abs(fy);
      orient[ax > 2 * ay ? 0 : ay > 2 * ax ? 1 : fx * fy > 0 ? 2 : 3] += e;
    }
  const bool plain = std::sqrt(var) < 0.01f;
  const float lighter = static_cast<float>(std::count_if(l.begin(), l.end(), [](float v) { return v > 0; })) / l.size();
  std::vector<float> s{mean, std::sqrt(var), plain ? 0 : 0.5f * lighter};
  for (float b : bands) s.push_back(plain ? 0 : 0.5f * b / total);
  for (float o : orient) s.push_back(plain ? 0 : 0.5f * o / total);
  return s;
}

float Distance(const std::vector<float>& a, const std::vector<float>& b) {
  float d = 0;
  for (std::size_t i = 0; i < a.size(); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
  return std::sqrt(d);
}

class ArteJuegoTest : public ::testing::Test {
 protected:
  ArteJuegoTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer),
        art_(std::make_unique<ArteJuego>()) {}
  ~ArteJuegoTest() override { art_.reset(); }  // textures before their renderer

  void Clear(Color c) {
    const SDL_Color s = ToSdlColor(c);
    SDL_SetRenderDrawColor(renderer_.get(), s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_.get());
  }
  // Clears to `background`, lets `art` draw `id` and reads back the whole surface.
  Region Paint(SpriteArt& art, const std::string& id, Rect rect, float angle = 0, Color tint = kBlanco,
               Color background = kPapel, bool* drawn = nullptr) {
    Clear(background);
    const bool ok = art.Draw(*renderer_, id, rect, angle, tint);
    if (drawn) *drawn = ok;
    return Read();
  }
  Region Paint(const std::string& id, Rect rect, float angle = 0, Color tint = kBlanco, Color background = kPapel) {
    return Paint(*art_, id, rect, angle, tint, background);
  }
  Region Read() {
    std::vector<Uint8> bytes(512 * 512 * 4);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), 512 * 4);
    Region r{512, 512, {}};
    r.px.reserve(512 * 512);
    for (std::size_t i = 0; i < bytes.size(); i += 4)
      r.px.push_back({float(bytes[i]), float(bytes[i + 1]), float(bytes[i + 2])});
    return r;
  }

  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<ArteJuego> art_;
};

TEST_F(ArteJuegoTest, EverySkinsFaceDiffersFromEveryOtherInGreyscale) {
  const auto& skins = SkinsArteJuego();
  ASSERT_EQ(skins.size(), 13u);
  std::vector<std::vector<float>> signatures;
  for (const std::string& s : skins)  // the face's inside, without the edge all faces share
    signatures.push_back(Signature(Paint("cara-" + s, {0, 0, 96, 96}).Crop(6, 6, 84, 84)));
  float smallest = 1e9;
  for (std::size_t i = 0; i < skins.size(); ++i)
    for (std::size_t j = i + 1; j < skins.size(); ++j) {
      const float d = Distance(signatures[i], signatures[j]);
      smallest = std::min(smallest, d);
      EXPECT_GT(d, 0.12f) << "faces of skins " << skins[i] << " and " << skins[j] << " look alike in greyscale";
    }
  RecordProperty("smallest_face_distance", std::to_string(smallest));
}

TEST_F(ArteJuegoTest, EverySkinsBarDiffersFromEveryOtherInGreyscaleAndInColour) {
  const auto& skins = SkinsArteJuego();
  std::vector<std::vector<float>> signatures;
  std::vector<Rgb> colours;
  for (const std::string& s : skins) {
    // The middle of a board-sized bar, ends left out.
    const Region middle = Paint("barra-" + s, {0, 0, 192, 24}).Crop(24, 0, 144, 24);
    signatures.push_back(Signature(middle));
    colours.push_back(middle.Crop(0, 6, 144, 12).Mean());
  }
  float smallest = 1e9, closest = 1e9;
  for (std::size_t i = 0; i < skins.size(); ++i)
    for (std::size_t j = i + 1; j < skins.size(); ++j) {
      const float d = Distance(signatures[i], signatures[j]);
      smallest = std::min(smallest, d);
      closest = std::min(closest, Distance(colours[i], colours[j]));
      EXPECT_GT(d, 0.1f) << "bars of skins " << skins[i] << " and " << skins[j] << " look alike in greyscale";
      EXPECT_GT(Distance(colours[i], colours[j]), 40.f) << "bars of skins " << skins[i] << " and " << skins[j];
    }
  RecordProperty("smallest_bar_distance", std::to_string(smallest));
  RecordProperty("closest_bar_colours", std::to_string(closest));
}

TEST_F(ArteJuegoTest, TheNeutralFaceIsPlainGreyAndSkinFacesWearTheirColour) {
  const Region neutral = Paint("cara-5000", {0, 0, 96, 96}).Crop(10, 10, 76, 76);
  const Rgb grey{0x9A, 0xA0, 0xA6};
  for (const Rgb& p : neutral.px) ASSERT_LT(Distance(p, grey), 4.f);
  // Orange: a mix of the colour and its darker tone, still orange.
  const Rgb orange = Paint("cara-0", {0, 0, 96, 96}).Crop(10, 10, 76, 76).Mean();
  EXPECT_GT(orange.r, orange.g * 1.3f);
  EXPECT_GT(orange.g, orange.b * 3);
}

TEST_F(ArteJuegoTest, EveryIdOfTheSceneIsDrawnByTheGamesArtAndNotByTheDefault) {
  std::vector<std::string> ids = {"punto",         "tablero",       "estrella",    "estrella-vacia", "candado",
                                  "moneda",        "check",         "boton",       "boton-redondo",  "panel",
                                  "cofre",         "cofre-abierto", "icono-facil", "icono-normal",   "icono-dificil",
                                  "icono-ajustes", "icono-idioma",  "icono-salir", "icono-pausa",    "icono-reiniciar"};
  for (const std::string& s : SkinsArteJuego()) {
    ids.push_back("barra-" + s);
    ids.push_back("cara-" + s);
  }
  DefaultSpriteArt fallback;
  const Color tint = Color::FromRgb(0x56B4E9);
  for (const std::string& id : ids) {
    const Rect rect{100, 100, id.rfind("barra-", 0) == 0 ? 240.f : 120.f, id.rfind("barra-", 0) == 0 ? 30.f : 120.f};
    bool drawn = false;
    const Region mine = Paint(*art_, id, rect, 0, tint, kPapel, &drawn);
    EXPECT_TRUE(drawn) << id;
    const Region theirs = Paint(fallback, id, rect, 0, tint);
    int differing = 0;
    for (std::size_t i = 0; i < mine.px.size(); ++i) differing += Distance(mine.px[i], theirs.px[i]) > 10;
    EXPECT_GT(differing, 0.1f * rect.width * rect.height) << id << " looks like the default art";
  }
  bool drawn = true;
  Paint(*art_, "no-such-art", {0, 0, 50, 50}, 0, kBlanco, kPapel, &drawn);
  EXPECT_FALSE(drawn);
  EXPECT_EQ(art_->Texture(*renderer_, "no-such-art"), nullptr);
}

TEST_F(ArteJuegoTest, PatternsScaleWithTheFaceAndLargeFacesStaySharp) {
  for (const std::string& s : SkinsArteJuego()) {
    // A 384-pixel face averaged down to 48 pixels matches the face drawn at 48:
    // the pattern's cells are fractions of the face, not fixed pixels.
    const Region big = Paint("cara-" + s, {0, 0, 384, 384});
    const Region small = Paint("cara-" + s, {0, 0, 48, 48});
    float diff = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 48; ++x) {
        float sum = 0;
        for (int j = 0; j < 8; ++j)
          for (int i = 0; i < 8; ++i) sum += big.at(x * 8 + i, y * 8 + j).Luma();
        diff += std::abs(sum / 64 - small.at(x, y).Luma());
      }
    EXPECT_LT(diff / (48 * 48), 12.f) << "skin " << s;
    // The outline of a face as big as a 3 x 3 board's box at 1080 pixels
    // wide goes from paper to face within two pixels.
    const Region sharp = Paint("cara-" + s, {20, 20, 360, 360});
    const float paper = sharp.at(5, 200).Luma(), inside = sharp.at(26, 200).Luma();
    int between = 0;
    for (int x = 5; x < 35; ++x) {
      const float t = (sharp.at(x, 200).Luma() - paper) / (inside - paper);
      between += t > 0.15f && t < 0.85f;
    }
    EXPECT_LE(between, 2) << "skin " << s;
  }
}

TEST_F(ArteJuegoTest, BarsKeepRoundEndsAndLookTheSameLaidVerticalOrTurnedAQuarter) {
  const Region flat = Paint("barra-3", {100, 200, 240, 30});
  EXPECT_LT(Distance(flat.at(101, 201), Rgb{0xF4, 0xF1, 0xEA}), 4) << "a round end leaves the corner bare";
  EXPECT_GT(Distance(flat.at(220, 215), Rgb{0xF4, 0xF1, 0xEA}), 40) << "the middle is the bar";
  EXPECT_GT(Distance(flat.at(116, 215), Rgb{0xF4, 0xF1, 0xEA}), 40) << "the end is round, not squeezed";
  const Region tall = Paint("barra-3", {205, 100, 30, 240});
  const Region turned = Paint("barra-3", {100, 205, 240, 30}, 90);
  int unlike = 0;
  for (std::size_t i = 0; i < tall.px.size(); ++i) unlike += Distance(tall.px[i], turned.px[i]) > 30;
  EXPECT_LT(unlike, 0.03f * 30 * 240);
  // A vertical bar covers a vertical strip.
  EXPECT_GT(Distance(tall.at(220, 220), Rgb{0xF4, 0xF1, 0xEA}), 40);
  EXPECT_LT(Distance(tall.at(150, 220), Rgb{0xF4, 0xF1, 0xEA}), 4);
}

TEST_F(ArteJuegoTest, ButtonsKeepRoundCornersAndTheBoardCardCastsAShadow) {
  const Color slate = Color::FromRgb(0x1E2433);
  const Rgb slateRgb{0x1E, 0x24, 0x33}, paperRgb{0xF4, 0xF1, 0xEA};
  const Region button = Paint("boton", {50, 50, 400, 60}, 0, Color::FromRgb(0xE69F00), slate);
  EXPECT_LT(Distance(button.at(51, 51), slateRgb), 4);
  EXPECT_LT(Distance(button.at(448, 108), slateRgb), 4);
  EXPECT_LT(Distance(button.at(250, 75), Rgb{0xE6 * 0.92f, 0x9F * 0.92f, 0}), 8) << "the tint shows";
  EXPECT_LT(button.at(250, 107).Luma(), button.at(250, 75).Luma() - 20) << "a darker lip at the bottom";
  const Region card = Paint("tablero", {100, 100, 300, 300}, 0, kBlanco, kPapel);
  EXPECT_LT(Distance(card.at(250, 250), paperRgb), 3) << "warm paper";
  EXPECT_LT(card.at(250, 408).Luma(), paperRgb.Luma() - 15) << "a soft shadow below the card";
  EXPECT_LT(Distance(card.at(250, 470), paperRgb), 3) << "which fades out";
}

TEST_F(ArteJuegoTest, TexturesAreMadeOnceAndAnOwnColourTintCountsAsWhite) {
  const Rect rect{10, 10, 90, 90};
  for (const std::string& id : IdsArteJuego()) Paint(id, rect);
  const int made = art_->texturasCreadas();
  EXPECT_GT(made, 0);
  for (const std::string& id : IdsArteJuego()) Paint(id, rect);
  EXPECT_EQ(art_->texturasCreadas(), made);
  const Region white = Paint("cara-6", rect);
  const Region own = Paint("cara-6", rect, 0, ColorDeSkinArteJuego("6"));
  for (std::size_t i = 0; i < white.px.size(); ++i) ASSERT_LT(Distance(white.px[i], own.px[i]), 2);
}

// A partial repaint clips what says it clips exactly: the card, panels and
// buttons, stretched once to their size, show under a clip of a few pixels
// what they show drawn whole. Turned, they are stretched again and say no.
TEST_F(ArteJuegoTest, CardsPanelsAndButtonsClipExactly) {
  const struct {
    std::string id;
    Rect rect;
  } casos[] = {
      {"tablero", {12.3f, 9.8f, 487.4f, 487.4f}}, {"panel", {20, 30, 460, 420}}, {"boton", {40, 200, 420, 64}}};
  const SDL_Rect clips[] = {
      {100, 100, 33, 8}, {240, 300, 8, 33}, {14, 12, 40, 6}, {300, 480, 50, 20}, {255, 255, 3, 3}};
  for (const auto& c : casos) {
    ASSERT_TRUE(art_->ClipsExactly(c.id, c.rect, 0)) << c.id;
    EXPECT_FALSE(art_->ClipsExactly(c.id, c.rect, 10)) << c.id;
    const Region whole = Paint(c.id, c.rect);
    for (const SDL_Rect& clip : clips) {
      Clear(kPapel);
      SDL_RenderSetClipRect(renderer_.get(), &clip);
      art_->Draw(*renderer_, c.id, c.rect, 0, kBlanco);
      SDL_RenderSetClipRect(renderer_.get(), nullptr);
      const Region part = Read();
      float worst = 0;
      for (int y = clip.y; y < clip.y + clip.h; ++y)
        for (int x = clip.x; x < clip.x + clip.w; ++x) worst = std::max(worst, Distance(part.at(x, y), whole.at(x, y)));
      EXPECT_LT(worst, 2) << c.id << " clipped to " << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
    }
  }
  EXPECT_FALSE(art_->ClipsExactly("cara-3", {0, 0, 90, 90}, 0)) << "faces are stretched";
}

}  // namespace
}  // namespace puntos::testing
