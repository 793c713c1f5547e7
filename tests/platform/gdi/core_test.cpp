// Surfaces, handles, memory and surface DCs, fills and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

TEST(SurfaceTest, ResizeKeepsTopLeftAndDamageIsClipped) {
  Surface s(4, 3);
  EXPECT_EQ(s.StrideBytes(), 16);
  s.Row(1)[2] = 0x123456;
  s.Resize(6, 2);
  EXPECT_EQ(s.Row(1)[2], 0x123456u);
  EXPECT_EQ(s.Row(1)[5], 0u);
  s.TakeDamage();
  s.AddDamage({-5, -5, 2, 1});
  s.AddDamage({10, 10, 20, 20});
  const auto damage = s.TakeDamage();
  ASSERT_EQ(damage.size(), 1u);
  EXPECT_EQ(damage[0], (TRect{0, 0, 2, 1}));
  EXPECT_FALSE(s.HasDamage());
}

// Memory that hands out used blocks, full of old pixels; and none at all once `dry`.
class UsedBlocks final : public PixelMemory {
 public:
  void* Take(size_t bytes) override {
    if (dry) return nullptr;
    auto* block = static_cast<uint8_t*>(std::malloc(bytes));
    std::memset(block, 0xAB, bytes);
    live.push_back(block);
    return block;
  }
  void Give(void* memory) override {
    std::erase(live, memory);
    std::free(memory);
  }
  bool Holds(const void* at) const { return std::find(live.begin(), live.end(), at) != live.end(); }
  bool dry = false;
  std::vector<void*> live;
};

TEST(SurfaceTest, PixelsFromGivenMemoryAreZeroedKeptOnResizeAndGivenBack) {
  auto memory = std::make_shared<UsedBlocks>();
  {
    Surface s(0, 0, memory);
    s.Resize(300, 200);
    ASSERT_EQ(memory->live.size(), 1u);
    EXPECT_EQ(s.Row(0)[0], 0u);
    EXPECT_EQ(s.Row(199)[299], 0u);
    s.Row(5)[7] = 0x123456;
    s.Resize(400, 250);
    ASSERT_EQ(memory->live.size(), 1u);  // the smaller went back
    EXPECT_EQ(s.Row(5)[7], 0x123456u);
    EXPECT_EQ(s.Row(249)[399], 0u);
    // With the memory run dry the pixels come from the heap, and still keep.
    memory->dry = true;
    s.Resize(100, 50);
    EXPECT_TRUE(memory->live.empty());
    EXPECT_EQ(s.Row(5)[7], 0x123456u);
    memory->dry = false;
    s.Resize(120, 60);
    EXPECT_EQ(memory->live.size(), 1u);
    EXPECT_EQ(s.Row(5)[7], 0x123456u);
  }
  EXPECT_TRUE(memory->live.empty());
}

TEST(Handles, StaleAndZeroHandlesFailQuietly) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  ASSERT_NE(brush, 0u);
  EXPECT_EQ(GetObjectType(brush), OBJ_BRUSH);
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(GetObjectType(brush), 0u);
  HBRUSH reuse = CreateSolidBrush(0);  // takes the freed slot with a new generation
  EXPECT_NE(reuse, brush);
  LOGBRUSH lb;
  EXPECT_EQ(GetObject(brush, sizeof lb, &lb), 0);
  Canvas c(2, 2);
  RECT r{0, 0, 2, 2};
  EXPECT_EQ(FillRect(c.dc(), &r, brush), 0);
  EXPECT_EQ(FillRect(0, &r, reuse), 0);
  EXPECT_EQ(SelectObject(c.dc(), brush), 0u);
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(255, 255, 255));
  EXPECT_FALSE(BitBlt(0, 0, 0, 1, 1, c.dc(), 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(c.dc(), 0, 0, 1, 1, 0, 0, 0, SRCCOPY));
  EXPECT_EQ(CombineRgn(0, 0, 0, RGN_OR), ERROR);
  DeleteObject(reuse);
  // A handle of one kind is no handle of another.
  HRGN rgn = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(FillRect(c.dc(), &r, static_cast<HBRUSH>(rgn)), 0);
  DeleteObject(rgn);
}

TEST(Handles, SelectedObjectsKeepWorkingAfterDeleteAndBitmapsRefuse) {
  Canvas c(3, 1);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HGDIOBJ old = SelectObject(c.dc(), red);
  EXPECT_TRUE(DeleteObject(red));
  PatBlt(c.dc(), 0, 0, 3, 1, PATCOPY);
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(255, 0, 0));
  SelectObject(c.dc(), old);
  EXPECT_FALSE(DeleteObject(c.bitmap()));  // still selected
  EXPECT_TRUE(DeleteObject(GetStockObject(WHITE_BRUSH)));
  EXPECT_NE(GetObjectType(GetStockObject(WHITE_BRUSH)), 0u);
}

TEST(Fills, FillRectExcludesRightAndBottomAndTakesSysColorIndices) {
  Canvas c(5, 4);
  RECT r{1, 1, 4, 3};
  FillRect(c.dc(), &r, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(c.Picture(), Lines({".....", ".###.", ".###.", "....."}));
  RECT all{0, 0, 5, 4};
  FillRect(c.dc(), &all, static_cast<HBRUSH>(COLOR_BTNFACE + 1));
  EXPECT_EQ(GetPixel(c.dc(), 4, 3), GetSysColor(COLOR_BTNFACE));
  FrameRect(c.dc(), &all, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(c.Picture(), Lines({"#####", "#fff#", "#fff#", "#####"}));
  RECT inverted{4, 3, 1, 1};
  EXPECT_EQ(FillRect(c.dc(), &inverted, GetStockObject(WHITE_BRUSH)), 1);
  EXPECT_EQ(GetPixel(c.dc(), 2, 2), GetSysColor(COLOR_BTNFACE));
}

TEST(Blit, OverlappingCopiesWithinOneBitmapAreRightBothWays) {
  for (int shift : {-2, 2}) {
    Canvas c(8, 8);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) SetPixel(c.dc(), x, y, RGB(x * 10, y * 10, 0));
    }
    BitBlt(c.dc(), 2 + shift, 2 + shift, 3, 3, c.dc(), 2, 2, SRCCOPY);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(GetPixel(c.dc(), 2 + shift + x, 2 + shift + y), RGB((2 + x) * 10, (2 + y) * 10, 0))
            << "shift " << shift << " at " << x << "," << y;
      }
    }
    // Sideways in the same row, with an operation that reads the destination too.
    for (int x = 0; x < 8; ++x) SetPixel(c.dc(), x, 0, RGB(1 << x, 0, 0));
    BitBlt(c.dc(), 2 + shift / 2, 0, 4, 1, c.dc(), 2, 0, SRCPAINT);
    for (int x = 0; x < 4; ++x) {
      const int d = 2 + shift / 2 + x;
      EXPECT_EQ(GetPixel(c.dc(), d, 0), RGB((1 << d) | (1 << (2 + x)), 0, 0)) << shift << " " << x;
    }
  }
}

TEST(Blit, SourceOutsideItsBitmapLeavesTheDestinationAlone) {
  Canvas src(3, 3), dst(5, 5);
  PatBlt(src.dc(), 0, 0, 3, 3, BLACKNESS);
  BitBlt(dst.dc(), 0, 0, 5, 5, src.dc(), -1, -1, SRCCOPY);
  EXPECT_EQ(dst.Picture(), Lines({".....", ".###.", ".###.", ".###.", "....."}));
  // Far outside: nothing, and quickly.
  EXPECT_TRUE(BitBlt(dst.dc(), -2000000000, -2000000000, 2000000000, 2000000000, src.dc(), 2000000000, 0, SRCCOPY));
  EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 2000000000, 5, src.dc(), 0, 0, 3, 3, SRCCOPY));
}

TEST(Blit, StretchScalesAndMirrors) {
  Canvas src(2, 1), dst(4, 2);
  SetPixel(src.dc(), 0, 0, RGB(255, 0, 0));
  SetPixel(src.dc(), 1, 0, RGB(0, 0, 255));
  StretchBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_EQ(dst.Picture(), Lines({"rrbb", "rrbb"}));
  StretchBlt(dst.dc(), 4, 0, -4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);  // a negative width mirrors
  EXPECT_EQ(dst.Picture(), Lines({"bbrr", "rrbb"}));
}

TEST(Blit, MonoToColourUsesTextAndBackgroundAndBack) {
  Canvas mono(4, 1, true), colour(4, 1);
  SetPixel(mono.dc(), 1, 0, RGB(0, 0, 0));
  SetPixel(mono.dc(), 2, 0, RGB(0, 0, 0));
  SetTextColor(colour.dc(), RGB(255, 0, 0));
  SetBkColor(colour.dc(), RGB(0, 255, 0));
  BitBlt(colour.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(colour.Picture(), "grrg\n");
  // Colour to mono: the source's background colour becomes 1 (white), the rest 0.
  SetBkColor(colour.dc(), RGB(255, 0, 0));
  BitBlt(mono.dc(), 0, 0, 4, 1, colour.dc(), 0, 0, SRCCOPY);
  EXPECT_EQ(mono.Picture(), "#..#\n");
  // A black fill on mono gives 0; a grey pen maps to the nearer of black and white.
  PatBlt(mono.dc(), 0, 0, 4, 1, BLACKNESS);
  EXPECT_EQ(mono.Picture(), "####\n");
  EXPECT_EQ(CreateCompatibleBitmap(mono.dc(), 1, 1) != 0, true);
  BITMAP bm;
  HBITMAP compatible = CreateCompatibleBitmap(mono.dc(), 2, 2);
  GetObject(compatible, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);  // the DC holds a monochrome bitmap
  DeleteObject(compatible);
}

TEST(SurfaceDC, OriginVisibleRegionAndApplicationClip) {
  Surface s(8, 4);
  HRGN visible = CreateRectRgn(2, 0, 8, 4);
  HDC dc = gdi::CreateSurfaceDC(s, {1, 1}, visible);
  DeleteObject(visible);
  RECT r{0, 0, 6, 2};
  FillRect(dc, &r, GetStockObject(WHITE_BRUSH));
  // Device (0,0) is surface (1,1); column 1 is outside the visible region.
  EXPECT_EQ(s.Row(0)[1], 0u);
  EXPECT_EQ(s.Row(1)[1], 0u);
  EXPECT_EQ(s.Row(1)[2], 0xFFFFFFu);
  EXPECT_EQ(s.Row(2)[6], 0xFFFFFFu);
  EXPECT_EQ(s.Row(2)[7], 0u);
  auto damage = s.TakeDamage();
  ASSERT_FALSE(damage.empty());
  EXPECT_EQ(damage[0], (TRect{2, 1, 7, 3}));
  // The application's clip is in device coordinates, untouched by the viewport origin.
  HRGN clip = CreateRectRgn(3, 0, 4, 1);
  SelectClipRgn(dc, clip);
  DeleteObject(clip);
  SetViewportOrgEx(dc, -3, 0, nullptr);
  RECT all{-100, -100, 100, 100};
  FillRect(dc, &all, GetStockObject(GRAY_BRUSH));
  EXPECT_EQ(s.Row(1)[4], 0x808080u);
  EXPECT_EQ(s.Row(1)[3], 0xFFFFFFu);
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{6, 0, 7, 1}));  // logical
  gdi::ResetDC(dc);
  EXPECT_EQ(GetClipRgn(dc, CreateRectRgn(0, 0, 0, 0)), 0);
  POINT org;
  GetViewportOrgEx(dc, &org);
  EXPECT_EQ(org, (POINT{0, 0}));
  DeleteDC(dc);
}

TEST(DCState, FillsKeepToAClipOfManyBoxes) {
  Canvas c(6, 4);
  // Two boxes in the first band, one below that is wider: the fill covers only them, each pixel once.
  HRGN clip = CreateRectRgn(0, 0, 2, 2);
  HRGN more = CreateRectRgn(3, 0, 5, 2);
  CombineRgn(clip, clip, more, RGN_OR);
  SetRectRgn(more, 1, 3, 6, 4);
  CombineRgn(clip, clip, more, RGN_OR);
  SelectClipRgn(c.dc(), clip);
  RECT r{1, 1, 6, 4};
  FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  PatBlt(c.dc(), 0, 1, 6, 3, DSTINVERT);
  SelectClipRgn(c.dc(), 0);  // reading pixels obeys the clip
  EXPECT_EQ(c.Picture(), Lines({"......", "#.....", "......", "......"}));
  SelectClipRgn(c.dc(), clip);
  FillRect(c.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SelectClipRgn(c.dc(), 0);
  EXPECT_EQ(c.Picture(), Lines({"......", "##.##.", "......", ".#####"}));
  DeleteObject(more);
  DeleteObject(clip);
}

/// The surface's pixels: 's' where grey was painted, '.' elsewhere.
std::string Painted(Surface& s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) out += s.Row(y)[x] == 0x808080u ? 's' : '.';
    out += '\n';
  }
  return out;
}

TEST(DCState, RectangleClipsOverAVisibleRegionOfManyBoxes) {
  // A window's DC whose visible area has two holes where child windows lie.
  Surface s(10, 5);
  HRGN visible = CreateRectRgn(0, 0, 10, 5);
  HRGN hole = CreateRectRgn(2, 1, 4, 3);
  CombineRgn(visible, visible, hole, RGN_DIFF);
  SetRectRgn(hole, 6, 1, 8, 3);
  CombineRgn(visible, visible, hole, RGN_DIFF);
  HDC dc = gdi::CreateSurfaceDC(s, {0, 0}, visible);
  const HBRUSH grey = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
  RECT all{0, 0, 10, 5}, box;
  const int bare = SaveDC(dc);
  EXPECT_EQ(IntersectClipRect(dc, 1, 0, 9, 4), COMPLEXREGION);
  SaveDC(dc);
  // Clips nest; the result tells what is left of the visible area.
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 4, 2), COMPLEXREGION);
  EXPECT_EQ(IntersectClipRect(dc, 0, 0, 2, 5), SIMPLEREGION);
  HRGN got = CreateRectRgn(0, 0, 0, 0), want = CreateRectRgn(1, 0, 2, 2);
  EXPECT_EQ(GetClipRgn(dc, got), 1);
  EXPECT_TRUE(EqualRgn(got, want));
  EXPECT_EQ(IntersectClipRect(dc, 5, 0, 6, 1), NULLREGION);
  EXPECT_TRUE(RestoreDC(dc, -1));
  const RECT inHole{2, 1, 4, 3}, outside{0, 0, 1, 5}, corner{8, 3, 10, 5};
  EXPECT_FALSE(RectVisible(dc, &inHole));
  EXPECT_FALSE(RectVisible(dc, &outside));
  EXPECT_TRUE(RectVisible(dc, &corner));
  EXPECT_EQ(ExcludeClipRect(dc, 4, 0, 6, 4), COMPLEXREGION);
  FillRect(dc, &all, grey);
  EXPECT_EQ(Painted(s), Lines({".sss..sss.", ".s......s.", ".s......s.", ".sss..sss.", ".........."}));
  // A rectangle moved by OffsetClipRgn, and one given in logical coordinates.
  EXPECT_TRUE(RestoreDC(dc, bare));
  IntersectClipRect(dc, 0, 0, 2, 2);
  EXPECT_EQ(OffsetClipRgn(dc, 8, 3), SIMPLEREGION);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{8, 3, 10, 5}));
  SelectClipRgn(dc, 0);
  SetViewportOrgEx(dc, 5, 0, nullptr);
  IntersectClipRect(dc, 0, 0, 1, 1);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{0, 0, 1, 1}));
  SetViewportOrgEx(dc, 0, 0, nullptr);
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box, (RECT{5, 0, 6, 1}));  // the clip stays where it was put on the device
  // The clip follows a new visible region and a resized surface.
  SelectClipRgn(dc, 0);
  IntersectClipRect(dc, 0, 0, 10, 5);
  EXPECT_FALSE(RectVisible(dc, &inHole));
  gdi::SetSurfaceDCGeometry(dc, {0, 0}, 0);
  EXPECT_TRUE(RectVisible(dc, &inHole));
  SelectClipRgn(dc, 0);
  const RECT beyond{10, 0, 11, 1};
  EXPECT_FALSE(RectVisible(dc, &beyond));
  s.Resize(12, 5);
  EXPECT_TRUE(RectVisible(dc, &beyond));
  DeleteDC(dc);
  DeleteObject(got);
  DeleteObject(want);
  DeleteObject(hole);
  DeleteObject(visible);
}

TEST(DCState, RectangleClipAgreesWithRegionIntersection) {
  // Random visible areas of many bands, cut by random rectangles: the effective clip must be the same pixels, of
  // the same complexity, as the intersection the region calls make.
  std::mt19937 random(7);
  auto coord = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit + 1)); };
  Surface s(24, 24);
  for (int round = 0; round < 200; ++round) {
    HRGN visible = CreateRectRgn(0, 0, 24, 24), piece = CreateRectRgn(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
      SetRectRgn(piece, coord(24), coord(24), coord(24), coord(24));
      CombineRgn(visible, visible, piece, i % 3 ? RGN_DIFF : RGN_OR);
    }
    HDC dc = gdi::CreateSurfaceDC(s, {0, 0}, visible);
    const RECT cut{coord(24), coord(24), coord(24), coord(24)};
    const int complexity = IntersectClipRect(dc, cut.Left, cut.Top, cut.Right, cut.Bottom);
    SetRectRgn(piece, cut.Left, cut.Top, cut.Right, cut.Bottom);
    EXPECT_EQ(complexity, CombineRgn(piece, piece, visible, RGN_AND)) << "round " << round;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x)
        ASSERT_EQ(PtVisible(dc, x, y), PtInRegion(piece, x, y)) << round << ": " << x << "," << y;
    }
    DeleteDC(dc);
    DeleteObject(piece);
    DeleteObject(visible);
  }
}

TEST(DCState, SaveAndRestoreByLevel) {
  Canvas c(1, 1);
  SetTextColor(c.dc(), RGB(1, 1, 1));
  const int first = SaveDC(c.dc());
  SetTextColor(c.dc(), RGB(2, 2, 2));
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  SelectClipRgn(c.dc(), clip);
  SaveDC(c.dc());
  SetTextColor(c.dc(), RGB(3, 3, 3));
  EXPECT_TRUE(RestoreDC(c.dc(), -1));
  EXPECT_EQ(GetTextColor(c.dc()), RGB(2, 2, 2));
  EXPECT_EQ(SetPixel(c.dc(), 0, 0, 0), CLR_INVALID);  // clipped away
  EXPECT_TRUE(RestoreDC(c.dc(), first));
  EXPECT_EQ(GetTextColor(c.dc()), RGB(1, 1, 1));
  EXPECT_NE(SetPixel(c.dc(), 0, 0, 0), CLR_INVALID);
  EXPECT_FALSE(RestoreDC(c.dc(), 1));
  DeleteObject(clip);
}

TEST(Brushes, HatchOpaqueAndTransparentAndPatternOrigin) {
  Canvas c(8, 2);
  HBRUSH hatch = CreateHatchBrush(HS_VERTICAL, RGB(0, 0, 0));
  SetBkColor(c.dc(), RGB(255, 0, 0));
  RECT r{0, 0, 8, 1};
  FillRect(c.dc(), &r, hatch);
  EXPECT_EQ(c.Picture(), Lines({"#rrrrrrr", "........"}));
  SetBkMode(c.dc(), TRANSPARENT);
  SetBrushOrgEx(c.dc(), 3, 0, nullptr);
  RECT r2{0, 1, 8, 2};
  FillRect(c.dc(), &r2, hatch);
  EXPECT_EQ(c.Picture(), Lines({"#rrrrrrr", "...#...."}));
  DeleteObject(hatch);
}

}  // namespace
}  // namespace zyk::gdi::test
