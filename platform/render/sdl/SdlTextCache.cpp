/*
 * Renders lines of text to white textures through SDL_ttf and keeps them, with a second map for
 * widths that were only measured. Width asks the rendered entries, then the measured widths, and
 * only then the font. Get stamps entries with the frame number, by which EndFrame finds the stale
 * ones.
 */
#include "platform/render/sdl/SdlTextCache.h"

#include <SDL_ttf.h>

namespace puntos {

SdlTextCache::~SdlTextCache() {
  for (auto& [key, entry] : entries_)
    if (entry.texture) SDL_DestroyTexture(entry.texture);
}

int SdlTextCache::LineSkip(FontStyle style, int pixels) {
  TTF_Font* font = fonts_.Get(style, pixels);
  // Without a font the pixel size stands in, so lines still have a height.
  return font ? TTF_FontLineSkip(font) : pixels;
}

int SdlTextCache::Width(std::string_view text, FontStyle style, int pixels, bool rightToLeft) {
  if (text.empty()) return 0;
  Key key{std::string(text), style, pixels, rightToLeft};
  if (auto it = entries_.find(key); it != entries_.end()) return it->second.width;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  int width = 0;
  if (TTF_Font* font = fonts_.Get(style, pixels)) {
    TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Latn");
    int h = 0;
    // SDL_ttf needs a terminated string, which a string_view need not be, so the key's copy is
    // passed.
    if (TTF_SizeUTF8(font, std::get<0>(key).c_str(), &width, &h) != 0) width = 0;
  }
  if (widths_.size() > 50000) widths_.clear();
  widths_.emplace(std::move(key), width);
  return width;
}

const SdlTextCache::Entry& SdlTextCache::Get(std::string_view text, FontStyle style, int pixels, bool rightToLeft) {
  Key key{std::string(text), style, pixels, rightToLeft};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    TTF_Font* font = fonts_.Get(style, pixels);
    if (font && !text.empty()) {
      // Direction and script are settings of the shared font object: set them for every render.
      TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
      TTF_SetFontScriptName(font, rightToLeft ? "Arab" : "Latn");
      if (SDL_Surface* surface =
              TTF_RenderUTF8_Blended(font, std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255})) {
        entry.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
      }
    }
    // Empty text and failed renders are stored too, with a null texture, so they are not retried
    // every frame.
    it = entries_.emplace(std::move(key), entry).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

void SdlTextCache::EndFrame() {
  ++frame_;
  // Sweeps run every 64th frame: with keepFrames at 300, an entry last used in frame 0 goes in
  // frame 320.
  if (frame_ % 64 != 0) return;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame_ - it->second.lastUsed > keepFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace puntos
