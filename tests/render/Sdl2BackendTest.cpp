// The backend on SDL's offscreen video driver: a real window and renderer
// without a display.
#include "platform/render/sdl/Sdl2Backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace puntos {
namespace {

class Sdl2BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer, with Mesa's EGL kept out: the offscreen driver
    // loads it otherwise, and it leaks at exit under the sanitizers.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent", 1);
    backend = Sdl2Backend::Create(engine.logger(), {300, 400, "test"});
    if (!backend) GTEST_SKIP() << "SDL's offscreen driver is not available";
    engine.SetBackend(backend.get());
    SceneObject& canvas = engine.scene().CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    SceneObject& box = engine.scene().CreateObject("box", &canvas);
    box.AddComponent<RectTransform>().Stretch();
    image = &box.AddComponent<Image>();
    image->color = Color{1, 0, 0, 1};
  }
  void TearDown() override { engine.SetBackend(nullptr); }

  Engine engine;
  std::unique_ptr<Sdl2Backend> backend;
  Image* image = nullptr;
};

TEST_F(Sdl2BackendTest, KeepsTheScreenSizeAtTheWindowsAndPaintsOnlyFramesThatChanged) {
  engine.Advance(3.0 / 60);
  EXPECT_EQ(engine.screenSize(), (Vec2{300, 400}));
  EXPECT_EQ(backend->framesPainted(), 1) << "three equal frames, one painting";

  image->color = Color{0, 0, 1, 1};
  engine.Advance(2.0 / 60);
  EXPECT_EQ(backend->framesPainted(), 2);
}

TEST_F(Sdl2BackendTest, CapturesTheWindowsPixels) {
  engine.Step();
  const auto shot = backend->Capture(engine);
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width, 300);
  ASSERT_EQ(shot->height, 400);
  const std::size_t centre = (200 * 300 + 150) * 4;
  EXPECT_EQ(shot->pixels[centre + 0], 255);
  EXPECT_EQ(shot->pixels[centre + 1], 0);
  EXPECT_EQ(shot->pixels[centre + 2], 0);
}

}  // namespace
}  // namespace puntos
