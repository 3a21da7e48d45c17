// The Puntos desktop game: parses the command line, makes the engine with the
// player's preference store, the SDL window with the game's art and the SDL
// audio output, opens the first screen and runs. With --screenshot it runs a
// fixed number of frames on a manual clock (so the picture after --after
// seconds is the same every time), writes the window's pixels as a PNG and
// exits. It logs the time to the first presented frame and, at exit, the
// peak resident memory; --measure-frames logs frame times.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/Arranque.h"
#include "app/LayoutCheck.h"
#include "app/Screens.h"
#include "app/arte/ArteJuego.h"
#include "game/online/ControladorOnlinePuntosYCajas.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/NullAudioOutput.h"
#include "platform/audio/sdl/SdlAudioOutput.h"
#include "platform/data/DataFolder.h"
#include "platform/data/DataFolderLock.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/PngWriter.h"
#include "platform/render/sdl/Sdl2Backend.h"

using namespace puntos;

namespace {

using Reloj = std::chrono::steady_clock;

// Seconds since the kernel started this process (clock-tick resolution), or
// a negative number when /proc cannot say.
double SegundosDesdeExec() {
  std::ifstream stat("/proc/self/stat");
  std::string texto((std::istreambuf_iterator<char>(stat)), {});
  const std::size_t fin = texto.rfind(')');
  if (fin == std::string::npos) return -1;
  std::istringstream campos(texto.substr(fin + 2));
  std::string campo;
  for (int k = 3; k <= 22 && campos >> campo; ++k) {
    if (k != 22) continue;
    std::ifstream uptime("/proc/uptime");
    double arriba = 0;
    if (!(uptime >> arriba)) return -1;
    return arriba - std::stod(campo) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

// CPU time this process has used so far, in seconds (every thread): unlike
// wall time, it does not grow with the load of other programs.
double SegundosDeCpu(clockid_t reloj = CLOCK_PROCESS_CPUTIME_ID) {
  timespec t{};
  if (clock_gettime(reloj, &t) != 0) return -1;
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

std::string Ms(double segundos) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f ms", segundos * 1000);
  return t;
}

void LogPercentiles(Logger& log, const std::string& medida, const std::string& que, std::vector<double> t) {
  if (t.empty()) return;
  std::sort(t.begin(), t.end());
  const auto at = [&](double q) {
    return t[std::min(t.size() - 1, static_cast<std::size_t>(q * (t.size() - 1) + 0.5))];
  };
  log.Info(medida + " (" + que + ", " + std::to_string(t.size()) + " frames): median " + Ms(at(0.5)) + ", p95 " +
           Ms(at(0.95)) + ", max " + Ms(t.back()));
}

int TakeScreenshot(Engine& engine, Sdl2Backend& backend, const AppOptions& options) {
  ManualClock* clock = engine.manualClock();
  const double dt = 1.0 / options.fps;
  const long frames = std::max(1L, std::lround(options.after * options.fps));
  for (long i = 0; i < frames && !engine.quitRequested(); ++i) {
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

// Engine::Run's loop, with the time to the first presented frame and, when
// asked, the work time of each frame (Step, without the sleep to the target
// frame rate), as wall time and as the main thread's CPU time (which other
// programs' load changes little).
void Run(Engine& engine, Sdl2Backend& backend, const AppOptions& options, Reloj::time_point inicio) {
  bool primero = false;
  // Frames are timed after a warm-up that covers the screen's script
  // reaching its board.
  constexpr double kCalentamiento = 3;
  std::vector<double> todos, pintados, enteros, cpuPintados;
  while (!engine.quitRequested()) {
    const auto t0 = Reloj::now();
    const double cpu0 = SegundosDeCpu(CLOCK_THREAD_CPUTIME_ID);
    const long antes = backend.framesPainted();
    engine.Step();
    const auto t1 = Reloj::now();
    const double cpuPaso = SegundosDeCpu(CLOCK_THREAD_CPUTIME_ID) - cpu0;
    if (!primero && backend.framesPainted() > 0) {
      primero = true;
      const double desdeExec = SegundosDesdeExec();
      const double cpu = SegundosDeCpu();
      engine.logger().Info("first frame presented " + Ms(std::chrono::duration<double>(t1 - inicio).count()) +
                           " after main started" +
                           (desdeExec >= 0 ? ", " + Ms(desdeExec) + " after exec (10 ms ticks)" : "") +
                           (cpu >= 0 ? ", " + Ms(cpu) + " of CPU" : ""));
    }
    if (options.measureFrames && engine.time() >= kCalentamiento) {
      const double d = std::chrono::duration<double>(t1 - t0).count();
      todos.push_back(d);
      if (backend.framesPainted() > antes) {
        pintados.push_back(d);
        if (cpu0 >= 0) cpuPintados.push_back(cpuPaso);
        if (backend.lastRepaint().whole) enteros.push_back(d);
      }
      if (static_cast<int>(todos.size()) >= *options.measureFrames) {
        LogPercentiles(engine.logger(), "frame time", "every frame", todos);
        LogPercentiles(engine.logger(), "frame time", "frames painted", pintados);
        // Frames that changed most of the window repaint it whole.
        LogPercentiles(engine.logger(), "frame time", "frames repainted whole", enteros);
        LogPercentiles(engine.logger(), "frame CPU time", "frames painted", cpuPintados);
        engine.Quit();
      }
    }
    if (const int fps = engine.targetFrameRate(); fps > 0)
      std::this_thread::sleep_until(
          t0 + std::chrono::duration_cast<Reloj::duration>(std::chrono::duration<double>(1.0 / fps)));
  }
}

// The layout check, measuring text with the fonts of an SDL window that is
// never shown (the offscreen driver unless another is asked for). --open,
// --lang, --size and --text-size narrow it to one screen, language, window
// size or text size.
int CheckLayoutWithFonts(const AppOptions& options) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Logger logger;
  std::unique_ptr<Sdl2Backend> backend = Sdl2Backend::Create(logger, {});
  if (!backend) return 1;
  LayoutCheckOptions check;
  if (options.open) check.screens = {*options.open};
  if (options.lang) check.languages = {*options.lang};
  if (options.textSize) check.textSizes = {*options.textSize};
  if (options.sizeGiven) check.sizes = {Vec2{static_cast<float>(options.width), static_cast<float>(options.height)}};
  check.prepare = [&backend](Engine& engine) { backend->Attach(engine); };
  return CheckLayout(check, std::cout) > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto inicio = Reloj::now();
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
  // What the game needs before it can show anything: its assets and its font.
  for (const auto& falta : {ComprobarAssets(), ComprobarFuentes()}) {
    if (falta) {
      std::fprintf(stderr, "puntos: %s\n", falta->c_str());
      return 1;
    }
  }
  if (options->checkLayout) return CheckLayoutWithFonts(*options);

  std::unique_ptr<Clock> clock;
  if (options->screenshot) clock = std::make_unique<ManualClock>();
  else clock = std::make_unique<RealClock>();
  Engine engine(std::move(clock));
  const std::string open = options->open.value_or(options->demo ? "arcade:13" : "");
  // Scripted screens and the demo start from a first start and leave the
  // player's own progress alone. A game on the player's progress runs alone
  // on its data folder: two copies would each write their own inventory over
  // the other's.
  std::optional<DataFolderLock> cerrojo;
  if (IsPlainMenu(open) && !options->demo) {
    cerrojo = DataFolderLock::Acquire(DataFolder());
    if (cerrojo->result() == DataFolderLock::Result::HeldByOther) {
      std::fprintf(stderr,
                   "puntos: the game is already running (%s) with the data folder %s; "
                   "close it before starting another copy\n",
                   cerrojo->detail().c_str(), DataFolder().c_str());
      return 1;
    }
    // Without the lock another copy may be running on the same store, so
    // this one only reads it (and the player is told progress is not kept).
    auto acceso = SqlitePreferenceStore::Access::ReadWrite;
    if (cerrojo->result() == DataFolderLock::Result::NoLock) {
      engine.logger().Warning("puntos: " + cerrojo->detail() + "; the player's progress is opened read-only");
      acceso = SqlitePreferenceStore::Access::ReadOnly;
    }
    engine.SetPreferences(
        std::make_unique<SqlitePreferenceStore>(engine.logger(), DataFolder() / "preferences.sqlite3", acceso));
  } else {
    engine.SetPreferences(std::make_unique<MemoryPreferenceStore>());
  }
  engine.SetTargetFrameRate(options->fps);
  OpcionesPantalla pantalla;
  pantalla.idioma = options->lang.value_or("");
  pantalla.tamanoTexto = options->textSize;
  pantalla.demo = options->demo;
  // PUNTOS_SERVIDORES: the game servers' addresses, comma-separated, tried in turn.
  if (const char* servidores = std::getenv("PUNTOS_SERVIDORES"); servidores && *servidores) {
    pantalla.despues = [servidores, &logger = engine.logger()](Scene& scene) {
      auto* c = scene.FindComponent<ControladorOnlinePuntosYCajas>(true);
      if (c && !c->TomarDirecciones(servidores))
        logger.Error(std::string("puntos: PUNTOS_SERVIDORES must be http addresses, comma-separated: ") + servidores);
    };
  }
  if (!OpenScreen(engine, open, error, pantalla)) {
    std::fprintf(stderr, "puntos: %s\n", error.c_str());
    return 2;
  }

  std::unique_ptr<Sdl2Backend> backend = Sdl2Backend::Create(engine.logger(), {options->width, options->height});
  if (!backend) return 1;
  // Before the first frame, so that nothing has started (nor paid its coins).
  if (const auto sinPantalla = ComprobarPantalla()) {
    std::fprintf(stderr, "puntos: %s\n", sinPantalla->c_str());
    return 1;
  }
  backend->SetArt(std::make_unique<ArteJuego>());
  engine.SetBackend(backend.get());
  // Sound before the scene starts its music; screenshots stay silent. No
  // device: the output stays the silent one, after Open's log line.
  std::unique_ptr<AudioOutput> salida;
  if (!options->screenshot) salida = SdlAudioOutput::Open(engine.logger());
  if (salida) engine.Service<AudioService>().SetOutput(std::move(salida));

  int status = 0;
  if (options->screenshot) status = TakeScreenshot(engine, *backend, *options);
  else Run(engine, *backend, *options, inicio);
  engine.SetBackend(nullptr);
  // The device output goes before the window closes SDL.
  engine.Service<AudioService>().SetOutput(std::make_unique<NullAudioOutput>());
  backend.reset();
  rusage uso{};
  if (getrusage(RUSAGE_SELF, &uso) == 0)
    engine.logger().Info("peak resident memory " + std::to_string(uso.ru_maxrss / 1024) + " MB");
  return status;
}
