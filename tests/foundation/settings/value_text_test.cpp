#include <zyk/foundation/settings/value_text.h>

#include <gtest/gtest.h>

#include "printers.h"

namespace zyk {

namespace {

TEST(ValueText, PointsWriteInBracketsAndReadBack) {
  EXPECT_EQ(ZYKPointToString(Point(10, 20)), "[10,20]");
  for (const TPoint p : {Point(10, 20), Point(-5, 7), Point(0, 0), Point(-2147483647 - 1, 2147483647)})
    EXPECT_EQ(ZYKStringToPoint(ZYKPointToString(p)), p) << p;
}

TEST(ValueText, HandEditedAndDamagedPointTexts) {
  struct Case {
    const char* text;
    TPoint expected;
  };
  const Case cases[] = {
      // Brackets are skipped where they are, and only there.
      {"10,20", {10, 20}},
      {"(10,20", {10, 20}},
      {"(10,20)", {10, 20}},
      {"[10,20", {10, 20}},
      {"10,20]", {10, 20}},
      {" [ -5 , 7 ] ", {-5, 7}},
      {"[ 3 , 4 ]", {3, 4}},
      {"[10,]", {10, 0}},
      {",5", {0, 5}},
      // Not a point: no delimiter, or the text ends in it.
      {"", {0, 0}},
      {"[]", {0, 0}},
      {"[", {0, 0}},
      {"[10 20]", {0, 0}},
      {"[10,", {0, 0}},
      {"10,", {0, 0}},
      {",", {0, 0}},
      // A coordinate that is no number reads as 0.
      {"[a,b]", {0, 0}},
      {"[,]", {0, 0}},
      {"[1,2,3]", {1, 0}},
      {"[[1,2]]", {0, 0}},
      {"[99999999999,1]", {0, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(ZYKStringToPoint(c.text), c.expected) << "'" << c.text << "'";
}

TEST(ValueText, RectanglesRoundTrip) {
  EXPECT_EQ(ZYKRectToString(Rect(0, 0, 640, 480)), "0,0,640,480");
  EXPECT_EQ(ZYKRectToString(Rect(-1, -2, 3, 4)), "-1,-2,3,4");
  EXPECT_EQ(ZYKStringToRect("-1,-2,3,4"), Rect(-1, -2, 3, 4));
}

TEST(ValueText, DamagedRectangleTexts) {
  struct Case {
    const char* text;
    TRect expected;
  };
  const Case cases[] = {
      {"1,2,3", {0, 0, 0, 0}},
      {"1,2,3,x", {1, 2, 3, 0}},
      {"1,2,3,4,5", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
      // A trailing delimiter adds no field.
      {"1,2,3,4,", {1, 2, 3, 4}},
      // Leading blanks read, trailing ones do not.
      {" 1, 2,3 ,4", {1, 2, 0, 4}},
      {",,,", {0, 0, 0, 0}},
      // Brackets are skipped where they are, as around a point.
      {"[1,2,3,4]", {1, 2, 3, 4}},
      {"(1,2,3,4", {1, 2, 3, 4}},
      {"[1,2,3]", {0, 0, 0, 0}},
      {"[]", {0, 0, 0, 0}},
  };
  for (const auto& c : cases) EXPECT_EQ(ZYKStringToRect(c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
}  // namespace zyk
