#pragma once
// The browser backend of the engine: the page's canvas at the device pixel
// ratio, pointer and touch input (each finger its own pointer, the mouse
// pointer 0), the mouse wheel in notches, Escape and the phone's back gesture as the back key, text
// typed on a keyboard (a phone's on-screen keyboard is not summoned), and the
// world and UI drawn on the canvas's 2D context. The draw lists are the SDL
// backend's (same renderers, same text layout, measured with the browser's
// text); the canvas keeps the last frame, and a new one repaints only the
// regions where its commands differ from the last (FrameDiff, as the desktop
// does), nothing when it is equal.

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/FrameDiff.h"
#include "platform/render/sdl/SdlTextMeasurer.h"
#include "platform/render/sdl/SdlUiRenderer.h"
#include "platform/render/sdl/SdlWorldRenderer.h"
#include "platform/web/WebPainter.h"
#include "platform/web/WebTextShaper.h"

namespace puntos {

class WebBackend final : public Backend {
 public:
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  void PollEvents(Engine& engine) override;
  void Render(Engine& engine) override;

  // Makes the engine's layout measure text with the browser's text layout.
  void Attach(Engine& engine);
  void SetArt(std::unique_ptr<CanvasArt> art) {
    painter_.SetArt(std::move(art));
    dirty_ = true;
  }
  long framesPainted() const { return framesPainted_; }

 private:
  WebTextShaper text_;
  std::shared_ptr<SdlTextMeasurer> measurer_;
  SdlWorldRenderer world_;
  SdlUiRenderer ui_;
  WebPainter painter_;
  FrameDiff diff_;
  bool dirty_ = true;  // the canvas lost its pixels (resized, new art): repaint whole
  long framesPainted_ = 0;
};

}  // namespace puntos
