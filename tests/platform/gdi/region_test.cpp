// Regions: shapes, combination, tests, and the stored data layout.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

// Builds regions from rectangles, ellipses and polygons, combines them, and checks the result
// through point tests, bounding boxes, equality and the stored bytes. RegionPicture asks
// PtInRegion about each pixel, so region tests need no DC and compare with Lines like drawings do.
// Region handles belong to the test and are deleted at its end.
std::string RegionPicture(HRGN rgn, int w, int h) {
  std::string out;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) out += PtInRegion(rgn, x, y) ? '#' : '.';
    out += '\n';
  }
  return out;
}

TEST(Regions, CombineWithTheDestinationAsSource) {
  HRGN a = CreateRectRgn(0, 0, 3, 3);
  HRGN b = CreateRectRgn(2, 2, 5, 5);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_OR), COMPLEXREGION);
  EXPECT_EQ(RegionPicture(a, 5, 5), Lines({"###..", "###..", "#####", "..###", "..###"}));
  // The region already holds all 9 pixels of b, so XOR takes them out again: 17 pixels become the
  // 8 of the first square without its corner (2,2).
  EXPECT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION);
  EXPECT_EQ(RegionPicture(a, 5, 5), Lines({"###..", "###..", "##...", ".....", "....."}));
  // No pixel of b is left in a at this point, so the intersection is empty.
  EXPECT_EQ(CombineRgn(a, a, b, RGN_AND), NULLREGION);
  EXPECT_EQ(CombineRgn(a, b, 0, RGN_COPY), SIMPLEREGION);
  EXPECT_TRUE(EqualRgn(a, b));
  EXPECT_EQ(CombineRgn(a, a, b, RGN_DIFF), NULLREGION);
  DeleteObject(a);
  DeleteObject(b);
}

TEST(Regions, ShapesWithSwappedAndFarCoordinates) {
  HRGN e = CreateEllipticRgn(4, 4, 0, 0);  // corners swapped
  EXPECT_EQ(RegionPicture(e, 4, 4), Lines({".##.", "####", "####", ".##."}));
  RECT box;
  EXPECT_EQ(GetRgnBox(e, &box), COMPLEXREGION);
  EXPECT_EQ(box, (RECT{0, 0, 4, 4}));
  EXPECT_TRUE(OffsetRgn(e, 1, 0));
  EXPECT_FALSE(PtInRegion(e, 0, 1));
  EXPECT_TRUE(PtInRegion(e, 4, 1));
  EXPECT_FALSE(PtInRegion(e, 5, 1));  // right edge outside
  DeleteObject(e);
  // The box is 4000000000 wide, more than a 32-bit int holds, so sizes and squares inside need
  // wider arithmetic.
  HRGN far = CreateEllipticRgn(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_TRUE(PtInRegion(far, 0, 0));
  DeleteObject(far);
  const POINT tri[] = {{0, 0}, {4, 0}, {0, 4}};
  // In row 0 the centre (2.5, 0.5) is inside, but (3.5, 0.5) lies exactly on the slanted edge x +
  // y = 4 and is left out.
  HRGN t = CreatePolygonRgn(tri, 3, ALTERNATE);
  // Pixels count when their centres lie inside.
  EXPECT_EQ(RegionPicture(t, 4, 4), Lines({"###.", "##..", "#...", "...."}));
  DeleteObject(t);
}

TEST(Regions, WindingAndAlternateDiffer) {
  // Two overlapping squares drawn as one outline the same way round.
  const POINT pts[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}, {2, 2}, {6, 2}, {6, 6}, {2, 6}, {2, 2}};
  // Pixel (3,3) lies in both squares. ALTERNATE counts two edge crossings, an even number, so it
  // is outside; WINDING adds both turns to 2, which is not zero, so it is inside.
  HRGN alt = CreatePolygonRgn(pts, 10, ALTERNATE);
  HRGN wind = CreatePolygonRgn(pts, 10, WINDING);
  EXPECT_FALSE(PtInRegion(alt, 3, 3));
  EXPECT_TRUE(PtInRegion(wind, 3, 3));
  DeleteObject(alt);
  DeleteObject(wind);
}

TEST(Regions, DataRoundTripInTheStoredLayout) {
  HRGN r = CreateRectRgn(0, 0, 2, 1);
  HRGN s = CreateRectRgn(5, 3, 7, 4);
  CombineRgn(r, r, s, RGN_OR);
  const DWORD size = GetRegionData(r, 0, nullptr);
  ASSERT_EQ(size, 32u + 2 * 16u);
  std::vector<unsigned char> bytes(size);
  // A buffer one byte short gives 0, not a partial copy.
  EXPECT_EQ(GetRegionData(r, size - 1, reinterpret_cast<RGNDATA*>(bytes.data())), 0u);
  EXPECT_EQ(GetRegionData(r, size, reinterpret_cast<RGNDATA*>(bytes.data())), size);
  // Header first: its size 32, type 1, 2 rectangles, 32 bytes of them, and the bounding box
  // 0,0,7,4. The rectangles follow, ordered from top to bottom.
  const int32_t expect[] = {32, 1, 2, 32, 0, 0, 7, 4, 0, 0, 2, 1, 5, 3, 7, 4};
  EXPECT_EQ(std::memcmp(bytes.data(), expect, sizeof expect), 0);
  HRGN back = ExtCreateRegion(nullptr, size, reinterpret_cast<RGNDATA*>(bytes.data()));
  EXPECT_TRUE(EqualRgn(back, r));
  // Damaged data is refused.
  EXPECT_EQ(ExtCreateRegion(nullptr, size - 1, reinterpret_cast<RGNDATA*>(bytes.data())), 0u);
  int32_t bad[8];
  std::memcpy(bad, bytes.data(), 32);
  // The header size field must be exactly 32, so 31 is refused even though the remaining fields
  // are intact.
  bad[0] = 31;
  EXPECT_EQ(ExtCreateRegion(nullptr, 32, reinterpret_cast<RGNDATA*>(bad)), 0u);
  DeleteObject(r);
  DeleteObject(s);
  DeleteObject(back);
}

TEST(Regions, GrowingRectangleByRectangleGivesTheSameRegion) {
  // A disc built from one rectangle per pixel run, as a mask scanner does, equals the elliptic region.
  HRGN built = CreateRectRgn(0, 0, 0, 0);
  HRGN disc = CreateEllipticRgn(0, 0, 300, 300);
  RECT box;
  GetRgnBox(disc, &box);
  for (int y = box.Top; y < box.Bottom; ++y) {
    int x = box.Left;
    while (x < box.Right) {
      while (x < box.Right && !PtInRegion(disc, x, y)) ++x;
      const int start = x;
      while (x < box.Right && PtInRegion(disc, x, y)) ++x;
      // When a row ends without another inside pixel, start equals x and there is no run to add.
      if (x > start) {
        HRGN run = CreateRectRgn(start, y, x, y + 1);
        EXPECT_NE(CombineRgn(built, built, run, RGN_OR), ERROR);
        DeleteObject(run);
      }
    }
  }
  EXPECT_TRUE(EqualRgn(built, disc));
  // Equal sizes mean equal rectangle counts: the union must merge matching rows as it grows, not
  // just cover the same pixels.
  EXPECT_EQ(GetRegionData(built, 0, nullptr), GetRegionData(disc, 0, nullptr));
  DeleteObject(built);
  DeleteObject(disc);
}

TEST(Regions, PaintFillAndFrame) {
  Canvas c(5, 5);
  HRGN r = CreateRectRgn(0, 0, 5, 5);
  FrameRgn(c.dc(), r, GetStockObject(BLACK_BRUSH), 1, 1);
  EXPECT_EQ(c.Picture(), Lines({"#####", "#...#", "#...#", "#...#", "#####"}));
  // Inverting swaps the black frame and the white interior within the region, which here is the
  // whole canvas.
  InvertRgn(c.dc(), r);
  EXPECT_EQ(c.Picture(), Lines({".....", ".###.", ".###.", ".###.", "....."}));
  DeleteObject(r);
}

}  // namespace
}  // namespace zyk::gdi::test
