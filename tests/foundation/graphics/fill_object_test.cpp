/*
 * Checks how a fill object paints a rectangle in each of its styles, and how ZYKAlignRect places
 * one rectangle in another. Targets start out fuchsia, a colour none of the fills uses, so a
 * fuchsia pixel means that nothing was painted there. The return value of FillCanvas tells whether
 * the fill itself was drawn and can be false even though the background was painted. One test
 * changes the global ZYKSIWindowsNT and has to put it back for the tests that follow.
 */
#include <zyk/foundation/geometry/rect_routines.h>
#include <zyk/foundation/graphics/fill_object.h>

#include <gtest/gtest.h>

#include <zyk/foundation/graphics/align_rect.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/shapes/region.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using testing::Picture;
using testing::Solid;

TEST(AlignRect, NineWays) {
  TRect r;
  // The spare space is halved and truncated: (25 - 10) / 2 = 7.
  ZYKAlignRect(agCenter, Rect(0, 0, 10, 10), Rect(0, 0, 25, 25), r);
  EXPECT_EQ(r, Rect(7, 7, 17, 17));
  // Just the size of the first rectangle counts, not its origin: 10 by 5 placed against the corner
  // (40, 30) begins at (30, 25).
  ZYKAlignRect(agBottomRight, Rect(3, 3, 13, 8), Rect(10, 20, 40, 30), r);
  EXPECT_EQ(r, Rect(30, 25, 40, 30));
  ZYKAlignRect(agCenter, Rect(0, 0, 30, 30), Rect(0, 0, 10, 10), r);  // larger: overhangs both ways
  EXPECT_EQ(r, Rect(-10, -10, 20, 20));
  ZYKAlignRect(agTopRight, Rect(0, 0, 30, 5), Rect(0, 0, 10, 10), r);
  EXPECT_EQ(r, Rect(-20, 0, 10, 5));
}

TEST(FillObject, NewFillPaintsNothing) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  EXPECT_EQ(f->Style(), sfNone);
  EXPECT_TRUE(f->GetTransparent());
  EXPECT_TRUE(f->GetEmpty());
  auto b = Solid(10, 10, clFuchsia);
  EXPECT_FALSE(f->FillCanvas(b->Canvas(), Rect(0, 0, 10, 10), clRed));
  EXPECT_EQ(b->Canvas().Pixels(5, 5), clFuchsia);
}

TEST(FillObject, EmptyBitmapFillsOnlyTheBackground) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  f->SetFillStyle(sfBitmap);
  auto b = Solid(10, 10, clFuchsia);
  // False reports that no bitmap was drawn, yet the background colour is painted under the default
  // options. With the options cleared below, the canvas stays as it was.
  EXPECT_FALSE(f->FillCanvas(b->Canvas(), Rect(0, 0, 10, 10), clRed));
  EXPECT_EQ(b->Canvas().Pixels(5, 5), clRed);
  f->SetOptions({});
  auto c = Solid(10, 10, clFuchsia);
  EXPECT_FALSE(f->FillCanvas(c->Canvas(), Rect(0, 0, 10, 10), clRed));
  EXPECT_EQ(c->Canvas().Pixels(5, 5), clFuchsia);
  // A pattern fill without a bitmap uses the canvas's own brush.
  f->SetFillStyle(sfBrushBitmap);
  c->Canvas().Brush().SetColor(clLime);
  EXPECT_TRUE(f->FillCanvas(c->Canvas(), Rect(0, 0, 10, 10), clRed));
  EXPECT_EQ(c->Canvas().Pixels(5, 5), clLime);
}

TEST(FillObject, PatternOfOlderSystemsIsTheTopLeftEightByEight) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  f->SetFillStyle(sfBrushBitmap);
  f->SetBitmap(Picture(32, 32, [](int x, int y) { return x < 8 && y < 8 ? clBlue : clYellow; }).Get());
  const bool nt = ZYKSIWindowsNT;
  for (bool system : {false, true}) {
    // The older system repeats the top left 8 by 8 block, so (12, 12) shows pattern pixel (4, 4),
    // which is blue. Otherwise the full 32 by 32 pattern is used and the same point is yellow.
    ZYKSIWindowsNT = system;
    auto b = Solid(32, 32, clFuchsia);
    EXPECT_TRUE(f->FillCanvas(b->Canvas(), Rect(0, 0, 32, 32), clRed));
    EXPECT_EQ(b->Canvas().Pixels(12, 12), system ? clYellow : clBlue) << system;
    // The canvas's brush must not keep the pattern bitmap after the fill.
    EXPECT_EQ(b->Canvas().Brush().Bitmap(), nullptr);
  }
  // The loop uses EXPECT, which carries on after a failure. An ASSERT there could return early and
  // leave the global changed.
  ZYKSIWindowsNT = nt;
}

TEST(FillObject, HatchShowsTheColourBetweenItsLines) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  f->SetFillStyle(sfBrush);
  f->Brush().SetStyle(bsHorizontal);
  f->Brush().SetColor(clBlack);
  auto b = Solid(16, 16, clFuchsia);
  EXPECT_TRUE(f->FillCanvas(b->Canvas(), Rect(0, 0, 16, 16), clYellow));
  int black = 0, yellow = 0;
  for (int y = 0; y < 16; ++y) {
    // One column crosses all the horizontal lines. The two counts adding up to 16 shows that no
    // fuchsia is left between them.
    black += b->Canvas().Pixels(4, y) == clBlack;
    yellow += b->Canvas().Pixels(4, y) == clYellow;
  }
  EXPECT_GT(black, 0);
  EXPECT_EQ(black + yellow, 16);
}

TEST(FillObject, BitmapPlacements) {
  auto picture = Solid(4, 4, clBlue);
  struct Case {
    TZYKTileMode mode;
    TPoint blue, background;
  };
  // A background point of (-1, -1) means there is none to check, because stretched and tiled
  // pictures cover the whole target. Centred, the picture starts at (16 - 4) / 2 = 6, so (8, 8)
  // lies inside it with or without the offset of -1.
  const Case cases[] = {{tmNone, {12, 12}, {9, 9}},  // bottom right (12..15), moved by the offsets to 11..14
                        {tmCenter, {8, 8}, {1, 1}},
                        {tmStretch, {1, 1}, {-1, -1}},
                        {tmTile, {13, 13}, {-1, -1}}};
  for (const Case& c : cases) {
    Owned<TZYKFillObject> f(New<TZYKFillObject>());
    f->SetFillStyle(sfBitmap);
    f->SetTileMode(c.mode);
    f->SetAlignment(agBottomRight);
    f->SetInteger(TZYKFillObject::kOffsetX, -1);
    f->SetInteger(TZYKFillObject::kOffsetY, -1);
    f->SetBitmap(picture.Get());
    auto b = Solid(16, 16, clFuchsia);
    EXPECT_TRUE(f->FillCanvas(b->Canvas(), Rect(0, 0, 16, 16), clRed));
    EXPECT_EQ(b->Canvas().Pixels(c.blue.X, c.blue.Y), clBlue) << int(c.mode);
    if (c.background.X >= 0) {
      EXPECT_EQ(b->Canvas().Pixels(c.background.X, c.background.Y), clRed) << int(c.mode);
    }
  }
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  f->SetFillStyle(sfBitmap);
  EXPECT_TRUE(f->GetMustRedraw() == false);  // tiled
  f->SetTileMode(tmStretch);
  EXPECT_TRUE(f->GetMustRedraw());
}

TEST(FillObject, PlacementChangesAnnounceOnlyWhenTheyShow) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  int changes = 0;
  f->OnChange = [&](TObject*) { ++changes; };
  f->SetFillStyle(sfBitmap);
  // Setting the style may itself announce a change, so the count restarts here. The fill is still
  // tiled, where alignment and offset are stored without a notice; in tmNone the offset moves the
  // picture and is announced once.
  changes = 0;
  f->SetAlignment(agCenter);
  f->SetInteger(TZYKFillObject::kOffsetX, 5);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(f->OffsetX(), 5);
  f->SetTileMode(tmNone);
  changes = 0;
  f->SetInteger(TZYKFillObject::kOffsetY, 2);
  EXPECT_EQ(changes, 1);
}

TEST(FillObject, ClipFillLeavesNoClip) {
  Owned<TZYKFillObject> f(New<TZYKFillObject>());
  f->SetFillStyle(sfBrush);
  f->Brush().SetColor(clNavy);
  auto b = Solid(20, 20, clFuchsia);
  EXPECT_TRUE(f->ClipFill(b->Canvas(), Rect(5, 5, 10, 10), clRed, 0));
  EXPECT_EQ(b->Canvas().Pixels(7, 7), clNavy);
  EXPECT_EQ(b->Canvas().Pixels(12, 7), clFuchsia);
  // The offset's halves are signed: the clip moves up and left, to (1, 3, 6, 8).
  auto moved = Solid(20, 20, clFuchsia);
  EXPECT_TRUE(f->ClipFill(moved->Canvas(), Rect(5, 5, 10, 10), clRed, ZYKPackOffset(-4, -2)));
  // x = 5 lies left of the moved clip's right edge at 6 and y = 7 above its bottom edge at 8. The
  // next point, at x = 7, is past the right edge.
  EXPECT_EQ(moved->Canvas().Pixels(5, 7), clNavy);
  EXPECT_EQ(moved->Canvas().Pixels(7, 5), clFuchsia);
  win::HRGN probe = win::CreateRectRgn(0, 0, 1, 1);
  // GetClipRgn needs an existing region to fill in, hence the 1 by 1 probe, and returns 0 when the
  // device context has no clip region.
  EXPECT_EQ(win::GetClipRgn(b->Canvas().Handle(), probe), 0);
  win::DeleteObject(probe);
  // A gradient drawn off screen is not clipped: it is drawn into the rectangle itself.
  f->SetFillStyle(sfGradient);
  // A clip moved by (3, 3) would leave (0, 0) unpainted; it shows blue instead.
  EXPECT_TRUE(f->ClipFill(b->Canvas(), Rect(0, 0, 20, 20), clRed, (3u << 16) | 3u));
  EXPECT_EQ(b->Canvas().Pixels(0, 0), clBlue);
}

TEST(FillObject, AssignKeepsThePlacement) {
  Owned<TZYKFillObject> a(New<TZYKFillObject>()), b(New<TZYKFillObject>());
  b->SetFillStyle(sfBitmap);
  b->SetTileMode(tmNone);
  b->SetAlignment(agCenter);
  b->SetInteger(TZYKFillObject::kOffsetX, 4);
  b->Brush().SetColor(clRed);
  a->Assign(b.Get());
  EXPECT_EQ(a->Style(), sfBitmap);
  EXPECT_EQ(a->Brush().Color(), clRed);
  // Style and brush are copied, but alignment and offset stay at the target's own defaults.
  EXPECT_EQ(a->Alignment(), agTopLeft);
  EXPECT_EQ(a->OffsetX(), 0);
}

}  // namespace
}  // namespace zyk
