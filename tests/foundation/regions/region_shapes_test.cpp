// The outlines of shaped windows: the regions that the builders make and the borders that the painters trace.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <zyk/foundation/regions/region_builders.h>
#include <zyk/foundation/regions/region_frames.h>
#include <zyk/platform/vcl/graphics/bitmap.h>

namespace zyk {
namespace {

template <size_t N>
std::vector<TPoint> V(const std::array<TPoint, N>& a) {
  return {a.begin(), a.end()};
}

TEST(RegionBuilders, VerticesFollowTheOutlines) {
  EXPECT_EQ(V(ZYKStarPoints({0, 0, 100, 100})),
            (std::vector<TPoint>{
                {50, 0}, {65, 38}, {100, 38}, {70, 60}, {85, 100}, {50, 75}, {15, 100}, {30, 60}, {0, 38}, {35, 38}}));
  // 4.5 rounds to the even 4; 7.5 to 8.
  EXPECT_EQ(ZYKStarPoints({0, 0, 10, 6})[5], (TPoint{5, 4}));
  EXPECT_EQ(ZYKStarPoints({0, 0, 10, 10})[5], (TPoint{5, 8}));
  EXPECT_EQ(V(ZYKOctagonPoints({0, 0, 10, 10})),
            (std::vector<TPoint>{{6, 0}, {3, 0}, {0, 3}, {0, 6}, {3, 10}, {6, 10}, {10, 6}, {10, 3}}));
  EXPECT_EQ(V(ZYKCombPoints({0, 0, 10, 10})), (std::vector<TPoint>{{5, 0}, {0, 2}, {0, 6}, {5, 10}, {10, 6}, {10, 2}}));
  EXPECT_EQ(V(ZYKDiamondPoints({10, 20, 30, 60})), (std::vector<TPoint>{{20, 20}, {10, 40}, {20, 60}, {30, 40}}));
  // Negative rectangles divide toward zero.
  EXPECT_EQ(ZYKDiamondPoints({-9, -9, 0, 0})[0], (TPoint{-5, -9}));
}

TEST(RegionBuilders, PolygonRegionsCoverTheirShape) {
  struct Case {
    const char* name;
    win::HRGN (*build)(const TRect&);
    std::vector<TPoint> inside, outside;
  };
  const Case cases[] = {
      {"diamond", ZYKCreateDiamondRgn, {{50, 50}, {50, 2}, {2, 50}}, {{5, 5}, {95, 95}}},
      {"star", ZYKCreateStarRgn, {{50, 50}, {50, 5}, {90, 40}}, {{50, 90}, {10, 10}, {90, 90}}},
      {"octagon", ZYKCreateOctagonRgn, {{50, 50}, {2, 50}, {50, 2}}, {{2, 2}, {97, 97}}},
      {"comb", ZYKCreateCombRgn, {{50, 50}, {2, 50}, {50, 2}}, {{2, 2}, {97, 97}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const win::HRGN rgn = c.build({0, 0, 100, 100});
    ASSERT_NE(rgn, 0u);
    for (const TPoint& p : c.inside) EXPECT_TRUE(win::PtInRegion(rgn, p.X, p.Y)) << p.X << "," << p.Y;
    for (const TPoint& p : c.outside) EXPECT_FALSE(win::PtInRegion(rgn, p.X, p.Y)) << p.X << "," << p.Y;
    win::DeleteObject(rgn);
  }
}

TEST(RegionBuilders, ShieldsStandAtTheOriginWithTheirNotches) {
  for (auto build : {ZYKCreateRoundShieldRgn, ZYKCreateSharpShieldRgn}) {
    const win::HRGN a = build({10, 20, 110, 120}), b = build({0, 0, 100, 100});
    EXPECT_TRUE(win::EqualRgn(a, b));
    EXPECT_TRUE(win::PtInRegion(b, 50, 50));
    EXPECT_FALSE(win::PtInRegion(b, 1, 1));   // the left notch
    EXPECT_FALSE(win::PtInRegion(b, 98, 1));  // the right notch
    win::DeleteObject(a);
    win::DeleteObject(b);
  }
  const win::HRGN round = ZYKCreateRoundShieldRgn({0, 0, 100, 100}), sharp = ZYKCreateSharpShieldRgn({0, 0, 100, 100});
  EXPECT_TRUE(win::PtInRegion(round, 10, 60));   // the round bottom is wide
  EXPECT_FALSE(win::PtInRegion(sharp, 10, 60));  // the pointed one narrows to the middle
  EXPECT_TRUE(win::PtInRegion(sharp, 50, 95));
  win::DeleteObject(round);
  win::DeleteObject(sharp);
}

constexpr TColor kLight = clYellow, kShadow = clBlue, kSingle = clRed;

/// A white 120 x 120 picture with a clear brush, on which a painter draws.
struct Sheet {
  Owned<TBitmap> bitmap{New<TBitmap>()};
  Sheet() {
    bitmap->SetSize(120, 120);
    bitmap->Canvas().Brush().SetStyle(bsClear);
  }
  TCanvas& canvas() { return bitmap->Canvas(); }
  TColor at(int x, int y) { return bitmap->Canvas().Pixels(x, y); }
  bool Blank() {
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 120; ++x)
        if (at(x, y) != clWhite) return false;
    return true;
  }
};

using Painter = std::function<void(TCanvas&, const TRect&, TZYKRegionBorderStyle)>;

Painter Plain(void (*f)(TCanvas&, const TRect&, TColor, TColor, TColor, TZYKRegionBorderStyle)) {
  return [f](TCanvas& c, const TRect& r, TZYKRegionBorderStyle s) { f(c, r, kLight, kShadow, kSingle, s); };
}

TEST(RegionFrames, NoneDrawsNothingAndEveryOtherStyleDraws) {
  const Painter painters[] = {
      Plain(ZYKFrameRectRgn),
      [](TCanvas& c, const TRect& r, TZYKRegionBorderStyle s) {
        ZYKFrameRoundRectRgn(c, r, kLight, kShadow, kSingle, s, 20, 16);
      },
      Plain(ZYKFrameEllipticRgn),
      Plain(ZYKFrameHalfRoundRgn),
      Plain(ZYKFrameDiamondRgn),
      Plain(ZYKFrameStarRgn),
      Plain(ZYKFrameOctagonRgn),
      Plain(ZYKFrameCombRgn),
      Plain(ZYKFrameRoundShieldRgn),
      Plain(ZYKFrameSharpShieldRgn),
  };
  for (size_t i = 0; i < std::size(painters); ++i) {
    SCOPED_TRACE("painter " + std::to_string(i));
    Sheet none;
    painters[i](none.canvas(), {10, 10, 100, 100}, rbNone);
    EXPECT_TRUE(none.Blank());
    for (const TZYKRegionBorderStyle s :
         {rbLowered, rbRaised, rbSingle, rbSingleRaised, rbSingleLowered, rbRaisedpsb, rbLoweredpsb}) {
      Sheet sheet;
      painters[i](sheet.canvas(), {10, 10, 100, 100}, s);
      EXPECT_FALSE(sheet.Blank()) << "style " << int(s);
    }
  }
}

TEST(RegionFrames, RectangleEdgesTakeTheirColours) {
  Sheet raised, lowered, single;
  ZYKFrameRectRgn(raised.canvas(), {0, 0, 100, 50}, kLight, kShadow, kSingle, rbRaised);
  ZYKFrameRectRgn(lowered.canvas(), {0, 0, 100, 50}, kLight, kShadow, kSingle, rbLowered);
  ZYKFrameRectRgn(single.canvas(), {0, 0, 100, 50}, kLight, kShadow, kSingle, rbSingle);
  // Top and left, then bottom and right (on the rectangle's far edges, as lines through its corners).
  EXPECT_EQ(raised.at(50, 0), kLight);
  EXPECT_EQ(raised.at(0, 25), kLight);
  EXPECT_EQ(raised.at(50, 50), kShadow);
  EXPECT_EQ(raised.at(100, 25), kShadow);
  EXPECT_EQ(lowered.at(50, 0), kShadow);
  EXPECT_EQ(lowered.at(100, 25), kLight);
  // The one-colour outline is the rectangle itself, whose right and bottom edges lie inside.
  EXPECT_EQ(single.at(50, 0), kSingle);
  EXPECT_EQ(single.at(99, 25), kSingle);
  EXPECT_EQ(single.at(50, 49), kSingle);
  EXPECT_EQ(single.at(50, 25), clWhite);
}

TEST(RegionFrames, SingleAndPsbStylesDrawAnInnerOutline) {
  Sheet diamond;
  ZYKFrameDiamondRgn(diamond.canvas(), {0, 0, 100, 100}, kLight, kShadow, kSingle, rbSingleRaised);
  EXPECT_EQ(diamond.at(0, 50), kSingle);   // the outer diamond's left point
  EXPECT_EQ(diamond.at(1, 50), kLight);    // the raised diamond of (1, 1, 99, 99)
  EXPECT_EQ(diamond.at(99, 50), kShadow);  // its right point, on the lower-right part
  EXPECT_EQ(diamond.at(100, 50), kSingle);

  Sheet raised, lowered;
  ZYKFrameOctagonRgn(raised.canvas(), {0, 0, 90, 90}, kLight, kShadow, kSingle, rbRaisedpsb);
  EXPECT_EQ(raised.at(45, 0), kLight);    // outer P0 - P1
  EXPECT_EQ(raised.at(45, 90), kSingle);  // outer P4 - P5
  EXPECT_EQ(raised.at(45, 89), kShadow);  // the same side of the octagon of (1, 1, 89, 89)
  ZYKFrameOctagonRgn(lowered.canvas(), {0, 0, 90, 90}, kLight, kShadow, kSingle, rbLoweredpsb);
  EXPECT_EQ(lowered.at(45, 0), kShadow);
  EXPECT_EQ(lowered.at(45, 90), kSingle);
  EXPECT_EQ(lowered.at(45, 89), kLight);

  // The star moves in by 3 for the psb styles: its inner right point is that of (3, 3, 97, 97).
  Sheet star;
  ZYKFrameStarRgn(star.canvas(), {0, 0, 100, 100}, kLight, kShadow, kSingle, rbRaisedpsb);
  const TPoint inner = ZYKStarPoints({3, 3, 97, 97})[2];
  EXPECT_EQ(inner, (TPoint{97, 39}));
  EXPECT_EQ(star.at(inner.X, inner.Y), kShadow);
  // ... and by 2 for the single styles.
  Sheet starSingle;
  ZYKFrameStarRgn(starSingle.canvas(), {0, 0, 100, 100}, kLight, kShadow, kSingle, rbSingleRaised);
  const TPoint top = ZYKStarPoints({2, 2, 98, 98})[0];
  EXPECT_EQ(starSingle.at(top.X, top.Y), kShadow);  // P0 - P1 is a shadow edge
  EXPECT_EQ(starSingle.at(50, 0), kSingle);
}

TEST(RegionFrames, RoundedRectangleTwoToneOutline) {
  Sheet sheet;
  ZYKFrameRoundRectRgn(sheet.canvas(), {0, 0, 100, 60}, kLight, kShadow, kSingle, rbSingleLowered, 20, 20);
  // The two-tone outline on (1, 1, 97, 57), sunken: its whole outline in the shadow colour first, then the
  // lower-right path four pixels wide in the light one.
  EXPECT_EQ(sheet.at(48, 0), kSingle);
  EXPECT_EQ(sheet.at(48, 1), kShadow);
  EXPECT_EQ(sheet.at(48, 57), kLight);
  for (int x = 95; x <= 98; ++x) EXPECT_EQ(sheet.at(x, 30), kLight) << x;  // four wide round x = 97
  EXPECT_EQ(sheet.canvas().Pen().Width(), 4);
}

TEST(RegionFrames, OneColourOutlinesUseTheBrush) {
  Sheet sheet;
  sheet.canvas().Brush().SetColor(clLime);
  ZYKFrameEllipticRgn(sheet.canvas(), {10, 10, 100, 80}, kLight, kShadow, kSingle, rbSingle);
  EXPECT_EQ(sheet.at(55, 45), clLime);
  EXPECT_EQ(sheet.at(10, 45), kSingle);
}

TEST(RegionFrames, ExtremeRectanglesFinish) {
  const TRect huge[] = {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, {50, 50, 10, 10}, {0, 0, 0, 0}};
  for (const TRect& r : huge) {
    Sheet sheet;
    for (const TZYKRegionBorderStyle s : {rbRaised, rbSingleRaised, rbLoweredpsb}) {
      ZYKFrameStarRgn(sheet.canvas(), r, kLight, kShadow, kSingle, s);
      ZYKFrameRoundShieldRgn(sheet.canvas(), r, kLight, kShadow, kSingle, s);
      ZYKFrameSharpShieldRgn(sheet.canvas(), r, kLight, kShadow, kSingle, s);
      ZYKFrameRoundRectRgn(sheet.canvas(), r, kLight, kShadow, kSingle, s, 40, 40);
    }
    win::DeleteObject(ZYKCreateSharpShieldRgn(r));
    win::DeleteObject(ZYKCreateStarRgn(r));
  }
}

}  // namespace
}  // namespace zyk
