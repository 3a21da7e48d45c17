/*
 * Checks how the data folder is chosen from the environment: an absolute XDG_DATA_HOME wins, and
 * otherwise the path is built from HOME.
 */
#include "platform/data/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/data/PreferenceTestSupport.h"

namespace puntos {
namespace {

TEST(DataFolderTest, FollowsXdgDataHomeAndFallsBackToHome) {
  struct Case {
    std::optional<std::string> xdgDataHome;
    const char* expected;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/puntos"},
      {std::nullopt, "/home/ana/.local/share/puntos"},
      {"", "/home/ana/.local/share/puntos"},
      {"relative/data", "/home/ana/.local/share/puntos"},  // relative paths are ignored
  };
  // HOME stays fixed for all cases, so only XDG_DATA_HOME, set anew in each pass, can change the
  // result.
  testing::ScopedEnv home("HOME", "/home/ana");
  for (const Case& c : cases) {
    testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    EXPECT_EQ(DataFolder(), std::filesystem::path(c.expected)) << c.xdgDataHome.value_or("(unset)");
  }
}

}  // namespace
}  // namespace puntos
