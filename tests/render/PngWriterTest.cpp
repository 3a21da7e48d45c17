/*
 * Writes small images with WritePng and checks the result from outside: libpng reads the file back
 * for a comparison of size and bytes, and ImageMagick's identify confirms format and size where it
 * is installed. The failure cases check that a refused image gives a reason and leaves no file
 * behind. Files go to the system's temporary folder.
 */
#include "platform/render/sdl/PngWriter.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace puntos {
namespace {

// The process id keeps test processes running side by side from writing to the same file.
std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("puntos-png-" + std::to_string(::getpid()) + "-" + name);
}

// Decodes with libpng's own reader, independently of the writer's code.
RgbaImage Decode(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  RgbaImage out;
  // A file that cannot be read gives an empty image, so the size checks in the test fail.
  if (!png_image_begin_read_from_file(&png, path.c_str())) return out;
  // The format is set before PNG_IMAGE_SIZE, which depends on it: RGBA takes 4 bytes a pixel, so 5
  // by 3 pixels need 60.
  png.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  out.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) out = {};
  return out;
}

std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  return out;
}

TEST(PngWriterTest, WhatIsWrittenDecodesToTheSamePixelsAndSize) {
  RgbaImage image{5, 3, {}};
  // The index stops at 14, so the largest product, 14 * 18 = 252, still fits a byte.
  for (int i = 0; i < 5 * 3; ++i) {
    // Every pixel different, with alpha from clear to opaque.
    image.pixels.insert(image.pixels.end(), {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i),
                                             static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(i * 18)});
  }
  const auto path = TempFile("round.png");
  std::string error;
  ASSERT_TRUE(WritePng(path, image, error)) << error;

  const RgbaImage back = Decode(path);
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.height, 3);
  EXPECT_EQ(back.pixels, image.pixels);

  // ImageMagick, when installed, reads it as a PNG of that size.
  if (!Shell("command -v identify").empty()) {
    EXPECT_EQ(Shell("identify -format '%m %wx%h' '" + path.string() + "'"), "PNG 5x3");
  }
  std::filesystem::remove(path);
}

TEST(PngWriterTest, FailsWithAReasonForAnUnwritablePathOrTooFewPixels) {
  std::string error;
  const RgbaImage one{1, 1, {1, 2, 3, 4}};
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", one, error));
  EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;

  const auto path = TempFile("short.png");
  // The first image needs 2 * 2 * 4 = 16 bytes and has 4; the second has no pixels at all.
  for (const RgbaImage& bad : {RgbaImage{2, 2, {1, 2, 3, 4}}, RgbaImage{0, 0, {}}}) {
    // Without this, the reason left by an earlier failure would satisfy the check below.
    error.clear();
    EXPECT_FALSE(WritePng(path, bad, error));
    EXPECT_FALSE(error.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace puntos
