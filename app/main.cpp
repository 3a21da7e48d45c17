// The Puntos desktop game: parses the command line, makes the engine with the
// player's preference store and the SDL window, opens the first screen and
// runs. With --screenshot it runs a fixed number of frames on a manual clock
// (so the picture after --after seconds is the same every time), writes the
// window's pixels as a PNG and exits.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Screens.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/PngWriter.h"
#include "platform/render/sdl/Sdl2Backend.h"

using namespace puntos;

namespace {

int TakeScreenshot(Engine& engine, Sdl2Backend& backend, const AppOptions& options) {
  ManualClock* clock = engine.manualClock();
  const double dt = 1.0 / options.fps;
  const long frames = std::max(1L, std::lround(options.after * options.fps));
  for (long i = 0; i < frames; ++i) {
    clock->Advance(dt);
    engine.Step();
  }
  const std::optional<RgbaImage> image = backend.Capture(engine);
  if (!image) return 1;
  std::string error;
  if (!WritePng(*options.screenshot, *image, error)) {
    std::fprintf(stderr, "puntos: %s\n", error.c_str());
    return 1;
  }
  engine.logger().Info("Screenshot " + *options.screenshot + " (" + std::to_string(image->width) + "x" +
                       std::to_string(image->height) + ") after " + std::to_string(frames) + " frames");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const std::optional<AppOptions> options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "puntos: %s\n%s", error.c_str(), AppUsage().c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(AppUsage().c_str(), stdout);
    return 0;
  }

  std::unique_ptr<Clock> clock;
  if (options->screenshot)
    clock = std::make_unique<ManualClock>();
  else
    clock = std::make_unique<RealClock>();
  Engine engine(std::move(clock));
  engine.SetPreferences(std::make_unique<SqlitePreferenceStore>(engine.logger()));
  engine.SetTargetFrameRate(options->fps);
  if (!OpenScreen(engine, options->open.value_or(""), error)) {
    std::fprintf(stderr, "puntos: %s\n", error.c_str());
    return 2;
  }

  std::unique_ptr<Sdl2Backend> backend = Sdl2Backend::Create(engine.logger(), {options->width, options->height});
  if (!backend) return 1;
  engine.SetBackend(backend.get());

  int status = 0;
  if (options->screenshot)
    status = TakeScreenshot(engine, *backend, *options);
  else
    engine.Run();
  engine.SetBackend(nullptr);
  return status;
}
