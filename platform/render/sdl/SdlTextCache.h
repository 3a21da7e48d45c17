#pragma once
// Rendered text, kept as textures. A text is rendered once per (text, face,
// pixel size, direction) in white and tinted when drawn, so a colour change
// (a fading label) costs no new rendering; the colour is part of the draw
// command, not of the cached texture.
//
// Shaping is SDL_ttf's HarfBuzz: a run marked right to left is shaped with
// the Arabic script and right-to-left direction, so its letters join and read
// from the right. Entries not used for `keepFrames` frames are freed at
// EndFrame, so changing numbers do not pile up textures.
//
// The cache belongs to one SDL_Renderer and must go before it.

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

#include "platform/render/TextShaper.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/SdlFonts.h"

namespace puntos {

class SdlTextCache final : public TextShaper {
 public:
  SdlTextCache(SDL_Renderer& renderer, SdlFonts& fonts) : renderer_(renderer), fonts_(fonts) {}
  ~SdlTextCache() override;
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  struct Entry {
    SDL_Texture* texture = nullptr;  // null for text that shows nothing
    int width = 0;
    int height = 0;
    long lastUsed = 0;
  };

  // The rendered line (no line breaks), rendered now if needed.
  const Entry& Get(std::string_view text, FontStyle style, int pixels, bool rightToLeft);
  // The face's line height and ascent-to-descent height at a size.
  int LineSkip(FontStyle style, int pixels) override;
  // The width Get would give the line, measured without rendering it (the
  // layout asks many sizes of a label to fit it). Widths are kept until
  // there are many of them.
  int Width(std::string_view text, FontStyle style, int pixels, bool rightToLeft) override;
  ShapedLine Shape(std::string_view text, FontStyle style, int pixels, bool rightToLeft) override {
    const Entry& e = Get(text, style, pixels, rightToLeft);
    return {e.width, e.height};
  }

  // Frees what was not used lately; call once per drawn frame.
  void EndFrame();
  std::size_t size() const { return entries_.size(); }

  long keepFrames = 300;

 private:
  using Key = std::tuple<std::string, FontStyle, int, bool>;

  SDL_Renderer& renderer_;
  SdlFonts& fonts_;
  std::map<Key, Entry, std::less<>> entries_;
  std::map<Key, int, std::less<>> widths_;
  long frame_ = 0;
};

}  // namespace puntos
