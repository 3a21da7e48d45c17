#pragma once
// Writing pixels as a PNG file (8-bit RGBA, no interlacing) with libpng.
// Used by the screenshot mode; needs no window.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace puntos {

// Pixels as RGBA bytes, rows from the top.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Writes `image` to `path`, replacing what is there. Returns false and says
// why in `error` when the file cannot be written or the image is malformed
// (empty, or fewer bytes than width * height * 4).
bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string& error);

}  // namespace puntos
