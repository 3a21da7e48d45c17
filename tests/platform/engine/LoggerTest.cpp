/*
 * Checks that a LogCapture takes over a logger's lines while it lives, with line breaks turned
 * into spaces, and gives the earlier sink back when it goes out of scope.
 */
#include <gtest/gtest.h>

#include "platform/engine/Logger.h"

namespace puntos {
namespace {

TEST(Logger, CaptureSeesOneFlatLinePerEventAndRestoresTheSink) {
  Logger logger;
  std::vector<std::string> outer;
  logger.SetSink([&](LogLevel, std::string_view line) { outer.emplace_back(line); });
  {
    LogCapture capture(logger);
    logger.Warning("first\nsecond");
    logger.Info("third");
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"first second", "third"}));
    EXPECT_EQ(capture.Count("i"), 2);
  }
  logger.Error("after");
  EXPECT_EQ(outer, std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace puntos
