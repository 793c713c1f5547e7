// The shape engine: point lists, the value objects, outlines and drawing.
#include <gtest/gtest.h>

#include <vector>

#include <zyk/foundation/shapes/shape_objects.h>

namespace zyk {
namespace {

TEST(PointList, SignedSixteenBitPointsReadBackExactly) {
  Owned<TZYKPointList> list(New<TZYKPointList>());
  list->AddPoint({300, 20});
  EXPECT_EQ(list->Count(), 1);
  // A point is packed into the item pointer itself, x in the upper 16 bits and y in the lower: 300
  // * 65536 + 20 = 19660820. Nothing is allocated for it.
  EXPECT_EQ(reinterpret_cast<uintptr_t>(list->Items(0)), uintptr_t{300} * 65536 + 20);
  // The corners of the signed 16-bit range and mixed signs: -5 is stored as FFFB and must get its
  // sign back, and a negative y must not spill into x.
  const TPoint points[] = {{0, 0}, {-1, -1}, {-5, 7}, {7, -5}, {32767, -32768}, {-32768, 32767}};
  for (const TPoint& p : points) list->AddPoint(p);
  // Index 0 is taken by {300, 20}, hence the shift by one.
  for (size_t i = 0; i < std::size(points); ++i) EXPECT_EQ(list->GetPoint(static_cast<int>(i) + 1), points[i]);
  // Past the end the caller's point stays and nothing is stored; before the start is the list's own error.
  TPoint kept{9, 9};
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
  ZYKOffsetPointList(list.Get(), 2, -1);
  EXPECT_EQ(list->GetPoint(0), (TPoint{12, 9}));
  EXPECT_EQ(list->GetPoint(1), (TPoint{-1, -1}));
  ZYKOffsetPointList(nullptr, 2, -1);  // nothing to move
  std::vector<TPoint> a = {{1, 1}, {2, 2}, {3, 3}};
  // The second argument says how many points move, counted from the front: 0 moves none, and 2
  // leaves {3, 3} in place.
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
  EXPECT_EQ(light, TColor(0x00FFFF));
  EXPECT_EQ(dark, TColor(0x008080));
  // 7 is outside the families, and light still shows the yellow of the call before.
  ZYKGetLightColors(static_cast<TZYKLightColor>(7), light, dark);
  EXPECT_EQ(light, TColor(0x00FFFF));
}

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
  // 2 is already the default width, so no change is signalled.
  bevel->SetWidth(2);
  EXPECT_EQ(changes, 0);
  bevel->SetWidth(3);
  EXPECT_EQ(changes, 1);
  bevel->Assign(bevel.Get());
  EXPECT_EQ(changes, 1);
  other->SetStyle(sbOffset);
  // Colours are set by index; the checks below show 1 as the shadow and 2 as the plain colour.
  other->SetColor(0, clRed);
  other->SetColor(1, clGreen);
  other->SetColor(2, clBlue);
  bevel->OnChange = [&](TObject*) {
    ++changes;
    EXPECT_EQ(bevel->Style(), sbOffset);  // told once, after all five are copied
    EXPECT_EQ(bevel->ShadowColor(), clGreen);
    // bevel had width 3, so 2 shows that the width has been copied too by the time the handler
    // runs.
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
  // Index 1 is the height and boolean 0 the offset, as the checks after Assign show.
  source->SetInteger(1, 7);
  source->SetBoolean(0, false);
  int told = 0;
  teeth->OnChange = [&](TObject*) { ++told; };
  // Assigning an object to itself stays silent, so the one signal counted comes from source.
  teeth->Assign(teeth.Get());
  teeth->Assign(source.Get());
  EXPECT_EQ(told, 1);
  EXPECT_EQ(teeth->Direction(), tdUp);
  EXPECT_EQ(teeth->Count(), 4);
  EXPECT_EQ(teeth->Height(), 7);
  EXPECT_FALSE(teeth->Offset());
  // Teeth cannot take their values from a bevel, and the mismatch raises instead of being ignored.
  EXPECT_THROW(teeth->Assign(bevel.Get()), EConvertError);
}

}  // namespace
}  // namespace zyk
