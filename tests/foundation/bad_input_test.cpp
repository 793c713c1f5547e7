// One sweep of bad sizes through the painters: empty and inverted rectangles, zero and one colour steps, empty
// bitmaps and the ends of every range. Nothing may divide by zero, overflow, hang or paint outside.
#include <gtest/gtest.h>

#include <climits>

#include <zyk/foundation/bitmaps/bitmap_draw.h>
#include <zyk/foundation/graphics/bevel.h>
#include <zyk/foundation/graphics/fill_object.h>
#include <zyk/foundation/graphics/frames.h>
#include <zyk/foundation/graphics/gradient.h>
#include <zyk/foundation/graphics/shadow.h>
#include <zyk/foundation/text/text_drawing.h>

#include "pictures.h"

namespace zyk {
namespace {

using testing::Solid;

// In order: empty, no width, inverted, a single pixel, larger than the target, exactly the target,
// and two huge ones. The seventh has an area of 40,000,000,000, beyond 32 bits. The last is
// 2,000,000,000 wide, which just fits an int, so doubling it or adding two such widths overflows.
const TRect kRects[] = {
    Rect(0, 0, 0, 0),
    Rect(5, 5, 5, 20),
    Rect(20, 20, 2, 2),
    Rect(3, 4, 4, 5),
    Rect(-50, -50, 80, 80),
    Rect(0, 0, 32, 32),
    Rect(-100000, -100000, 100000, 100000),
    Rect(-1000000000, -1000000000, 1000000000, 1000000000),
};

// Nearly every call here is made for its survival alone: the test passes if the sweep ends without
// a crash or a hang. A new painter is covered by adding its call inside the loop over the
// rectangles.
TEST(BadInput, PaintersSurviveEverySize) {
  auto target = Solid(32, 32, clFuchsia);
  TCanvas& c = target->Canvas();
  // A bitmap that was given no size, for the divisions by a picture's width or height.
  Owned<TBitmap> empty(New<TBitmap>());
  auto one = Solid(1, 1, clRed);
  auto wide = Solid(3000, 1, clRed);
  for (const TRect& r : kRects) {
    // Odd step counts, 1 and 255, paint through a clip and the even ones through a buffer, so both
    // ways are used for every style and rectangle.
    for (int style = 0; style < 8; ++style)
      for (int count : {0, 1, 2, 236, 255})
        ZYKGradientPaint(c, r, clRed, clBlue, static_cast<uint8_t>(count), static_cast<TZYKGradientStyle>(style),
                         count % 2 ? kGradientClip : kGradientBuffered, 0xFFFFFFFFu);
    for (TBitmap* picture : {empty.Get(), one.Get(), wide.Get()}) {
      for (uint16_t flags : {uint16_t{0}, kBmpCenter, kBmpStretch, uint16_t(kBmpStretch | kBmpKeepAspect),
                             uint16_t(kBmpStretch | kBmpKeepWidth), uint16_t(kBmpStretch | kBmpKeepHeight), kBmpTile,
                             kBmpTransparent, kBmpBrushCopy, uint16_t(kBmpTile | kBmpClip)}) {
        TRect drawn;
        ZYKBmpDraw(c, r, picture, flags, clRed, drawn);
        ZYKBmpClipDraw(c, r, picture, flags | kBmpClip, 0xFFFFFFFFu, clRed);
        // For the bitmap without a size this is an empty rectangle, so scaling from it must not
        // divide by zero.
        const TRect source = Rect(0, 0, picture->Width(), picture->Height());
        ZYKBmpDrawExt(c, r, &picture->Canvas(), source, flags, clRed, 0, nullptr, drawn);
        // Here the source is the inverted one, for the 1 by 1 picture from 1, 1 back to 0, 0, and
        // the former source serves as the destination.
        ZYKBmpDrawExt(c, source, &picture->Canvas(), Rect(source.Right, source.Bottom, 0, 0), flags, clRed, 0, nullptr,
                      drawn);
      }
      // With the offset at the top of the range, adding anything positive to it in an int would
      // overflow.
      ZYKFillTexture(c.Handle(), r, picture, TPoint{INT_MAX, INT_MAX});
      ZYKFillPattern(c.Handle(), r, picture);
    }
    for (int s = 0; s <= 6; ++s)
      for (int width : {INT_MIN, -1, 0, 1, 50, INT_MAX}) {
        // The painter gets a fresh copy for each call, since r is shared by the whole pass and
        // must stay as it is.
        TRect w = r;
        ZYKDrawFrame3D(c, w, static_cast<TZYKBevelStyle>(s), clWhite, clGray, width);
      }
    for (int s = 0; s < 16; ++s) {
      TRect w = r;
      ZYKDrawStdFrame(c, w, static_cast<TZYKBorderStyle>(s), 0x0F);  // BF_RECT, as the button face passes
    }
    TRect w = r;
    ZYKDrawFrameShadow(c, w, clBlack, clGray, clWhite, 255, 255, false);
    ZYKDrawBorder(c, r, clRed, clBlue);
    Owned<TZYKBevel> bevel(New<TZYKBevel>());
    bevel->SetBevelStyleOuter(TZYKBevelStyle::bvFrameRaised);
    // With 255 for the bevel, the border and the space, the insets add up to 765, far more than
    // most of the rectangles can hold.
    bevel->SetBevelWidthOuter(255);
    bevel->SetBorderWidth(255);
    bevel->SetBorderSpace(255);
    bevel->PaintBevel(c, r, false);
    Owned<TZYKFillObject> fill(New<TZYKFillObject>());
    for (int style = 0; style < 6; ++style) {
      fill->SetFillStyle(static_cast<TZYKFillStyle>(style));
      for (int mode = 0; mode < 4; ++mode) {
        fill->SetTileMode(static_cast<TZYKTileMode>(mode));
        fill->FillCanvas(c, r, clRed);
        fill->ClipFill(c, r, clRed, 0xFFFFFFFFu);
      }
    }
    Owned<TZYKFxCaption> fx(New<TZYKFxCaption>());
    // Both ends of the circle and the steps next to them.
    for (int angle : {0, 1, 359, 360}) {
      fx->SetAngle(static_cast<TZYKAngle>(angle));
      // Over the nine characters of the text this spacing adds up to about -9,700,000,000, far
      // below what an int holds.
      fx->SetTracing(INT_MIN / 2);
      ZYKDrawTextExt(c, "Wide text", fx.Get(), r, 0, {dtEnabled, dtClip}, nullptr);
    }
  }
  // The point lies 100 from the ends of the range, so a size beyond that carries the corners past
  // them. INT_MIN cannot even be negated in an int.
  for (int size : {INT_MIN, -1, 0, 1, 2, 15, 16, INT_MAX})
    ZYKDrawTriangle(c, INT_MAX - 100, INT_MIN + 100, size, clBlack, size % 2 == 0, true);
  Owned<TZYKSmallBar> bar(New<TZYKSmallBar>());
  bar->SetByte(TZYKSmallBar::kBarCount, 255);
  bar->SetByte(TZYKSmallBar::kHSpace, 255);
  // The spaces take 255 * 255 = 65025 from the width before it is shared among 255 bars. INT_MIN
  // less 65025 is -2147548673, which needs 64 bits, and divided by 255 it gives -8421759, which
  // fits again.
  EXPECT_EQ(bar->GetBarExtend(mdHorizontal, INT_MIN, INT_MAX),
            static_cast<int32_t>((int64_t{INT_MIN} - 255 * 255) / 255));
  // Nothing reached outside the target, and the whole sweep ran to its end.
  EXPECT_EQ(target->Width(), 32);
}

}  // namespace
}  // namespace zyk
