/*
 * Checks an image's fill: the range its amount is held to, and the part of a rectangle that stays
 * visible for a given method, origin and amount. Both tests walk a table of cases.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/ui/Image.h"
#include "tests/platform/ui/UiFixture.h"

namespace puntos::testing {
namespace {

TEST(ImageTest, FillAmountIsClampedToZeroToOne) {
  const struct {
    // NaN compares false with both bounds, so it needs its own row; it has to end as 0.
    float set, expected;
  } cases[] = {{-0.5f, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {1.7f, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
  Image image;
  for (const auto& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(image.fillAmount(), c.expected) << "set " << c.set;
  }
}

TEST(ImageTest, HorizontalFillShowsItsShareFromTheOrigin) {
  const Rect full{100, 50, 200, 20};
  // From the right, a quarter of 200 is 50 wide and starts at 100 + 200 - 50 = 250.
  const struct {
    FillMethod method;
    FillOrigin origin;
    float fill;
    Rect shown;
  } cases[] = {
      {FillMethod::None, FillOrigin::Left, 0.25f, full},
      {FillMethod::Horizontal, FillOrigin::Left, 0.25f, {100, 50, 50, 20}},
      {FillMethod::Horizontal, FillOrigin::Right, 0.25f, {250, 50, 50, 20}},
      {FillMethod::Horizontal, FillOrigin::Right, 1, full},
      {FillMethod::Horizontal, FillOrigin::Left, 0, {100, 50, 0, 20}},
  };
  for (const auto& c : cases) {
    Image image;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.SetFillAmount(c.fill);
    EXPECT_EQ(image.FilledRect(full), c.shown) << "fill " << c.fill;
  }
}

}  // namespace
}  // namespace puntos::testing
