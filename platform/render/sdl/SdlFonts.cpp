/*
 * Turns a style and pixel size into an open TTF_Font. Get looks in `open_` first, then has Find
 * locate the style's file, by fixed folders and then by fc-match, and opens it at the size asked.
 * Failures are stored like successes in both maps, so a missing face or a size that would not open
 * is not searched for, opened or logged again.
 */
#include "platform/render/sdl/SdlFonts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "platform/engine/Logger.h"

namespace puntos {

namespace {

// What fc-match prints for a pattern, or "" when it is not there or fails.
std::string FcMatch(const char* pattern) {
  // The pattern sits inside single quotes for the shell, so it must not contain one; Find passes
  // fixed strings.
  const std::string command = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 512> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  pclose(pipe);
  return out;
}

}  // namespace

SdlFonts::SdlFonts(Logger& logger) : logger_(logger) {}

SdlFonts::~SdlFonts() {
  // Sizes that could not be opened are stored as null.
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
}

std::optional<std::filesystem::path> SdlFonts::Find(FontStyle style) {
  const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* folder : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
                             "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"}) {
    std::filesystem::path p = std::filesystem::path(folder) / file;
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  // fontconfig substitutes another family when DejaVu is missing: take only
  // the file we asked for.
  const std::string found = FcMatch(style == FontStyle::Bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans:style=Book");
  // Its cache may still name a file that has since gone.
  std::error_code ec;
  // An empty answer from FcMatch has an empty filename and so fails the first test.
  if (std::filesystem::path(found).filename() == file && std::filesystem::is_regular_file(found, ec)) return found;
  return std::nullopt;
}

TTF_Font* SdlFonts::Get(FontStyle style, int pixels) {
  // Clamped before the key is made, so 600 and 512 share one entry.
  pixels = std::clamp(pixels, 1, 512);
  const auto key = std::make_pair(style, pixels);
  if (auto it = open_.find(key); it != open_.end()) return it->second;

  auto path = paths_.find(style);
  if (path == paths_.end()) {
    path = paths_.emplace(style, Find(style)).first;
    if (!path->second)
      logger_.Error(style == FontStyle::Bold ? "Font DejaVu Sans Bold not found" : "Font DejaVu Sans not found");
  }
  TTF_Font* font = nullptr;
  if (path->second) {
    font = TTF_OpenFont(path->second->c_str(), pixels);
    if (!font) logger_.Error(std::string("Cannot open font ") + path->second->string() + ": " + TTF_GetError());
  }
  if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  open_[key] = font;
  return font;
}

}  // namespace puntos
