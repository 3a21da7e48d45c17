/*
 * Ties SDL's window, events and renderer to the engine. PollEvents installs the text measurer,
 * brings the sizes up to date and turns queued SDL events into engine input; Render collects the
 * scene into a DrawList, lets the frame cache paint what differs and presents it if anything was
 * painted. The flag `dirty_` links the two: window events, a size change, new art and Capture set
 * it, and the next Render passes it on as lost window contents and clears it.
 */
#include "platform/render/sdl/Sdl2Backend.h"

#include <SDL_ttf.h>

#include "platform/engine/Logger.h"
#include "platform/render/sdl/RendererChoice.h"

namespace puntos {

std::unique_ptr<Sdl2Backend> Sdl2Backend::Create(Logger& logger, const Sdl2BackendOptions& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // smooth scaling of art
  // Without a GPU, the CPU renderer (RendererChoice.h). With the CPU
  // renderer asked for or chosen (SDL_RENDER_DRIVER=software), the window
  // surface is presented without OpenGL too: otherwise SDL loads Mesa just to
  // blit it, which doubled the start-up time and tripled the memory.
  const char* asked = SDL_getenv("SDL_RENDER_DRIVER");
  const char* softwareGl = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  const bool software = PreferSoftwareRenderer(asked ? asked : "", softwareGl ? softwareGl : "", HasGpuRenderNode());
  if (software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (software || (asked && SDL_strcasecmp(asked, "software") == 0))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    logger.Error(std::string("SDL cannot start its video: ") + SDL_GetError());
    return nullptr;
  }
  if (TTF_Init() != 0) {
    logger.Error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    SDL_Quit();
    return nullptr;
  }
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                       options.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    logger.Error(std::string("SDL cannot open a window: ") + SDL_GetError());
    TTF_Quit();
    SDL_Quit();
    return nullptr;
  }
  // With index -1 SDL first tries the driver named by the render driver hint, so the accelerated
  // flag does not undo a choice of software made above.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    logger.Error(std::string("SDL cannot make a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return nullptr;
  }
  SDL_StartTextInput();
  // The constructor is private, so std::make_unique cannot reach it; from here on the backend's
  // destructor does the cleanup.
  auto backend = std::unique_ptr<Sdl2Backend>(new Sdl2Backend(logger, window, renderer));
  logger.Info("SDL window " + std::to_string(options.width) + "x" + std::to_string(options.height) + " on " +
              SDL_GetCurrentVideoDriver() + ", renderer " + backend->rendererName());
  return backend;
}

Sdl2Backend::Sdl2Backend(Logger& logger, SDL_Window* window, SDL_Renderer* renderer)
    : logger_(logger), window_(window), renderer_(renderer), parts_(std::make_unique<Parts>(logger, *renderer)) {}

Sdl2Backend::~Sdl2Backend() {
  parts_.reset();  // textures and fonts before the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  // The fonts in `parts_` are closed by now, as they must be before SDL_ttf shuts down.
  TTF_Quit();
  SDL_Quit();
}

std::string Sdl2Backend::rendererName() const {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
  return info.name;
}

// The window's size is in window coordinates, the renderer's output in pixels: a 540x960 window on
// a 2x display gives 1080x1920. A zero drawable leaves the engine's screen size alone, though the
// input mapper is given both sizes each time.
void Sdl2Backend::UpdateSizes(Engine& engine) {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &dw, &dh);
  const Vec2 drawable{static_cast<float>(dw), static_cast<float>(dh)};
  if (drawable.x > 0 && drawable.y > 0 && !(engine.screenSize() == drawable)) {
    engine.SetScreenSize(drawable);
    dirty_ = true;
  }
  input_.SetSizes({static_cast<float>(ww), static_cast<float>(wh)}, drawable);
}

void Sdl2Backend::PollEvents(Engine& engine) {
  Attach(engine);
  UpdateSizes(engine);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      const auto w = e.window.event;
      // Updated at once, so that later events in the same queue are mapped with the new size.
      if (w == SDL_WINDOWEVENT_SIZE_CHANGED || w == SDL_WINDOWEVENT_RESIZED) UpdateSizes(engine);
      if (w == SDL_WINDOWEVENT_EXPOSED || w == SDL_WINDOWEVENT_SIZE_CHANGED || w == SDL_WINDOWEVENT_RESTORED ||
          w == SDL_WINDOWEVENT_SHOWN)
        dirty_ = true;
    }
    // Window events come here too, since Map turns a close request into Quit.
    if (auto action = input_.Map(e)) SdlInputMapper::Apply(*action, engine);
  }
}

DrawList Sdl2Backend::Collect(Engine& engine) {
  DrawList list;
  const Vec2 screen = engine.screenSize();
  // World commands go in first so that the UI ends up over them.
  parts_->world.Collect(engine.scene(), screen, list);
  parts_->ui.Collect(engine.scene(), engine.time(), list);
  return list;
}

void Sdl2Backend::Render(Engine& engine) {
  if (parts_->frames.Paint(Collect(engine), dirty_)) {
    Present();
    ++framesPainted_;
  }
  dirty_ = false;
  parts_->text.EndFrame();
}

void Sdl2Backend::Present() {
  // The CPU renderer paints on the window's surface: a frame that repainted
  // a few regions sends only those to the screen, not the whole window.
  const SdlFrameCache::Report& painted = parts_->frames.lastReport();
  if (parts_->frames.inPlace() && !painted.whole && !painted.regions.empty()) {
    std::vector<SDL_Rect> rects;
    for (const PixelRect& r : painted.regions) rects.push_back({r.x, r.y, r.w, r.h});
    // The surface update bypasses the renderer, so its queued drawing must be carried out first.
    // If the update fails, the whole frame is presented below.
    SDL_RenderFlush(renderer_);
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0) return;
  }
  SDL_RenderPresent(renderer_);
}

void Sdl2Backend::Attach(Engine& engine) {
  TextMeasurement& m = engine.Service<TextMeasurement>();
  // Comparing first makes the call in each PollEvents leave the service alone once it has this
  // measurer.
  if (&m.measurer() != parts_->measurer.get()) m.Use(parts_->measurer);
}

std::optional<RgbaImage> Sdl2Backend::Capture(Engine& engine) {
  Attach(engine);
  UpdateSizes(engine);
  parts_->frames.Paint(Collect(engine), true);
  RgbaImage image;
  SDL_GetRendererOutputSize(renderer_, &image.width, &image.height);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // Read before presenting, since the back buffer's contents are undefined afterwards.
  const int read =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4);
  SDL_RenderPresent(renderer_);
  // The present above went round Render, so the next Render must not skip its frame as unchanged.
  dirty_ = true;
  if (read != 0) {
    logger_.Error(std::string("Cannot read the window's pixels: ") + SDL_GetError());
    return std::nullopt;
  }
  return image;
}

}  // namespace puntos
