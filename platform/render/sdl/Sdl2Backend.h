#pragma once
// The desktop backend of the engine: one SDL window with an SDL_Renderer,
// feeding mouse, touch, keys and typed text to the engine and drawing the
// world (through the main camera) with the UI canvases over it.
//
// Holds at most one per process (SDL's video state is global); made by
// Create, which returns null with a log line when SDL cannot open a window.
// The renderer is accelerated when the driver offers one and software
// otherwise, so it runs under Xvfb and with SDL_VIDEODRIVER=offscreen.
//
// Each PollEvents keeps Engine::screenSize equal to the drawable size. Each
// Render builds the frame's DrawList and paints and presents it only when it
// differs from the last one painted, or the window was exposed or resized:
// an idle screen costs the scene walk, not the drawing. A frame that differs
// repaints only the regions its changed commands cover (SdlFrameCache).
//
// The engine paces the frames (Engine::Run sleeps to the target frame rate);
// the renderer does not wait for vertical sync.

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/engine/Engine.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/PngWriter.h"
#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlFrameCache.h"
#include "platform/render/sdl/SdlInputMapper.h"
#include "platform/render/sdl/SdlPainter.h"
#include "platform/render/sdl/SdlTextCache.h"
#include "platform/render/sdl/SdlTextMeasurer.h"
#include "platform/render/sdl/SdlUiRenderer.h"
#include "platform/render/sdl/SdlWorldRenderer.h"
#include "platform/render/sdl/SpriteArt.h"

namespace puntos {

struct Sdl2BackendOptions {
  int width = 540;  // window size in window coordinates
  int height = 960;
  std::string title = "Puntos";
};

class Sdl2Backend final : public Backend {
 public:
  static std::unique_ptr<Sdl2Backend> Create(Logger& logger, const Sdl2BackendOptions& options = {});
  ~Sdl2Backend() override;
  Sdl2Backend(const Sdl2Backend&) = delete;
  Sdl2Backend& operator=(const Sdl2Backend&) = delete;

  void PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;

  // Makes the engine's layout measure text with this backend's fonts (done
  // by PollEvents and Capture; call it to lay out before the first frame).
  void Attach(Engine& engine);

  // Draws the current state of the engine and returns the pixels.
  std::optional<RgbaImage> Capture(Engine& engine);

  // The art asked before the default art (generated skins).
  void SetArt(std::unique_ptr<SpriteArt> art) {
    parts_->painter.SetArt(std::move(art));
    parts_->frames.Invalidate();
    dirty_ = true;
  }

  // SDL's name of the renderer in use ("opengl", "software", ...).
  std::string rendererName() const;
  // Frames painted and presented so far (the others were unchanged).
  long framesPainted() const { return framesPainted_; }
  // What the last painted frame repainted.
  const SdlFrameCache::Report& lastRepaint() const { return parts_->frames.lastReport(); }

 private:
  Sdl2Backend(Logger& logger, SDL_Window* window, SDL_Renderer* renderer);
  void UpdateSizes(Engine& engine);
  DrawList Collect(Engine& engine);
  // Shows what the last Paint drew.
  void Present();

  // What holds fonts and textures; freed before the renderer.
  struct Parts {
    Parts(Logger& logger, SDL_Renderer& renderer)
        : fonts(logger),
          text(renderer, fonts),
          measurer(std::make_shared<SdlTextMeasurer>(text)),
          world(text),
          ui(text),
          painter(renderer, text),
          frames(renderer, painter) {}
    ~Parts() { measurer->Detach(); }
    SdlFonts fonts;
    SdlTextCache text;
    // Shared with the engine's TextMeasurement, which may outlive this.
    std::shared_ptr<SdlTextMeasurer> measurer;
    SdlWorldRenderer world;
    SdlUiRenderer ui;
    SdlPainter painter;
    SdlFrameCache frames;
  };

  Logger& logger_;
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::unique_ptr<Parts> parts_;
  SdlInputMapper input_;
  bool dirty_ = true;
  long framesPainted_ = 0;
};

}  // namespace puntos
