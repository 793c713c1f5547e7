/*
 * Pins exact integer results of the rectangle, rotation and point helpers, mainly at their edges:
 * exclusive borders, empty sources, divisions that drop a fraction and counts that differ from the
 * list. The tests share no state. Including the printers header lets a failed comparison show
 * coordinates.
 */
#include <zyk/foundation/geometry/rect_routines.h>

#include <gtest/gtest.h>

#include <vector>

#include "printers.h"

namespace zyk {

namespace {

TEST(RectRoutines, ExpandAndAdjust) {
  EXPECT_EQ(ZYKExpandRect(Rect(10, 10, 20, 20), 2), Rect(8, 8, 22, 22));
  EXPECT_EQ(ZYKExpandRect(Rect(10, 10, 20, 20), -3), Rect(13, 13, 17, 17));
  TRect r = Rect(1, 2, 3, 4);
  ZYKAdjustRect(r, 10, 20);
  // Only the right and bottom edges move; the Ext form below shifts all four.
  EXPECT_EQ(r, Rect(1, 2, 13, 24));
  ZYKAdjustRectExt(r, -1, -2, 1, 2);
  EXPECT_EQ(r, Rect(0, 0, 14, 26));
  int32_t width = 0, height = 0;
  ZYKGetRectWH(Rect(10, 10, 4, 30), width, height);
  // 4 - 10 = -6: a reversed rectangle gives a negative width, not 0.
  EXPECT_EQ(width, -6);
  EXPECT_EQ(height, 20);
}

TEST(RectRoutines, RectInRectLeavesOutTheRightAndBottomEdges) {
  const TRect outer = Rect(0, 0, 10, 10);
  EXPECT_FALSE(ZYKRectinRect(outer, outer));  // callers rely on a rectangle not lying within itself
  EXPECT_TRUE(ZYKRectinRect(Rect(1, 1, 5, 5), outer));
  EXPECT_TRUE(ZYKRectinRect(Rect(0, 0, 9, 9), outer));
  EXPECT_FALSE(ZYKRectinRect(Rect(1, 1, 10, 5), outer));
  EXPECT_FALSE(ZYKRectinRect(Rect(-1, 1, 5, 5), outer));
}

TEST(RectRoutines, AffineRectKeepsProportionsAtTheTopLeft) {
  // The smaller of the two scales wins: 50 / 100 = 0.5 against 100 / 50 = 2, so 100 x 50 becomes
  // 50 x 25 at (10, 10).
  EXPECT_EQ(ZYKAffineRect(Rect(0, 0, 100, 50), Rect(10, 10, 60, 110)), Rect(10, 10, 60, 35));
  EXPECT_EQ(ZYKAffineRect(Rect(5, 5, 45, 35), Rect(0, 0, 100, 100)), Rect(0, 0, 100, 75));
  EXPECT_EQ(ZYKAffineRect(Rect(0, 0, 10, 40), Rect(-20, 0, 80, 100)), Rect(-20, 0, 5, 100));
}

TEST(RectRoutines, AffineRectOfAnEmptySourceIsEmptyAtTheTarget) {
  // A zero width or height can't give a scale, so the result has no size and sits at the target's
  // corner.
  EXPECT_EQ(ZYKAffineRect(Rect(3, 3, 3, 50), Rect(10, 20, 60, 110)), Rect(10, 20, 10, 20));
  EXPECT_EQ(ZYKAffineRect(Rect(0, 7, 100, 7), Rect(10, 20, 60, 110)), Rect(10, 20, 10, 20));
}

TEST(RectRoutines, RotatedBoundingBoxStartsAtTheOrigin) {
  struct Case {
    TRect r;
    int32_t angle;
    TRect expected;
  };
  // At 45 degrees each side is (100 + 20) * 0.7071 = 84.85, cut to 84. Angle 0 leaves the
  // rectangle where it was, away from the origin.
  const Case cases[] = {
      {Rect(0, 0, 100, 20), 90, Rect(0, 0, 20, 100)},   {Rect(0, 0, 100, 20), 45, Rect(0, 0, 84, 84)},
      {Rect(30, 40, 130, 60), 90, Rect(0, 0, 20, 100)}, {Rect(0, 0, 100, 20), 180, Rect(0, 0, 100, 20)},
      {Rect(0, 0, 100, 20), -90, Rect(0, 0, 20, 100)},  {Rect(5, 6, 10, 12), 0, Rect(5, 6, 10, 12)},
  };
  for (const auto& c : cases) {
    TRect r = c.r;
    ZYKCalcRotRect(r, c.angle);
    EXPECT_EQ(r, c.expected) << c.r << " by " << c.angle;
  }
}

TEST(RectRoutines, RotatedTextStart) {
  struct Case {
    int32_t angle, x, y;
  };
  // Text 100 wide and 20 high.
  const Case cases[] = {
      {0, 0, 20}, {45, 14, 28}, {90, 20, 20}, {180, 100, 0}, {270, 80, 0}, {300, 33, 10}, {360, 0, 20}, {-90, -20, 0},
  };
  // Angle -90 isn't taken as 270: x is -20 for one and 80 for the other.
  for (const auto& c : cases) {
    EXPECT_EQ(ZYKRotatedXPos(c.angle, 100, 20), c.x) << c.angle;
    EXPECT_EQ(ZYKRotatedYPos(c.angle, 100, 20), c.y) << c.angle;
  }
}

TEST(PointRoutines, MidpointDividesTowardZero) {
  const std::vector<TPoint> points{{0, 0}, {3, 3}};
  EXPECT_EQ(ZYKMidpoint(points, 2), Point(1, 1));
  const std::vector<TPoint> negative{{-3, 0}, {0, -5}};
  EXPECT_EQ(ZYKMidpoint(negative, 2), Point(-1, -2));
  EXPECT_EQ(ZYKMidpoint(points, 1), Point(0, 0));
  const std::vector<TPoint> big{{2147483647, 2147483647}, {2147483647, 2147483645}};
  // Here the sum needs more than 32 bits: y is 4294967292 / 2 = 2147483646.
  EXPECT_EQ(ZYKMidpoint(big, 2), Point(2147483647, 2147483646));
}

TEST(PointRoutines, MidpointOfNoPointsIsTheOrigin) {
  const std::vector<TPoint> points{{4, 4}, {8, 8}};
  EXPECT_EQ(ZYKMidpoint(points, 0), Point(0, 0));
  EXPECT_EQ(ZYKMidpoint({}, 3), Point(0, 0));
  // A count of 5 is cut to the two points present, in the divisor too: (4 + 8) / 2 = 6.
  EXPECT_EQ(ZYKMidpoint(points, 5), Point(6, 6));  // only the points there are
}

TEST(PointRoutines, OffsetAndNull) {
  std::vector<TPoint> points{{1, 2}, {-3, 4}};
  ZYKOffsetPoints(points, 10, -10);
  EXPECT_EQ(points, (std::vector<TPoint>{{11, -8}, {7, -6}}));
  ZYKNullPoints(points);
  EXPECT_EQ(points, (std::vector<TPoint>{{0, 0}, {0, 0}}));
}

}  // namespace
}  // namespace zyk
