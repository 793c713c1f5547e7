// The shape engine: point lists, the value objects, outlines and drawing.
#include <gtest/gtest.h>

#include <vector>

#include <zyk/foundation/shapes/shape_draw.h>
#include <zyk/foundation/shapes/shape_objects.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// A point sits in the list as one pointer-sized value, X in the upper 16 bits and Y in the lower:
// {300, 20} becomes 300 * 65536 + 20 = 19660820. Coordinates therefore have to stay within -32768
// to 32767.
TEST(PointList, SignedSixteenBitPointsReadBackExactly) {
  Owned<TZYKPointList> list(New<TZYKPointList>());
  list->AddPoint({300, 20});
  EXPECT_EQ(list->Count(), 1);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(list->Items(0)), uintptr_t{300} * 65536 + 20);
  // Pairs of mixed sign matter because both coordinates share one value: a negative Y in the low
  // half must come back with its sign and must not shift X by one. The last two pairs are the ends
  // of the range.
  const TPoint points[] = {{0, 0}, {-1, -1}, {-5, 7}, {7, -5}, {32767, -32768}, {-32768, 32767}};
  for (const TPoint& p : points) list->AddPoint(p);
  // The index is one ahead because {300, 20} already takes place 0.
  for (size_t i = 0; i < std::size(points); ++i) EXPECT_EQ(list->GetPoint(static_cast<int>(i) + 1), points[i]);
  // Past the end the caller's point stays and nothing is stored; before the start is the list's own error.
  TPoint kept{9, 9};
  // Count() is the first index past the end, so this call has no point to deliver and must leave
  // its out parameter as it was.
  list->GetPoint(list->Count(), kept);
  EXPECT_EQ(kept, (TPoint{9, 9}));
  const int count = list->Count();
  list->PutPoint(count, {1, 1});
  EXPECT_EQ(list->Count(), count);
  EXPECT_THROW(list->GetPoint(-1, kept), EListError);
}

TEST(PointList, OffsetsMoveEveryPoint) {
  Owned<TZYKPointList> list(New<TZYKPointList>());
  list->AddPoint({10, 10});
  list->AddPoint({-3, 0});
  // The offsets are added with their sign: {10, 10} moved by (2, -1) becomes {12, 9}.
  ZYKOffsetPointList(list.Get(), 2, -1);
  EXPECT_EQ(list->GetPoint(0), (TPoint{12, 9}));
  EXPECT_EQ(list->GetPoint(1), (TPoint{-1, -1}));
  ZYKOffsetPointList(nullptr, 2, -1);  // nothing to move
  std::vector<TPoint> a = {{1, 1}, {2, 2}, {3, 3}};
  // The second argument is how many points to move, counted from the front. With 0 the array stays
  // as it is; with 2 the third point, {3, 3}, keeps its place.
  ZYKOffsetPointArray(a, 0, 5, 5);
  EXPECT_EQ(a[0], (TPoint{1, 1}));
  ZYKOffsetPointArray(a, 2, 5, 5);
  EXPECT_EQ(a, (std::vector<TPoint>{{6, 6}, {7, 7}, {3, 3}}));
}

TEST(LightColors, FamiliesAndOutsideValues) {
  TColor light = clNone, dark = clNone;
  ZYKGetLightColors(lcNone, light, dark);
  EXPECT_EQ(light, clBtnFace);
  EXPECT_EQ(dark, clBtnFace);
  ZYKGetLightColors(lcYellow, light, dark);
  // A TColor holds blue, green and red from the high byte to the low one, so 0x00FFFF is full
  // green and red, and 0x008080 the same hue at half strength.
  EXPECT_EQ(light, TColor(0x00FFFF));
  EXPECT_EQ(dark, TColor(0x008080));
  ZYKGetLightColors(static_cast<TZYKLightColor>(7), light, dark);
  EXPECT_EQ(light, TColor(0x00FFFF));
}

// Setters stay silent when the value is already there, and Assign speaks once however many fields
// it copies. Owners can thus repaint on each signal without doing it for nothing or on a
// half-copied object.
TEST(ShapeValues, SettersSignalOnlyRealChangesAndAssignCopiesAll) {
  Owned<TZYKSimpleBevel> bevel(New<TZYKSimpleBevel>()), other(New<TZYKSimpleBevel>());
  EXPECT_EQ(bevel->Width(), 2);
  EXPECT_EQ(bevel->Color(), clBlack);
  EXPECT_EQ(bevel->LightColor(), clBtnHighlight);
  EXPECT_EQ(bevel->ShadowColor(), clBtnShadow);
  int changes = 0;
  bevel->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, bevel.Get());
    ++changes;
  };
  // 2 is the width a new bevel has, so this sets nothing new.
  bevel->SetWidth(2);
  EXPECT_EQ(changes, 0);
  bevel->SetWidth(3);
  EXPECT_EQ(changes, 1);
  bevel->Assign(bevel.Get());
  EXPECT_EQ(changes, 1);
  other->SetStyle(sbOffset);
  // The indexed setter reaches the three colours by number: 0 is the light colour, 1 the shadow
  // colour and 2 the bevel's own colour.
  other->SetColor(0, clRed);
  other->SetColor(1, clGreen);
  other->SetColor(2, clBlue);
  // The new handler looks at the bevel from inside the signal. If Assign went through the single
  // setters, the first signal would arrive while later fields still held their old values. The
  // width falls from 3 back to 2 because the source kept its default.
  bevel->OnChange = [&](TObject*) {
    ++changes;
    EXPECT_EQ(bevel->Style(), sbOffset);  // told once, after all five are copied
    EXPECT_EQ(bevel->ShadowColor(), clGreen);
    EXPECT_EQ(bevel->Width(), 2);
  };
  bevel->Assign(other.Get());
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(bevel->Color(), clBlue);

  Owned<TZYKTeeth> teeth(New<TZYKTeeth>()), source(New<TZYKTeeth>());
  EXPECT_EQ(teeth->Count(), 10);
  EXPECT_TRUE(teeth->Offset());
  EXPECT_TRUE(teeth->SetPerCount());
  EXPECT_EQ(teeth->Width(), 10);
  EXPECT_EQ(teeth->Height(), 0);
  source->SetDirection(tdUp);
  source->SetCount(4);
  // Number 1 is the height here, and flag 0 on the next line is Offset, as the checks after Assign
  // show.
  source->SetInteger(1, 7);
  source->SetBoolean(0, false);
  int told = 0;
  teeth->OnChange = [&](TObject*) { ++told; };
  teeth->Assign(teeth.Get());
  teeth->Assign(source.Get());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(teeth->Direction(), tdUp);
  EXPECT_EQ(teeth->Count(), 4);
  EXPECT_EQ(teeth->Height(), 7);
  EXPECT_FALSE(teeth->Offset());
  // A bevel is no source for teeth: Assign between unrelated classes raises EConvertError instead
  // of copying what happens to match.
  EXPECT_THROW(teeth->Assign(bevel.Get()), EConvertError);
}

std::vector<TPoint> Points(const TZYKPointList& list) {
  std::vector<TPoint> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.GetPoint(i));
  return out;
}

// Runs ZYKShapeCalc with a bevel two pixels wide unless a test changes it. The bevel, the shadow
// and the list live on between calls, so a setting made for one Run also holds for the next; the
// list is filled afresh by each.
struct Calc {
  Owned<TZYKPointList> list{New<TZYKPointList>()};
  Owned<TZYKSimpleBevel> bevel{New<TZYKSimpleBevel>()};
  Owned<TZYKShadow> shadow{New<TZYKShadow>()};
  std::vector<TPoint> Run(const TRect& r, TZYKShapeType shape, bool square = false, TZYKPercent round = 33,
                          TZYKTeeth* teeth = nullptr, bool withShadow = false, bool withBevel = true) {
    ZYKShapeCalc(r, shape, teeth, square, nullptr, round, withBevel ? bevel.Get() : nullptr,
                 withShadow ? shadow.Get() : nullptr, *list);
    return Points(*list);
  }
};

TEST(ShapeCalc, OutlinesFollowTheShapeTable) {
  Calc c;
  // The halves are cut to whole numbers: 101 / 2 = 50 and 51 / 2 = 25. The first four points are
  // the outer outline, the last four the inner one for a bevel of width 2, in which the top and
  // left points have moved in by 1 while the right and bottom points stay.
  EXPECT_EQ(c.Run({0, 0, 101, 51}, stDiamond),
            (std::vector<TPoint>{{50, 0}, {101, 25}, {50, 51}, {0, 25}, {50, 1}, {101, 25}, {50, 51}, {1, 25}}));
  // Square takes the shorter side, 60, and centres it in the width: (100 - 60) / 2 = 20, so the
  // outline runs from 20 to 80.
  EXPECT_EQ(c.Run({0, 0, 100, 60}, stRectangle, true), (std::vector<TPoint>{{20, 0}, {80, 60}, {21, 1}, {80, 60}}));
  // The same rectangle placed elsewhere gives the same points: they are relative to its corner.
  EXPECT_EQ(c.Run({50, 50, 150, 110}, stRectangle), c.Run({0, 0, 100, 60}, stRectangle));
  const auto round = c.Run({0, 0, 100, 60}, stRoundRect, false, 33);
  ASSERT_EQ(round.size(), 6u);
  // The third point of each outline is the size of the corner rounding, not a place on the
  // outline. It fits 33 percent of the shorter side: 60 * 33 / 100 = 19.8, cut to 19.
  EXPECT_EQ(round[2], (TPoint{19, 19}));
  EXPECT_EQ(round[5], (TPoint{19, 19}));
  // How many points each shape holds: outer and inner outline.
  const std::pair<TZYKShapeType, size_t> counts[] = {
      {stEllipse, 4},    {stRectangle, 4}, {stRoundRect, 6}, {stDirectUp, 6}, {stDirectRight, 6}, {stDirectDown, 6},
      {stDirectLeft, 6}, {stDiamond, 8},   {stComb, 12},     {stOctagon, 16}, {stStar, 20}};
  for (const auto& [shape, n] : counts) EXPECT_EQ(c.Run({0, 0, 100, 100}, shape).size(), n) << int(shape);
  // The list still holds the star's 20 points from the loop, so an empty result shows that it is
  // cleared even for a value that names no shape.
  EXPECT_TRUE(c.Run({0, 0, 100, 100}, static_cast<TZYKShapeType>(11)).empty());
  // A missing bevel counts as a pen one pixel wide.
  c.bevel->SetWidth(1);
  EXPECT_EQ(c.Run({0, 0, 90, 70}, stStar), c.Run({0, 0, 90, 70}, stStar, false, 33, nullptr, false, false));
}

TEST(ShapeCalc, TheShadowMovesTheOutlineIn) {
  Calc c;
  c.shadow->SetDepth(4);
  c.shadow->SetStyle(hssSolid);
  auto pts = c.Run({0, 0, 100, 60}, stRectangle, false, 33, nullptr, true);
  // The depth of 4 is taken off at the top left only; the bottom right corner remains at {100,
  // 60}.
  EXPECT_EQ(pts[0], (TPoint{4, 4}));
  EXPECT_EQ(pts[1], (TPoint{100, 60}));
  // The depth is still 4, but without a shadow style it no longer counts.
  c.shadow->SetStyle(hssNone);
  pts = c.Run({0, 0, 100, 60}, stRectangle, false, 33, nullptr, true);
  EXPECT_EQ(pts[0], (TPoint{0, 0}));
}

TEST(ShapeCalc, TeethZigZagAndWriteBackTheirSpacing) {
  Calc c;
  Owned<TZYKTeeth> teeth(New<TZYKTeeth>());
  int changes = 0;
  teeth->OnChange = [&](TObject*) { ++changes; };
  auto pts = c.Run({0, 0, 100, 40}, stRectangle, false, 33, teeth.Get());
  // Ten teeth need twenty half steps along the side of 40, so each is 40 / (2 * 10) = 2 high. The
  // calculation stores this in the caller's teeth without calling OnChange; a handler that
  // calculates again on a change would otherwise be entered from within the calculation.
  EXPECT_EQ(teeth->Height(), 2);
  EXPECT_EQ(changes, 0);
  std::vector<TPoint> expected = {{99, 39}, {0, 39}, {0, 0}, {99, 0}};
  // Even steps stand at x = 99, odd ones 10 further in at 89, the tooth width. Step 20 ends at
  // {99, 40}, and the closing point repeats it, which gives 4 + 21 + 1 = 26 points.
  for (int i = 0; i <= 20; ++i) expected.push_back({99 - 10 * (i % 2), 2 * i});
  expected.push_back({99, 40});
  EXPECT_EQ(pts, expected);
  teeth->SetBoolean(0, false);  // Offset off: the body's side stands the tooth depth inside
  pts = c.Run({0, 0, 100, 40}, stRectangle, false, 33, teeth.Get());
  EXPECT_EQ(std::vector<TPoint>(pts.begin(), pts.begin() + 5),
            (std::vector<TPoint>{{89, 39}, {0, 39}, {0, 0}, {89, 0}, {89, 0}}));
  // Nothing to divide by: a side without teeth, and no spacing written back.
  teeth->SetCount(0);
  // A height of 7 serves as a mark: any spacing written back would replace it.
  teeth->SetInteger(1, 7);
  pts = c.Run({0, 0, 100, 40}, stRectangle, false, 33, teeth.Get());
  EXPECT_EQ(teeth->Height(), 7);
  // Four points of the body and two of the toothed side are left.
  EXPECT_EQ(pts.size(), 6u);
  // With flag 1 off and a height of 0 the division by zero threatens from the other side, though
  // the count is 0 as well.
  teeth->SetBoolean(1, false);
  teeth->SetInteger(1, 0);
  EXPECT_EQ(c.Run({0, 0, 100, 40}, stRectangle, false, 33, teeth.Get()).size(), 6u);
}

TEST(ShapeObject, PartsTellTheShapeAndAssignCopiesAllAtOnce) {
  Owned<TZYKShape> shape(New<TZYKShape>()), other(New<TZYKShape>());
  EXPECT_EQ(shape->RoundPercent(), 33);
  EXPECT_EQ(shape->Shape(), stRectangle);
  EXPECT_FALSE(shape->Square());
  int changes = 0;
  shape->OnChange = [&](TObject*) { ++changes; };
  // The bevel, the brush and the shadow belong to the shape, and a change in any of the three is
  // passed on as one signal of the shape.
  shape->Bevel().SetWidth(5);
  shape->Brush().SetColor(clRed);
  shape->Shadow().SetDepth(3);
  EXPECT_EQ(changes, 3);
  other->Bevel().SetStyle(sbInset);
  other->Brush().SetColor(clBlue);
  other->Shadow().SetStyle(hssTracing);
  other->SetRoundPercent(50);
  other->SetShape(stStar);
  other->SetSquare(true);
  // Six properties differ now, three of them inside the parts. Assign has to hold back the parts'
  // own signals to arrive at a single one.
  changes = 0;
  shape->Assign(other.Get());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(shape->Bevel().Style(), sbInset);
  EXPECT_EQ(shape->Brush().Color(), clBlue);
  EXPECT_EQ(shape->Shadow().Style(), hssTracing);
  EXPECT_EQ(shape->RoundPercent(), 50);
  EXPECT_EQ(shape->Shape(), stStar);
  EXPECT_TRUE(shape->Square());
  shape->Assign(shape.Get());
  EXPECT_EQ(changes, 1);
  // Replacing the handler also drops its reference to changes, a local that ends before shape
  // does, since locals go in reverse order. The new one fails the test if the destructor signals
  // while the parts are torn down.
  shape->OnChange = [&](TObject*) { ADD_FAILURE() << "a shape that goes tells nothing"; };
}

/// A white picture to draw shapes on.
struct Sheet {
  Owned<TBitmap> bitmap{New<TBitmap>()};
  explicit Sheet(int w = 100, int h = 60) { bitmap->SetSize(w, h); }
  TCanvas& canvas() { return bitmap->Canvas(); }
  TColor at(int x, int y) { return bitmap->Canvas().Pixels(x, y); }
};

// The library member stands first so that it is built before the bevel, the shadow and the brush,
// and destroyed after them.
struct DrawSetup {
  LibraryApplication library;  // the brush pictures of a tracing shadow, gone again after the test
  Owned<TZYKSimpleBevel> bevel{New<TZYKSimpleBevel>()};
  Owned<TZYKShadow> shadow{New<TZYKShadow>()};
  Owned<TBrush> brush{New<TBrush>()};
  DrawSetup() {
    brush->SetColor(clLime);
    shadow->SetColor(clGray);
  }
  void Draw(Sheet& sheet, TZYKShapeType shape, TZYKPointList* list = nullptr, TZYKTeeth* teeth = nullptr,
            TBitmap* fill = nullptr, bool withShadow = true) {
    // The rectangle is the whole sheet, and a null list makes ZYKShapeDraw work out the outline
    // itself. The last colour, yellow, is the one that shows between the lines of a hatch.
    ZYKShapeDraw(Rect(0, 0, sheet.bitmap->Width(), sheet.bitmap->Height()), sheet.canvas(), shape, teeth, list, false,
                 brush.Get(), 33, *bevel, withShadow ? shadow.Get() : nullptr, fill, clFuchsia, clYellow);
  }
};

TEST(ShapeDraw, ShadowThenFillAndOutline) {
  DrawSetup d;
  d.shadow->SetDepth(4);
  d.shadow->SetStyle(hssSolid);
  Sheet sheet;
  d.Draw(sheet, stRectangle);
  // The shape gives up the depth of 4 at the right and bottom and ends near x = 96, while the
  // shadow starts at x = 4. That leaves (98, 58) to the shadow and (2, 58) to neither.
  EXPECT_EQ(sheet.at(98, 58), clGray);  // the shadow, 4 pixels right and down
  EXPECT_EQ(sheet.at(2, 58), clWhite);  // ... and not left of its own place
  EXPECT_EQ(sheet.at(50, 30), clLime);  // the brush inside Rectangle(1, 1, 96, 56)
  EXPECT_EQ(sheet.at(1, 30), clBlack);  // the outline in the bevel's colour, 2 wide
  EXPECT_EQ(sheet.at(96, 30), clGray);  // beyond the shape the shadow shows
  // A tracing shadow darkens the background in a dither: every other pixel.
  d.shadow->SetStyle(hssTracing);
  Sheet traced;
  d.Draw(traced, stRectangle);
  // Neighbours in a row must differ, and one of them must be the untouched white.
  EXPECT_NE(traced.at(98, 58), traced.at(97, 58));
  EXPECT_TRUE(traced.at(98, 58) == clWhite || traced.at(97, 58) == clWhite);
  // No shadow: the shape stands at the outline's own place.
  d.shadow->SetStyle(hssNone);
  Sheet plain;
  d.Draw(plain, stRectangle);
  // With the full width back, the right edge of the outline covers x = 98, where the shadow was
  // before.
  EXPECT_EQ(plain.at(98, 30), clBlack);
  EXPECT_EQ(plain.at(98, 58), clBlack);
}

TEST(ShapeDraw, TwoToneEdgesAndWidthZero) {
  DrawSetup d;
  d.bevel->SetColor(0, clRed);    // light
  d.bevel->SetColor(1, clGreen);  // shadow
  d.bevel->SetStyle(sbInset);
  Sheet inset;
  // The shadow is left out so that the light and dark edges reach the borders of the sheet, where
  // the pixels are read.
  d.Draw(inset, stRectangle, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(inset.at(1, 30), clGreen);  // up and left in the shadow colour
  EXPECT_EQ(inset.at(50, 1), clGreen);
  EXPECT_EQ(inset.at(99, 30), clRed);  // down and right in the light one
  EXPECT_EQ(inset.at(50, 59), clRed);
  d.bevel->SetStyle(sbOffset);
  Sheet offset;
  d.Draw(offset, stRectangle, nullptr, nullptr, nullptr, false);
  EXPECT_EQ(offset.at(1, 30), clRed);
  EXPECT_EQ(offset.at(99, 30), clGreen);
  d.bevel->SetWidth(0);  // no outline pen and no edges
  Sheet bare;
  d.Draw(bare, stEllipse, nullptr, nullptr, nullptr, false);
  // The style is still sbOffset with a red light colour, so a red pixel in this row would be an
  // edge drawn in spite of width 0.
  for (int x = 0; x < 100; ++x) ASSERT_NE(bare.at(x, 30), clRed) << x;
  EXPECT_EQ(bare.at(50, 30), clLime);
}

TEST(ShapeDraw, HatchesOnTheBackColourAndPicturesThroughTheMask) {
  DrawSetup d;
  d.brush->SetStyle(bsCross);
  d.brush->SetColor(clBlue);
  Sheet hatched;
  d.Draw(hatched, stRectangle, nullptr, nullptr, nullptr, false);
  int blue = 0, yellow = 0;
  // The margin of 10 keeps the black outline out of the count, so that only hatch lines and
  // background remain.
  for (int y = 10; y < 50; ++y)
    for (int x = 10; x < 90; ++x) {
      const TColor c = hatched.at(x, y);
      ASSERT_TRUE(c == clBlue || c == clYellow) << x << "," << y;
      blue += c == clBlue;
      yellow += c == clYellow;
    }
  // Both colours must occur: lines thin enough to leave most of the 80 * 40 = 3200 pixels to the
  // background.
  EXPECT_GT(blue, 100);
  EXPECT_GT(yellow, blue);

  Owned<TBitmap> picture(New<TBitmap>());
  picture->SetSize(100, 60);
  picture->Canvas().Brush().SetColor(clTeal);
  picture->Canvas().FillRect(Rect(0, 0, 100, 60));
  Sheet filled;
  d.brush->SetStyle(bsSolid);
  d.Draw(filled, stEllipse, nullptr, nullptr, picture.Get(), false);
  EXPECT_EQ(filled.at(50, 30), clTeal);  // the picture inside
  // The corner of the picture is teal too, so white here shows that the ellipse cuts it off.
  EXPECT_EQ(filled.at(2, 2), clWhite);   // outside nothing is painted
  EXPECT_EQ(filled.at(97, 57), clWhite);
}

TEST(ShapeDraw, TheCallersListComesBackAndAComputedOneLooksTheSame) {
  DrawSetup d;
  d.shadow->SetDepth(5);
  Owned<TZYKPointList> list(New<TZYKPointList>());
  for (const TZYKShapeType shape : {stStar, stOctagon, stRoundRect, stDirectLeft}) {
    SCOPED_TRACE(int(shape));
    // Rectangle, squareness, brush, rounding, bevel and shadow must match what Draw passes on, or
    // the two pictures compared below would come from different outlines.
    ZYKShapeCalc(Rect(0, 0, 100, 60), shape, nullptr, false, d.brush.Get(), 33, d.bevel.Get(), d.shadow.Get(), *list);
    const std::vector<TPoint> before = Points(*list);
    Sheet given, computed;
    d.Draw(given, shape, list.Get());
    // Drawing may shift the points for the shadow and the shape, but the caller must find them as
    // they were, or a second drawing from the same list would land elsewhere.
    EXPECT_EQ(Points(*list), before);
    d.Draw(computed, shape);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(given.at(x, y), computed.at(x, y)) << x << "," << y;
  }
}

// The red and green edges are made for the plain outline of a shape. On a toothed one they would
// cut across the teeth, so the bevel's inset style has no effect there.
TEST(ShapeDraw, TeethGetNoEdgeFormOfAShape) {
  DrawSetup d;
  d.bevel->SetColor(0, clRed);
  d.bevel->SetColor(1, clGreen);
  d.bevel->SetStyle(sbInset);
  Owned<TZYKTeeth> teeth(New<TZYKTeeth>());
  for (const TZYKShapeType shape : {stStar, stRectangle, stOctagon}) {
    Sheet sheet;
    d.Draw(sheet, shape, nullptr, teeth.Get());
    // The fill is checked first, since a sheet left blank would also pass the search for red and
    // green.
    EXPECT_EQ(sheet.at(40, 20), clLime);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 100; ++x) {
        const TColor c = sheet.at(x, y);
        ASSERT_TRUE(c != clRed && c != clGreen) << x << "," << y;
      }
  }
}

}  // namespace
}  // namespace zyk
