// Region masks and region objects: stored regions in form files, regions built by shape, handed to windows and
// freed, and the borders painted along them.
#include <gtest/gtest.h>

#include <cstring>

#include <zyk/foundation/regions/region_builders.h>
#include <zyk/foundation/regions/region_objects.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/vcl/stdctrls/panel.h>

namespace zyk {

/// A component that owns a region, as shaped controls do.
class TRegionHost : public TComponent {
  // The macro declares Describe, whose body below lists the published property.
  ZYK_LOCAL_CLASS(TRegionHost, TComponent)
 public:
  // The region exists only once Create has run, so Region() must not be called earlier.
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    region_.Reset(New<TZYKBorderRegion>());
  }
  TZYKBorderRegion& Region() const { return *region_; }
  // Copies the settings into the host's own region; the caller keeps the object it passed.
  void SetRegion(TZYKBorderRegion* value) { region_->Assign(value); }

 private:
  Owned<TZYKBorderRegion> region_;
};

void TRegionHost::Describe(ClassBuilder<TRegionHost>& c) {
  // The published name becomes the prefix in form text, as in Region.Mask.RegionDataSize.
  c.Published("Region", &TRegionHost::Region, &TRegionHost::SetRegion);
}

namespace {

/// Fills the mask from a region as the region editor does.
void FillMask(TZYKRegionMask& mask, win::HRGN region) {
  // The order matters: the old buffer goes first, a call with a null buffer then returns the size
  // needed, and GetMem allocates that many bytes before GetRegionData fills them. Without GetMem
  // there would be a size but no buffer, which counts as no data.
  mask.FreeMem();
  mask.SetDataSize(static_cast<int32_t>(win::GetRegionData(region, 0, nullptr)));
  mask.GetMem();
  mask.GetRegionData(region);
}

TBitmap* Picture(int w, int h, TColor color) {
  // The caller must take ownership of the bitmap; the tests wrap it in Owned.
  auto* b = New<TBitmap>();
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(color);
  b->Canvas().FillRect(Rect(0, 0, w, h));
  return b;
}

class RegionMask : public ::testing::Test {
 protected:
  void SetUp() override { RegisterClasses<TRegionHost>(); }
  // The host has no owner component, so this pointer is what frees it.
  Owned<TRegionHost> host{New<TRegionHost>(nullptr)};
  TZYKRegionMask& mask() { return host->Region().Mask(); }
  std::string Text() { return ComponentToText(host.Get()); }
};

TEST_F(RegionMask, AnEmptyMaskWritesItsSizeAndNoBlock) {
  const std::string text = Text();
  EXPECT_NE(text.find("Region.Mask.RegionDataSize = 0"), std::string::npos) << text;
  // The space before the equals sign matters: without it the search would also match the start of
  // RegionDataSize.
  EXPECT_EQ(text.find("RegionData ="), std::string::npos) << text;
  EXPECT_EQ(text.find("Bmp"), std::string::npos) << text;
  Owned<TBitmap> face(Picture(8, 6, clRed));
  // Index 0 is written as BorderBmp and index 1 as BorderUpBmp. A picture that isn't set leaves no
  // entry.
  mask().SetBorderBmp(0, face.Get());
  const std::string withFace = Text();
  EXPECT_NE(withFace.find("Region.Mask.BorderBmp = {"), std::string::npos);
  EXPECT_EQ(withFace.find("BorderUpBmp"), std::string::npos);
}

TEST_F(RegionMask, StoredRegionsAndPicturesMakeTheRoundTrip) {
  const win::HRGN ellipse = win::CreateEllipticRgn(5, 5, 60, 40);
  FillMask(mask(), ellipse);
  ASSERT_TRUE(mask().HasData());
  Owned<TBitmap> face(Picture(8, 6, clRed)), up(Picture(4, 4, clBlue));
  mask().SetBorderBmp(0, face.Get());
  mask().SetBorderBmp(1, up.Get());
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "plain");
    mask().SetCompressed(compressed);
    mask().SetPixelFormat(spf8bit);  // the blocks keep each picture's own format
    const std::string text = Text();
    // Reading into a fresh host shows that the text alone carries the region and both pictures.
    Owned<TRegionHost> copy(New<TRegionHost>(nullptr));
    TextToComponent(text, copy.Get());
    TZYKRegion& region = copy->Region();
    EXPECT_EQ(region.Mask().Compressed(), compressed);
    EXPECT_EQ(region.Mask().RegionDataSize(), mask().RegionDataSize());
    region.SetRegionShape(rsBitmap);
    region.CreateRegion(Rect(100, 100, 200, 200));  // a stored region keeps its own place
    // The ellipse lies within (5, 5, 60, 40), far from the rectangle passed in, so equality shows
    // that the stored data is neither moved nor scaled.
    EXPECT_TRUE(win::EqualRgn(region.RegionHandle(), ellipse));
    EXPECT_EQ(region.Mask().BorderBmp().Canvas().Pixels(3, 3), clRed);
    EXPECT_EQ(region.Mask().BorderUpBmp().Width(), 4);
    EXPECT_TRUE(region.Mask().BorderDnBmp().Empty());
  }
  win::DeleteObject(ellipse);
}

TEST_F(RegionMask, EachPictureBlockCarriesItsOwnFlag) {
  Owned<TBitmap> up(Picture(4, 4, clBlue));
  mask().SetBorderBmp(1, up.Get());
  mask().SetCompressed(true);
  std::string text = Text();
  // The published flag says plain; the block says compressed, and it is read last.
  const size_t at = text.find("Region.Mask.Compressed = True");
  // Stops the test here if the text is missing, as replace throws on npos.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen("Region.Mask.Compressed = True"), "Region.Mask.Compressed = False");
  Owned<TRegionHost> copy(New<TRegionHost>(nullptr));
  TextToComponent(text, copy.Get());
  // The flag in the block overrides the published one, so the mask ends up compressed and the blue
  // picture is still decoded correctly.
  EXPECT_TRUE(copy->Region().Mask().Compressed());
  EXPECT_EQ(copy->Region().Mask().BorderUpBmp().Canvas().Pixels(1, 1), clBlue);
}

TEST_F(RegionMask, AssignCopiesDataIntoABufferOfItsOwn) {
  Owned<TZYKRegionMask> source(New<TZYKRegionMask>());
  source->SetDataSize(100);
  source->GetMem();
  // Byte i holds i, so a change stands out: below, source byte 7 becomes 200 while the copy keeps
  // 7, which a shared buffer would not.
  for (int i = 0; i < 100; ++i) source->RegionData()[i] = static_cast<uint8_t>(i);
  Owned<TBitmap> face(Picture(5, 5, clLime));
  source->SetBorderBmp(0, face.Get());
  mask().Assign(source.Get());
  ASSERT_EQ(mask().RegionDataSize(), 100);
  EXPECT_NE(mask().RegionData(), source->RegionData());
  EXPECT_EQ(std::memcmp(mask().RegionData(), source->RegionData(), 100), 0);
  source->RegionData()[7] = 200;
  EXPECT_EQ(mask().RegionData()[7], 7);
  EXPECT_EQ(mask().BorderBmp().Canvas().Pixels(2, 2), clLime);
  // From a mask without data: no data here any more, the pictures stay.
  Owned<TZYKRegionMask> empty(New<TZYKRegionMask>());
  mask().Assign(empty.Get());
  EXPECT_EQ(mask().RegionDataSize(), 0);
  EXPECT_EQ(mask().RegionData(), nullptr);
  EXPECT_EQ(mask().BorderBmp().Width(), 5);
  // Self-assignment has to be caught early, since freeing the target's buffer would also free the
  // data about to be copied.
  mask().Assign(&mask());  // itself: nothing
  EXPECT_EQ(mask().BorderBmp().Width(), 5);
  EXPECT_THROW(mask().Assign(face.Get()), EConvertError);
  mask().SetDataSize(0);
  // A size of 0 gives a null pointer, not an empty buffer.
  mask().GetMem();
  EXPECT_EQ(mask().RegionData(), nullptr);
}

TEST_F(RegionMask, ASizeWithoutABufferThatLargeIsNoData) {
  // A size set without its buffer is stored as 0, and nothing reads past the buffer.
  mask().SetDataSize(4000);
  // A size alone isn't enough: HasData also asks for a buffer that can hold it, and there is none
  // yet.
  EXPECT_FALSE(mask().HasData());
  EXPECT_NE(Text().find("Region.Mask.RegionDataSize = 0"), std::string::npos);
  // The mask takes over this buffer of 16 bytes, far short of the 4000 set above.
  mask().SetRegionData(std::make_unique<uint8_t[]>(16), 16);
  EXPECT_FALSE(mask().HasData());
  const win::HRGN ellipse = win::CreateEllipticRgn(0, 0, 300, 200);
  EXPECT_EQ(mask().GetRegionData(ellipse), 0u);  // the buffer is too small: nothing written, and said so
  TZYKRegion& region = host->Region();
  region.SetRegionShape(rsBitmap);
  region.CreateRegion(Rect(0, 0, 10, 10));
  // The bitmap shape without usable data ends with handle 0, so callers must allow for having no
  // region after CreateRegion.
  EXPECT_EQ(region.RegionHandle(), 0u);
  Owned<TZYKRegionMask> copy(New<TZYKRegionMask>());
  copy->Assign(&mask());
  // Assign must not turn the size without its buffer into data in the copy.
  EXPECT_FALSE(copy->HasData());
  win::DeleteObject(ellipse);
}

TEST_F(RegionMask, DamagedBlocksRaiseBeforeAllocating) {
  const win::HRGN rect = win::CreateRectRgn(0, 0, 10, 10);
  FillMask(mask(), rect);
  win::DeleteObject(rect);
  const std::string text = Text();
  // The line is built from the mask's real size, so only that number is forged and the data block
  // stays as written.
  const std::string size = "Region.Mask.RegionDataSize = " + std::to_string(mask().RegionDataSize());
  ASSERT_NE(text.find(size), std::string::npos);
  for (const char* forged : {"Region.Mask.RegionDataSize = 100000000", "Region.Mask.RegionDataSize = -4"}) {
    std::string bad = text;
    bad.replace(bad.find(size), size.size(), forged);
    Owned<TRegionHost> copy(New<TRegionHost>(nullptr));
    // A size far beyond the block and a negative one both raise, and the new host is left without
    // data.
    EXPECT_THROW(TextToComponent(bad, copy.Get()), EReadError) << forged;
    EXPECT_FALSE(copy->Region().Mask().HasData());
  }
}

// Region objects.

TEST(RegionObject, DefaultsAndWhatTellsOfAChange) {
  Owned<TZYKRegion> region(New<TZYKRegion>());
  EXPECT_EQ(region->Shape(), rsRoundRect);
  EXPECT_EQ(region->RoundX(), 20);
  EXPECT_EQ(region->RoundY(), 20);
  EXPECT_EQ(region->Border().Style(), rbSingle);
  EXPECT_EQ(region->Border().LightColor(), clBtnHighlight);
  EXPECT_EQ(region->Border().ShadowColor(), clBtnShadow);
  EXPECT_EQ(region->Border().SingleColor(), clBlack);
  int changes = 0;
  region->OnChange = [&](TObject*) { ++changes; };
  // Setting the shape it already has reports nothing. The count then goes to 1 for the round
  // corner's width, 2 for the new shape and 3 for the border colour.
  region->SetRegionShape(rsRoundRect);
  EXPECT_EQ(changes, 0);
  region->SetInteger(0, 30);
  EXPECT_EQ(changes, 1);
  region->SetRegionShape(rsElliptic);
  EXPECT_EQ(changes, 2);
  region->SetInteger(0, 40);  // stored, but only round rectangles tell
  EXPECT_EQ(region->RoundX(), 40);
  EXPECT_EQ(changes, 2);
  // Index 2 is the single colour, as the copy's SingleColor shows below.
  region->Border().SetColor(2, clRed);  // the border's change climbs
  EXPECT_EQ(changes, 3);
  Owned<TZYKRegion> other(New<TZYKRegion>());
  other->Assign(region.Get());
  EXPECT_EQ(other->Shape(), rsElliptic);
  EXPECT_EQ(other->Border().SingleColor(), clRed);
  // A region accepts another region as source, not the border object inside one.
  EXPECT_THROW(other->Assign(&region->Border()), EConvertError);
}

TEST(RegionObject, ShapesBuildTheirRegions) {
  Owned<TZYKRegion> region(New<TZYKRegion>());
  region->SetRegionShape(rsHalfRound);
  region->CreateRegion(Rect(0, 0, 100, 40));
  // The ellipse is twice as high as the rectangle and centred on its top edge, so its lower half
  // fills (0, 0, 100, 40). The region still contains the upper half, from -40 to 0.
  const win::HRGN expected = win::CreateEllipticRgn(0, -40, 100, 40);
  EXPECT_TRUE(win::EqualRgn(region->RegionHandle(), expected));
  win::DeleteObject(expected);
  // Building again deletes the region that nobody took over.
  const win::HRGN first = region->RegionHandle();
  region->SetRegionShape(rsStar);
  region->CreateRegion(Rect(0, 0, 100, 100));
  // Type 0 means the handle no longer names an object: building the star deleted the half round.
  EXPECT_EQ(win::GetObjectType(first), 0u);
  const win::HRGN star = ZYKCreateStarRgn(Rect(0, 0, 100, 100));
  EXPECT_TRUE(win::EqualRgn(region->RegionHandle(), star));
  win::DeleteObject(star);
  // A user region shows wherever the rectangle lies.
  const win::HRGN rect = win::CreateRectRgn(3, 4, 30, 40);
  region->SetUserRgn(rect);
  region->SetRegionShape(rsUserRegion);
  region->CreateRegion(Rect(500, 500, 600, 600));
  EXPECT_TRUE(win::EqualRgn(region->RegionHandle(), rect));
  win::DeleteObject(rect);
  const TPoint triangle[] = {{0, 0}, {20, 0}, {0, 20}};
  region->SetUserPolygonRgn(triangle);
  region->CreateRegion(Rect(0, 0, 1, 1));
  // The slanted edge runs along x + y = 20, so (2, 2) with 4 is inside and (18, 18) with 36 is
  // outside. The 1 x 1 rectangle passed to CreateRegion plays no part.
  EXPECT_TRUE(win::PtInRegion(region->RegionHandle(), 2, 2));
  EXPECT_FALSE(win::PtInRegion(region->RegionHandle(), 18, 18));
  // Gives a plain rectangle although the shape is still rsUserRegion.
  region->CreateSpecialRectRgn(Rect(1, 2, 3, 4));
  const win::HRGN plain = win::CreateRectRgn(1, 2, 3, 4);
  EXPECT_TRUE(win::EqualRgn(region->RegionHandle(), plain));
  win::DeleteObject(plain);
  region->FreeRegion();
}

TEST(RegionObject, AWindowOwnsTheRegionItWasGiven) {
  TestUi ui;
  auto* form = New<TForm>(Application);
  form->SetBounds(10, 10, 300, 200);
  auto* panel = New<TPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(10, 10, 120, 80);
  ui.Show(form);
  Owned<TZYKRegion> region(New<TZYKRegion>());
  region->SetControl(panel);
  region->SetRegionShape(rsElliptic);
  region->CreateRegion(Rect(0, 0, 120, 80));
  // Only the bare handle is kept, to ask later whether the object behind it still exists.
  const win::HRGN first = region->RegionHandle();
  region->SetRegion();
  // From here the window must delete the region, not the region object.
  EXPECT_TRUE(region->WindowOwnsRegion());
  region->CreateRegion(Rect(0, 0, 60, 40));
  // Deleting it now would take away a region the panel still uses. The new one is built beside it,
  // and the flag drops because the window hasn't been given that one yet.
  EXPECT_EQ(win::GetObjectType(first), win::OBJ_REGION);  // left to the window
  EXPECT_FALSE(region->WindowOwnsRegion());
  region->SetRegion();
  EXPECT_EQ(win::GetObjectType(first), 0u);  // the window dropped it for the new one
  const win::HRGN second = region->RegionHandle();
  region->FreeRegion();
  EXPECT_EQ(region->RegionHandle(), 0u);
  const win::HRGN probe = win::CreateRectRgn(0, 0, 1, 1);
  // Freeing a region the window owns takes it off the panel, which then has no region, so
  // GetWindowRgn reports ERROR.
  EXPECT_EQ(win::GetWindowRgn(panel->Handle(), probe), win::ERROR);
  EXPECT_EQ(win::GetObjectType(second), 0u);  // the window deleted it, not the region object
  win::DeleteObject(probe);
  region->SetControl(nullptr);
}

TEST(RegionObject, PaintingTheBorderOfAStoredShapeDrawsNothing) {
  Owned<TZYKRegion> region(New<TZYKRegion>());
  Owned<TBitmap> sheet(Picture(50, 50, clWhite));
  region->SetRegionShape(rsBitmap);
  region->PaintRegionShape(sheet->Canvas(), Rect(0, 0, 50, 50));
  // No outline is drawn for a stored shape, yet the canvas is set up all the same: the brush is
  // clear and the pen 2 wide afterwards. Callers can't count on their own settings surviving the
  // call.
  EXPECT_EQ(sheet->Canvas().Brush().Style(), bsClear);
  EXPECT_EQ(sheet->Canvas().Pen().Width(), 2);
  // Samples 8 x 8 points, from 0 to 49 in steps of 7, and stops at the first that isn't white.
  for (int y = 0; y < 50; y += 7)
    for (int x = 0; x < 50; x += 7) ASSERT_EQ(sheet->Canvas().Pixels(x, y), clWhite);
  region->SetRegionShape(rsRect);
  region->PaintRegionShape(sheet->Canvas(), Rect(0, 0, 50, 50));
  EXPECT_EQ(sheet->Canvas().Pixels(25, 0), clBlack);  // rbSingle in the single colour
}

}  // namespace
}  // namespace zyk
