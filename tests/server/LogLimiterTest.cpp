// The log limiter: one line a second, with the count of the lines held back.

#include <gtest/gtest.h>

#include <vector>

#include "server/LogLimiter.h"

namespace puntos::server {
namespace {

TEST(LogLimiterTest, PassesOneLineASecondAndCountsTheRest) {
  std::vector<std::string> out;
  auto now = std::chrono::steady_clock::time_point{};
  LogLimiter log([&](const std::string& l) { out.push_back(l); }, [&] { return now; });
  log("a");
  now += std::chrono::milliseconds(500);
  log("b");
  now += std::chrono::milliseconds(400);
  log("c");
  now += std::chrono::milliseconds(100);  // a second after "a"
  log("d");
  now += std::chrono::seconds(5);
  log("e");
  EXPECT_EQ(out, (std::vector<std::string>{"a", "d (and 2 more lines held back in the last second)", "e"}));
}

}  // namespace
}  // namespace puntos::server
