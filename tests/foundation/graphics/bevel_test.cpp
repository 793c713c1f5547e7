/*
 * Checks a bevel whose extents decide how much of a rectangle its frame takes, and whose painting
 * must return the same inner rectangle. Setters are called in different orders to show which
 * styles depend on each other and which changes are announced. Painting goes onto bitmaps filled
 * with a colour the bevel does not use, so an untouched pixel can be told from a painted one. The
 * last test arranges modes and styles on one sheet and saves it as a picture.
 */
#include <zyk/foundation/graphics/bevel.h>

#include <gtest/gtest.h>

#include <zyk/platform/vcl/graphics/bitmap.h>

#include "pictures.h"
#include "printers.h"

namespace zyk {
namespace {

using enum TZYKBevelStyle;
using testing::Solid;

// Pixels returns plain RGB values, so a system colour such as clBtnShadow must be resolved before
// it can be compared.
TColor Rgb(TColor c) { return MakeColor(ColorToRGB(c)); }

TEST(Bevel, ShadowStylesGoTogether) {
  Owned<TZYKBevel> b(New<TZYKBevel>());
  b->SetBevelStyleOuter(bvShadow);
  // The shadow form spans both rings: choosing it outside sets it inside too, and choosing another
  // inner style resets the outer one to bvNone.
  EXPECT_EQ(b->StyleInner(), bvShadow);
  b->SetBevelStyleInner(bvRaised);
  EXPECT_EQ(b->StyleOuter(), bvNone);
  EXPECT_EQ(b->StyleInner(), bvRaised);
}

TEST(Bevel, ExtentsOfEachMode) {
  Owned<TZYKBevel> b(New<TZYKBevel>());
  b->SetBevelStyleOuter(bvRaised);
  b->SetBevelWidthOuter(2);
  b->SetBevelStyleInner(bvFrameLowered);
  b->SetBorderWidth(3);
  b->SetBorderSpace(1);
  EXPECT_EQ(b->BevelExtent(), 8);  // 2 + 3 + 1 + 1 + 1
  EXPECT_EQ(b->ClientRect(Rect(0, 0, 100, 50)), Rect(8, 8, 92, 42));

  Owned<TZYKBevel> s(New<TZYKBevel>());
  s->SetBevelStyleOuter(bvShadow);
  s->SetBevelWidthOuter(4);
  s->SetBorderSpace(2);
  EXPECT_EQ(s->BevelExtent(), 3);
  EXPECT_EQ(s->BevelExtentRightBottom(), 7);
  // The shadow lies at the right and bottom only. Left and top take 3, right and bottom take 3 + 4
  // = 7, so the rectangle ends at 100 - 7 = 93 and 50 - 7 = 43.
  EXPECT_EQ(s->ClientRect(Rect(0, 0, 100, 50)), Rect(3, 3, 93, 43));

  Owned<TZYKBevel> e(New<TZYKBevel>());
  e->SetMode(bmEdge);
  EXPECT_EQ(e->BevelExtent(), 2);
  e->SetBorderSides({});
  EXPECT_EQ(e->BevelExtent(), 0);
  e->SetMode(bmStandard);
  EXPECT_EQ(e->BevelExtent(), 1);  // lsSingleLowered
  int changes = 0;
  e->OnChange = [&](TObject*) { ++changes; };
  e->SetMode(bmCustom);
  e->SetStyle(lsRaised);  // outside bmStandard: stored, not announced
  // The single change comes from SetMode. The style set in bmCustom waits until bmStandard
  // returns, where lsRaised raises the extent from 1 to 2.
  EXPECT_EQ(changes, 1);
  e->SetMode(bmStandard);
  EXPECT_EQ(e->BevelExtent(), 2);
}

TEST(Bevel, PaintReturnsTheClientRectangle) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*setup)(TZYKBevel&);
  };
  const Case cases[] = {
      {"rings and bands",
       [](TZYKBevel& b) {
         b.SetBevelStyleOuter(bvRaised);
         b.SetBevelWidthOuter(2);
         b.SetBevelStyleInner(bvFrameLowered);
         b.SetBorderWidth(3);
         b.SetBorderSpace(1);
       }},
      {"shadow form",
       [](TZYKBevel& b) {
         b.SetBevelStyleOuter(bvShadow);
         b.SetBevelWidthOuter(4);
         b.SetBorderSpace(2);
       }},
      {"standard", [](TZYKBevel& b) { b.SetMode(bmStandard); }},
      {"edge, top only",
       [](TZYKBevel& b) {
         b.SetMode(bmEdge);
         b.SetBorderSides({fsTop});
       }},
      {"windows border of a windowless owner", [](TZYKBevel& b) { b.SetMode(bmWindows); }},
  };
  for (const Case& c : cases) {
    Owned<TZYKBevel> b(New<TZYKBevel>());
    c.setup(*b);
    for (bool transparent : {false, true}) {
      auto bitmap = Solid(40, 30, clFuchsia);
      const TRect inside = b->PaintBevel(bitmap->Canvas(), Rect(0, 0, 40, 30), transparent);
      // Painting and measuring must agree whether or not the bands are filled, or contents laid
      // out by ClientRect would overlap the frame. The centre pixel shows that the inside is left
      // unpainted.
      EXPECT_EQ(inside, b->ClientRect(Rect(0, 0, 40, 30))) << c.what;
      EXPECT_EQ(bitmap->Canvas().Pixels(20, 15), clFuchsia) << c.what;
    }
  }
}

TEST(Bevel, BandsAndShadowCornersAreLeftOutWhenTransparent) {
  Owned<TZYKBevel> b(New<TZYKBevel>());
  b->SetBevelStyleOuter(bvShadow);
  b->SetBevelWidthOuter(4);
  b->SetBorderSpace(2);
  b->SetColor(TZYKBevel::kBorderColor, clYellow);
  // The same bevel paints both bitmaps, so a difference between them can come from the transparent
  // argument alone.
  auto opaque = Solid(40, 30, clFuchsia), clear = Solid(40, 30, clFuchsia);
  b->PaintBevel(opaque->Canvas(), Rect(0, 0, 40, 30), false);
  b->PaintBevel(clear->Canvas(), Rect(0, 0, 40, 30), true);
  EXPECT_EQ(opaque->Canvas().Pixels(38, 1), clYellow);  // the corner beside the shadow
  EXPECT_EQ(clear->Canvas().Pixels(38, 1), clFuchsia);
  // The frame line takes column 0 and the border space of 2 takes columns 1 and 2, so (2, 2) is
  // the band's innermost pixel.
  EXPECT_EQ(opaque->Canvas().Pixels(2, 2), clYellow);  // the inner band
  EXPECT_EQ(clear->Canvas().Pixels(2, 2), clFuchsia);
  // The shadow of width 4 covers columns 36 to 39 of the 40, and (38, 20) lies well below its open
  // corner.
  EXPECT_EQ(clear->Canvas().Pixels(38, 20), Rgb(clBtnShadow));   // the shadow strip is painted either way
  EXPECT_EQ(clear->Canvas().Pixels(0, 0), Rgb(clBtnHighlight));  // so is the frame line
}

TEST(Bevel, NothingToPaint) {
  for (TZYKBevelMode mode : {bmStandard, bmEdge, bmWindows}) {
    Owned<TZYKBevel> b(New<TZYKBevel>());
    b->SetMode(mode);
    if (mode == bmStandard) b->SetStyle(lsNone);
    if (mode == bmEdge) b->SetBorderSides({});
    if (mode == bmWindows) {
      b->WindowedOwner = true;
      // WindowedOwner is a plain field whose assignment tells nobody, so Change is called by hand
      // before the extent is read.
      b->Change();
    }
    EXPECT_EQ(b->BevelExtent(), 0) << int(mode);
    auto bitmap = Solid(10, 10, clFuchsia);
    EXPECT_EQ(b->PaintBevel(bitmap->Canvas(), Rect(0, 0, 10, 10), false), Rect(0, 0, 10, 10));
    EXPECT_EQ(bitmap->Canvas().Pixels(0, 0), clFuchsia) << int(mode);
  }
}

TEST(Bevel, WindowRequests) {
  Owned<TZYKBevel> b(New<TZYKBevel>());
  b->WindowedOwner = true;
  b->SetMode(bmWindows);
  EXPECT_TRUE(b->GetRecreateWnd());
  EXPECT_TRUE(b->GetRecreateWnd());  // while in bmWindows on a windowed owner, always
  b->SetMode(bmCustom);
  // Leaving bmWindows requests one more window recreation. Reading the request clears it, so the
  // second call gives false.
  EXPECT_TRUE(b->GetRecreateWnd());
  EXPECT_FALSE(b->GetRecreateWnd());
  Owned<TZYKBevel> copy(New<TZYKBevel>());
  Owned<TZYKBevel> source(New<TZYKBevel>());
  source->SetMode(bmWindows);
  copy->Assign(source.Get());
  EXPECT_EQ(copy->Mode(), bmWindows);
  // Assign takes the mode but not WindowedOwner, which describes the receiver's own situation.
  // Without a window, bmWindows requests no recreation.
  EXPECT_FALSE(copy->WindowedOwner);
  EXPECT_FALSE(copy->GetRecreateWnd());
}

TEST(BevelSheet, ModesAndStyles) {
  auto sheet = Solid(8 * 50, 2 * 50, clBtnFace);
  auto cell = [&](int i, void (*setup)(TZYKBevel&)) {
    Owned<TZYKBevel> b(New<TZYKBevel>());
    setup(*b);
    // Each cell is 50 x 50 with a margin of 5, so the bevel gets 40 x 40. Cell 3 spans columns 155
    // to 195.
    const TRect r = Rect(i % 8 * 50 + 5, i / 8 * 50 + 5, i % 8 * 50 + 45, i / 8 * 50 + 45);
    EXPECT_EQ(b->PaintBevel(sheet->Canvas(), r, false), b->ClientRect(r));
  };
  cell(0, [](TZYKBevel& b) { b.SetBevelStyleOuter(bvRaised); });
  cell(1, [](TZYKBevel& b) { b.SetBevelStyleOuter(bvLowered); });
  cell(2, [](TZYKBevel& b) {
    b.SetBevelStyleOuter(bvRaised);
    b.SetBevelStyleInner(bvLowered);
    b.SetBorderWidth(3);
  });
  cell(3, [](TZYKBevel& b) {
    b.SetBevelStyleOuter(bvFrameLowered);
    b.SetBevelWidthOuter(2);
  });
  cell(4, [](TZYKBevel& b) { b.SetBevelStyleOuter(bvNormal); });
  cell(5, [](TZYKBevel& b) {
    b.SetBevelStyleOuter(bvShadow);
    b.SetBevelWidthOuter(5);
  });
  cell(6, [](TZYKBevel& b) {
    b.SetBevelStyleOuter(bvRaised);
    b.SetBevelWidthOuter(4);
    b.SetBorderSpace(2);
    b.SetColor(TZYKBevel::kBorderColor, clNavy);
  });
  cell(7, [](TZYKBevel& b) { b.SetMode(bmWindows); });
  // The second row shows edge styles 0 to 7, which are cast from the column number.
  for (int e = 0; e < 8; ++e) {
    Owned<TZYKBevel> b(New<TZYKBevel>());
    b->SetMode(bmEdge);
    b->SetEdgeStyle(static_cast<TZYKEdgeStyle>(e));
    b->PaintBevel(sheet->Canvas(), Rect(e * 50 + 5, 55, e * 50 + 45, 95), false);
  }
  testing::SavePicture(*sheet, "bevel_sheet");
}

}  // namespace
}  // namespace zyk
