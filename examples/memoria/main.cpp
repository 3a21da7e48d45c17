// memoria: a small memory game on the Puntos engine and kit, built against
// their installed package (find_package(Puntos COMPONENTS engine kit)).
//
//   memoria [--lang EN|ES] [--size WxH]
//   memoria --screenshot FILE.png [--after SECONDS] [--lang ..] [--size ..]
//
// The screenshot mode steps a manual clock, plays a few scripted taps through
// the pointer input as a player would, and writes the window to a PNG; it
// keeps its coins in memory. A game played keeps them in
// $XDG_DATA_HOME/memoria/preferences.sqlite3.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MemoryTable.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/PngWriter.h"
#include "platform/render/sdl/Sdl2Backend.h"
#include "platform/ui/RectTransform.h"

namespace {

struct Options {
  std::optional<std::string> screenshot;
  double after = 3;
  std::string language;
  int width = 540, height = 960;
};

std::optional<Options> Parse(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const bool value = i + 1 < args.size();
    if (args[i] == "--screenshot" && value) o.screenshot = args[++i];
    else if (args[i] == "--after" && value) o.after = std::atof(args[++i].c_str());
    else if (args[i] == "--lang" && value) o.language = args[++i];
    else if (args[i] == "--size" && value) {
      if (std::sscanf(args[++i].c_str(), "%dx%d", &o.width, &o.height) != 2) return std::nullopt;
    } else return std::nullopt;
  }
  if (o.after <= 0 || o.width < 100 || o.height < 100) return std::nullopt;
  return o;
}

std::filesystem::path DataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "memoria";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "/tmp") / ".local/share/memoria";
}

// The scripted taps of the screenshot: three pairs found, then two different
// cards, still face up when the picture is taken.
std::vector<int> ScriptedTaps(const memoria::MemoryGame& game) {
  std::vector<int> taps;
  for (int face = 0; face < 3; ++face)
    for (int i = 0; i < game.cards(); ++i)
      if (game.face(i) == face) taps.push_back(i);
  for (int i = 0, shown = 0; i < game.cards() && shown < 2; ++i)
    if (game.face(i) == 3 + shown) {
      taps.push_back(i);
      ++shown;
    }
  return taps;
}

int Screenshot(puntos::Engine& engine, puntos::Sdl2Backend& backend, memoria::MemoryTable*& table, const Options& o) {
  constexpr int kFps = 60;
  puntos::ManualClock& clock = *engine.manualClock();
  const long frames = static_cast<long>(o.after * kFps);
  std::vector<int> taps;
  std::size_t next = 0;
  for (long f = 0; f < frames; ++f) {
    // From half a second on, a tap every fifth of a second; the last pair
    // is tapped late enough to still be up at the end.
    if (table && f >= kFps / 2 && f % (kFps / 5) == 0) {
      if (taps.empty()) taps = ScriptedTaps(table->game());
      if (next < taps.size() && (next + 2 < taps.size() || f >= frames - kFps / 2)) {
        const puntos::Vec2 at = table->card(taps[next++]).GetComponent<puntos::RectTransform>()->rect().center();
        engine.input().Tap(at, 1);
      }
    }
    clock.Advance(1.0 / kFps);
    engine.Step();
  }
  const std::optional<puntos::RgbaImage> image = backend.Capture(engine);
  std::string error;
  if (!image || !puntos::WritePng(*o.screenshot, *image, error)) {
    std::fprintf(stderr, "memoria: cannot write %s: %s\n", o.screenshot->c_str(), error.c_str());
    return 1;
  }
  std::printf("memoria: wrote %s (%dx%d)\n", o.screenshot->c_str(), image->width, image->height);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::fputs("usage: memoria [--screenshot FILE.png [--after SECONDS]] [--lang EN|ES] [--size WxH]\n", stderr);
    return 2;
  }
  std::unique_ptr<puntos::Clock> clock;
  if (options->screenshot) clock = std::make_unique<puntos::ManualClock>();
  else clock = std::make_unique<puntos::RealClock>();
  puntos::Engine engine(std::move(clock));
  if (options->screenshot) {
    engine.SetPreferences(std::make_unique<puntos::MemoryPreferenceStore>());
  } else {
    std::filesystem::create_directories(DataFolder());
    engine.SetPreferences(
        std::make_unique<puntos::SqlitePreferenceStore>(engine.logger(), DataFolder() / "preferences.sqlite3"));
  }
  engine.SetTargetFrameRate(60);

  memoria::MemoryTable* table = nullptr;
  engine.RegisterScene("memoria", [&](puntos::Scene& scene) {
    table = &memoria::MemoryTable::Build(scene, options->language, 20270104);
  });
  engine.LoadScene("memoria");

  std::unique_ptr<puntos::Sdl2Backend> backend =
      puntos::Sdl2Backend::Create(engine.logger(), {options->width, options->height, "Memoria"});
  if (!backend) return 1;
  engine.SetBackend(backend.get());
  int status = 0;
  if (options->screenshot) status = Screenshot(engine, *backend, table, *options);
  else engine.Run();
  engine.SetBackend(nullptr);
  return status;
}
