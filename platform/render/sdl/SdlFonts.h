#pragma once
// The two faces of the game, DejaVu Sans and DejaVu Sans Bold, found at run
// time and opened once per pixel size. The files are looked for in the usual
// font folders, then asked of fontconfig (fc-match); a face that cannot be
// found is logged once and its text is not drawn.
//
// Needs TTF_Init before use (Sdl2Backend does it); fonts are closed with this
// object.

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include <SDL_ttf.h>

#include "platform/render/sdl/DrawList.h"

namespace puntos {

class Logger;

class SdlFonts {
 public:
  explicit SdlFonts(Logger& logger);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The face at `pixels` (clamped to 1..512), or null when it cannot be opened.
  TTF_Font* Get(FontStyle style, int pixels);

  // Where the face's file is, or nothing when neither the folders nor
  // fontconfig know it.
  static std::optional<std::filesystem::path> Find(FontStyle style);

 private:
  Logger& logger_;
  std::map<FontStyle, std::optional<std::filesystem::path>> paths_;
  std::map<std::pair<FontStyle, int>, TTF_Font*> open_;
};

}  // namespace puntos
