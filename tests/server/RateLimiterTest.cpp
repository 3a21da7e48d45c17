// The token buckets behind the write rates: a burst, then one a 1/rate, each key apart,
// and a table that does not grow with keys that have filled up again.

#include <gtest/gtest.h>

#include "server/RateLimiter.h"

namespace puntos::server {
namespace {

using namespace std::chrono_literals;

TEST(RateLimiterTest, ABurstThenTheRateEachKeyApart) {
  RateLimiter limiter(10, 3);  // 10 a second, 3 at once
  const auto t0 = RateLimiter::Clock::time_point{} + 1h;
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(limiter.Take("ana", t0)) << k;
  const auto wait = limiter.Take("ana", t0);
  ASSERT_TRUE(wait);
  EXPECT_NEAR(std::chrono::duration<double>(*wait).count(), 0.1, 1e-6);
  EXPECT_EQ(RateLimiter::RetryAfterSeconds(*wait), 1);
  EXPECT_FALSE(limiter.Take("bea", t0)) << "another key has its own bucket";
  EXPECT_TRUE(limiter.Take("ana", t0 + 50ms));
  EXPECT_FALSE(limiter.Take("ana", t0 + 100ms)) << "one token back after 1/rate";
  EXPECT_TRUE(limiter.Take("ana", t0 + 100ms));
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(limiter.Take("ana", t0 + 10s)) << "refilled to the burst, no more";
  EXPECT_TRUE(limiter.Take("ana", t0 + 10s));
  EXPECT_EQ(RateLimiter::RetryAfterSeconds(2500ms), 3);

  RateLimiter off(0, 0);
  for (int k = 0; k < 1000; ++k) ASSERT_FALSE(off.Take("ana", t0));
}

// Made-up keys come and go: full buckets are dropped, so the table stays small, and a
// key whose bucket is empty keeps its state through the pruning.
TEST(RateLimiterTest, ForgetsFullBucketsButNotEmptiedOnes) {
  RateLimiter limiter(1, 1, 10);
  const auto t0 = RateLimiter::Clock::time_point{} + 1h;
  EXPECT_FALSE(limiter.Take("busy", t0));
  for (int k = 0; k < 100; ++k) limiter.Take("same-moment-" + std::to_string(k), t0 + 10ms);
  EXPECT_TRUE(limiter.Take("busy", t0 + 20ms)) << "an emptied bucket outlives the pruning";
  for (int k = 0; k < 1000; ++k) limiter.Take("later-" + std::to_string(k), t0 + std::chrono::seconds(2 + k));
  EXPECT_LE(limiter.Keys(), 20u);
}

}  // namespace
}  // namespace puntos::server
