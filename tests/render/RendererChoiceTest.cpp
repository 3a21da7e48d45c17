#include "platform/render/sdl/RendererChoice.h"

#include <gtest/gtest.h>

namespace puntos {
namespace {

TEST(RendererChoiceTest, TheCpuRendererWhenOnlySoftwareOpenGlIsOnOfferAndNothingIsAsked) {
  struct Case {
    const char* asked;
    const char* libglSoftware;
    bool renderNode;
    bool software;
  } cases[] = {
      {"", "", true, false},          // a GPU: SDL's default (OpenGL)
      {"", "", false, true},          // no GPU: Mesa would rasterize in software
      {"", "1", true, true},          // software OpenGL forced
      {"", "0", true, false},         // "0" forces nothing
      {"opengl", "", false, false},   // what the player asks for wins
      {"software", "", true, false},  // asked for already: nothing to choose
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreferSoftwareRenderer(c.asked, c.libglSoftware, c.renderNode), c.software)
        << "asked '" << c.asked << "', LIBGL_ALWAYS_SOFTWARE '" << c.libglSoftware << "', render node " << c.renderNode;
}

}  // namespace
}  // namespace puntos
