#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace puntos {
namespace {

TEST(PointerMotionTest, EachTouchReportsItsMovementDuringTheFrame) {
  Engine engine;
  PointerInput& in = engine.input();
  in.Press({100, 100}, 1);
  in.Move({110, 100}, 1);
  engine.Step();
  ASSERT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.touches()[0].frameDelta, (Vec2{10, 0}));  // from the press
  in.Move({120, 90}, 1);
  in.Move({130, 80}, 1);
  engine.Step();
  EXPECT_EQ(in.touches()[0].frameDelta, (Vec2{20, -20}));  // both moves of the frame
  EXPECT_EQ(in.touches()[0].previous(), (Vec2{110, 100}));
  engine.Step();
  EXPECT_EQ(in.touches()[0].frameDelta, (Vec2{0, 0}));  // held still
  in.Release({130, 80}, 1);
  engine.Step();
  EXPECT_TRUE(in.touches().empty());
}

TEST(PointerMotionTest, PinchIsTheChangeOfDistanceBetweenExactlyTwoTouches) {
  Engine engine;
  PointerInput& in = engine.input();
  in.Press({100, 500}, 1);
  engine.Step();
  EXPECT_EQ(in.pinchDelta(), 0);  // one finger
  in.Press({300, 500}, 2);
  engine.Step();
  EXPECT_EQ(in.pinchDelta(), 0);  // the second finger went down where it is
  in.Move({80, 500}, 1);
  in.Move({320, 500}, 2);
  engine.Step();
  EXPECT_FLOAT_EQ(in.pinchDelta(), 40);  // spreading: 200 -> 240
  in.Move({150, 500}, 1);
  engine.Step();
  EXPECT_FLOAT_EQ(in.pinchDelta(), -70);  // closing in: 240 -> 170
  in.Press({10, 10}, 3);
  engine.Step();
  EXPECT_EQ(in.pinchDelta(), 0);  // three fingers are not a pinch
}

}  // namespace
}  // namespace puntos
