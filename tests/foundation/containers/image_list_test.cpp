/*
 * Checks image items, which keep equally sized images side by side in one bitmap strip with an
 * optional mask strip, and the list that holds such items. The item tests follow the strip through
 * growth, insertion, deletion, moves, conversion and streaming, reading the result back mainly as
 * one sampled colour per image. Failing calls are checked for what they leave behind as well as
 * for the exception. The drawing tests paint onto a grey canvas and read single pixels, and the
 * list tests check index ranges and round trips through files and component streams. The file
 * tests write into the directory given by Home().
 */
#include <zyk/foundation/containers/image_list.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include "pictures.h"
#include "printers.h"
#include "stream_fixture.h"

namespace zyk {
namespace {

/// A w x h image of one colour, its bottom-left pixel (the transparent colour) white when `corner`.
Owned<TBitmap> Solid(int w, int h, TColor color, bool corner = false) {
  Owned<TBitmap> b(New<TBitmap>());
  b->SetSize(w, h);
  b->Canvas().Brush().SetColor(color);
  b->Canvas().FillRect(TRect{0, 0, w, h});
  // Set after the fill, which would otherwise paint over it. Rows count downwards, so the
  // bottom-left pixel is (0, h - 1), which is (0, 15) for a 16 x 16 image.
  if (corner) b->Canvas().SetPixels(0, h - 1, clWhite);
  return b;
}

/// The colour of each image, read at its centre.
std::vector<TColor> Colours(TZYKImageListItem& item) {
  std::vector<TColor> out;
  // Samples half the width across in row 1, which is (8, 1) for a 16 x 16 image. A white corner
  // from Solid sits in the bottom row and so does not disturb the sample.
  for (int i = 0; i < item.Count(); ++i) out.push_back(item.GetColorAtPoint(TPoint{item.Width() / 2, 1}, i));
  return out;
}

Owned<TZYKImageListItem> ThreeImages(bool masked = false) {
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  // Set while the item is still empty, so the three images are added in the requested mode and no
  // existing strip has to be converted.
  item->SetMaskedState(masked);
  for (TColor c : {clRed, clLime, clBlue}) item->Add(Solid(16, 16, c).Get(), nullptr);
  return item;
}

TEST(ImageListItem, GrowthInAllocBySteps) {
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  int changes = 0;
  item->OnChange = [&](TObject*) { ++changes; };
  EXPECT_EQ(item->Count(), 0);
  EXPECT_EQ(item->GetImageBitmap()->Height(), 16);
  // Adding neither image nor mask still takes a slot and returns its index, but raises no
  // OnChange.
  EXPECT_EQ(item->Add(nullptr, nullptr), 0);
  // The first image allocates a whole step: AllocBy 4 times width 16 gives 64 columns, although
  // one slot is used.
  EXPECT_EQ(item->GetImageBitmap()->Width(), 64);
  EXPECT_EQ(changes, 0);

  // A mask without an image is refused by the return value -1 rather than by an exception, and no
  // slot is taken.
  EXPECT_EQ(item->Add(nullptr, Solid(16, 16, clBlack).Get()), -1);
  EXPECT_EQ(item->Count(), 1);
  EXPECT_EQ(item->Add(Solid(32, 16, clRed).Get(), Solid(16, 16, clBlack).Get()), 1);  // left 16 columns
  // One notification for the three calls so far: the blank slot and the refused mask raised none,
  // the red image raised one.
  EXPECT_EQ(changes, 1);
  // Bitmaps wider than a slot are cut, narrower ones raise. The count checked next shows that no
  // slot was used up.
  EXPECT_THROW(item->Add(Solid(15, 16, clRed).Get(), nullptr), EInvalidGraphicOperation);
  EXPECT_EQ(item->Count(), 2);

  // All or nothing up to 32768 pixels: 2048 images of 16.
  for (int i = 2; i < 2048; ++i) item->Add(nullptr, nullptr);
  // The strip is full at 2048 * 16 = 32768 columns, so one more image would need column 32784. The
  // refused call must not change Count.
  EXPECT_THROW(item->Add(nullptr, nullptr), EInvalidGraphicOperation);
  EXPECT_EQ(item->Count(), 2048);
  // Deleting one image frees room within the limit, so the next Add succeeds and takes the last
  // index, 2047.
  item->Delete(0);
  EXPECT_EQ(item->Add(nullptr, nullptr), 2047);

  // An AllocBy below 1 still makes room for the image.
  Owned<TZYKImageListItem> tight(New<TZYKImageListItem>(nullptr));
  // A step of 0 taken literally would never widen the strip. The width of 16 below shows that one
  // slot is allocated all the same.
  tight->SetAllocBy(0);
  EXPECT_EQ(tight->Add(Solid(16, 16, clRed).Get(), nullptr), 0);
  EXPECT_EQ(tight->GetImageBitmap()->Width(), 16);
  EXPECT_EQ(Colours(*tight), std::vector<TColor>{clRed});
}

TEST(ImageListItem, InsertDeleteMoveKeepTheOrder) {
  Owned<TZYKImageListItem> item = ThreeImages();
  item->Insert(0, Solid(16, 16, clYellow).Get(), nullptr);
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clYellow, clRed, clLime, clBlue}));
  // An index equal to Count is a valid insert position and appends.
  item->Insert(item->Count(), Solid(16, 16, clFuchsia).Get(), nullptr);
  EXPECT_EQ(Colours(*item).back(), clFuchsia);
  // Remembered to show that the deletions below shift images and lower Count but do not give back
  // allocated columns.
  const int width = item->GetImageBitmap()->Width();
  item->Delete(0);
  item->Delete(item->Count() - 1);
  // An index at the end is ignored, while the negative index further down raises EListError.
  item->Delete(item->Count());  // nothing
  EXPECT_EQ(item->GetImageBitmap()->Width(), width);
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clLime, clBlue}));
  // The target is the final index of the moved image: red leaves slot 0, lime and blue close up,
  // and red lands in slot 2. Move(2, 0) then undoes exactly that.
  item->Move(0, 2);
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clLime, clBlue, clRed}));
  item->Move(2, 0);
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clLime, clBlue}));
  // Slot i starts at i * Width, so image 2 covers columns 32 to 48, with the right edge exclusive.
  EXPECT_EQ(item->GetImageRect(2), (TRect{32, 0, 48, 16}));

  // Negative targets raise before anything changes.
  EXPECT_THROW(item->Insert(-1, Solid(16, 16, clYellow).Get(), nullptr), EListError);
  EXPECT_THROW(item->InsertMasked(-1, Solid(16, 16, clYellow).Get(), clWhite), EListError);
  EXPECT_THROW(item->Move(1, -1), EListError);
  EXPECT_THROW(item->Delete(-1), EListError);
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clLime, clBlue}));
  // A raise must not leave the item in its updating state, so the four failed calls above have to
  // end with it closed.
  EXPECT_FALSE(item->Updating());
}

TEST(ImageListItem, AddAndInsertImagesOfAnotherItem) {
  Owned<TZYKImageListItem> item = ThreeImages();
  Owned<TZYKImageListItem> more(New<TZYKImageListItem>(nullptr));
  more->Add(Solid(16, 16, clYellow).Get(), nullptr);
  more->Add(Solid(16, 16, clAqua).Get(), nullptr);
  // The source images go in as a block in their own order: yellow and aqua take slots 1 and 2, and
  // lime and blue move up by two.
  item->InsertImages(1, more.Get());
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clYellow, clAqua, clLime, clBlue}));
  item->InsertImages(99, more.Get());  // past the end: appended in order
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clYellow, clAqua, clLime, clBlue, clYellow, clAqua}));
  item->AddImages(more.Get());
  EXPECT_EQ(item->Count(), 9);
  EXPECT_EQ(Colours(*item)[8], clAqua);
  // Image sizes must match exactly, so an 8 x 8 source is refused by a 16 x 16 item, even though
  // this source holds no images.
  Owned<TZYKImageListItem> small(TZYKImageListItem::CreateSize(8, 8));
  EXPECT_THROW(item->AddImages(small.Get()), EInvalidGraphicOperation);
  // Creating an item with a zero dimension raises, whereas SetWidth(0) on an existing item is
  // silently ignored.
  EXPECT_THROW(TZYKImageListItem::CreateSize(0, 8), EInvalidGraphicOperation);

  // Into a masked item, unmasked images get masks from their corner colour.
  Owned<TZYKImageListItem> masked(New<TZYKImageListItem>(nullptr));
  masked->SetMaskedState(true);
  Owned<TZYKImageListItem> cornered(New<TZYKImageListItem>(nullptr));
  // The white corner at (0, 15) gives the transparent colour from which the mask is built when the
  // image is copied into the masked item.
  cornered->Add(Solid(16, 16, clRed, true).Get(), nullptr);
  masked->AddImages(cornered.Get());
  Owned<TBitmap> mask(New<TBitmap>());
  masked->GetMaskBitmap(0, mask.Get());
  // Mask convention: white marks transparent pixels and black marks opaque ones. The corner is
  // therefore white, and the red pixel at (5, 5) is black.
  EXPECT_EQ(mask->Canvas().Pixels(0, 15), clWhite);
  EXPECT_EQ(mask->Canvas().Pixels(5, 5), clBlack);
}

TEST(ImageListItem, ClearWidthAndMaskedSetters) {
  Owned<TZYKImageListItem> item = ThreeImages();
  int changes = 0;
  item->OnChange = [&](TObject*) { ++changes; };
  item->Clear();
  // Clear drops three images and the whole strip without raising OnChange, so a listener does not
  // learn of it that way.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(item->GetImageBitmap()->Width(), 0);
  item->SetWidth(16);
  // Neither the current width of 16 nor 0 counts as a change. The first notification comes with
  // the 24 below.
  item->SetWidth(0);
  EXPECT_EQ(changes, 0);
  item->SetWidth(24);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(item->Width(), 24);
  item->SetMaskedState(true);
  // Turning masking on gives a one-bit mask strip and raises the second notification.
  EXPECT_TRUE(item->GetImageMaskBitmap()->Monochrome());
  EXPECT_EQ(changes, 2);
}

TEST(ImageListItem, ConvertAndLoadFromBitmap) {
  Owned<TBitmap> strip = Solid(48, 16, clRed);
  // Column 20 falls into image 1 at its local column 20 - 16 = 4, which is where the colour is
  // read back after the split into three.
  strip->Canvas().SetPixels(20, 3, clBlue);
  const std::string name = Home() + "/strip.bmp";
  strip->SaveToFile(name);
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  EXPECT_TRUE(item->LoadFromBitmap(name, 3, false));
  EXPECT_EQ(item->Count(), 3);
  // The description is taken from the file name without its directory.
  EXPECT_EQ(item->Description(), "strip.bmp");
  EXPECT_EQ(item->GetColorAtPoint(TPoint{4, 3}, 1), clBlue);
  // Five images do not divide 48 columns evenly (48 = 5 * 9 + 3), and zero images cannot be cut at
  // all. Both attempts leave the three loaded images in place.
  EXPECT_THROW(item->LoadFromBitmap(name, 5, false), Exception);
  EXPECT_THROW(item->LoadFromBitmap(name, 0, false), Exception);
  EXPECT_EQ(item->Count(), 3);

  // Left-over columns stay out of the used width: added images sit on the grid.
  Owned<TBitmap> ragged = Solid(50, 16, clRed);
  // 50 / 3 gives 16 columns per image with 2 left over. The used width must be 48, not 50, or the
  // image added next would start two columns off its slot.
  item->ConvertBmpToIML(ragged.Get(), 3, false);
  EXPECT_EQ(item->Width(), 16);
  EXPECT_EQ(item->Add(Solid(16, 16, clBlue).Get(), nullptr), 3);
  EXPECT_EQ(item->GetImageRect(3), (TRect{48, 0, 64, 16}));
  EXPECT_EQ(item->GetColorAtPoint(TPoint{0, 0}, 3), clBlue);
  EXPECT_THROW(item->ConvertBmpToIML(ragged.Get(), 0, false), EInvalidGraphicOperation);
  // The count may not exceed the columns: 50 / 51 would give images of width 0.
  EXPECT_THROW(item->ConvertBmpToIML(ragged.Get(), 51, false), EInvalidGraphicOperation);
  // 32770 columns exceed the strip limit of 32768. As with the two refused counts above, the four
  // images already held must survive.
  Owned<TBitmap> wide = Solid(32770, 1, clRed);
  EXPECT_THROW(item->ConvertBmpToIML(wide.Get(), 1, false), EInvalidGraphicOperation);
  EXPECT_EQ(item->Count(), 4);
}

TEST(ImageListItem, ItemDataHandWrittenAndBack) {
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  Owned<TMemoryStream> s(New<TMemoryStream>());
  item->WriteData(*s);
  // The layout is a flag byte, then height, width and AllocBy as four-byte little-endian integers,
  // one masked byte and a four-byte count: 1 + 4 + 4 + 4 + 1 + 4 = 18 bytes. An empty item writes
  // no strip after them.
  EXPECT_EQ(BytesOf(*s), (Bytes{0x00, 16, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}));

  // Five images in a strip of 128 pixels: the strip is cut to 80, live too.
  for (int i = 0; i < 5; ++i) item->Add(Solid(16, 16, i % 2 ? clRed : clBlue).Get(), nullptr);
  // Four slots fill 64 columns, so the fifth image adds a second step of 64.
  EXPECT_EQ(item->GetImageBitmap()->Width(), 128);
  item->SetPixelFormat(spf8bit);
  s->Clear();
  item->WriteData(*s);
  // Writing is not free of side effects: it trims the item's own strip to the used 5 * 16 = 80
  // columns.
  EXPECT_EQ(item->GetImageBitmap()->Width(), 80);
  EXPECT_EQ(s->Bytes()[0], 0x40);
  // Offset 14 is the low byte of the count, after 1 + 4 + 4 + 4 + 1 bytes.
  EXPECT_EQ(s->Bytes()[14], 5);
  // Writing leaves the position at the end, so the stream has to be rewound before it is read.
  s->SetPosition(0);
  Owned<TZYKImageListItem> back(New<TZYKImageListItem>(nullptr));
  back->ReadData(*s);
  EXPECT_EQ(back->PixelFormat(), spf8bit);
  EXPECT_EQ(Colours(*back), (std::vector<TColor>{clBlue, clRed, clBlue, clRed, clBlue}));

  // 0x50 contains the bit 0x40 that was written for spf8bit and also 0x10. The result is spfMono,
  // so 0x10 takes precedence when both are set.
  back->ReadData(*StreamOf({0x50, 16, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(back->PixelFormat(), spfMono);
}

TEST(ImageListItem, DamagedSizesLeaveTheItemEmpty) {
  // The flag byte, kept apart from the 17 bytes of fields that each case supplies.
  const Bytes header{0x00};
  struct Case {
    Bytes fields;  // height, width, allocBy, masked, count
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0}},               // height 0
      {{16, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0, 0, 1, 0, 0, 0}},   // width -1
      {{16, 0, 0, 0, 16, 0, 0, 0, 4, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},  // count -1
  };
  for (const Case& c : cases) {
    // Starting with three images makes the final count of 0 meaningful: a failed read empties the
    // item instead of keeping its old images.
    Owned<TZYKImageListItem> item = ThreeImages();
    Bytes bytes = header;
    bytes.insert(bytes.end(), c.fields.begin(), c.fields.end());
    EXPECT_THROW(item->ReadData(*StreamOf(bytes)), EInvalidGraphicOperation);
    EXPECT_EQ(item->Count(), 0);
  }
  // A count whose images the stored strip cannot hold.
  Owned<TZYKImageListItem> two(New<TZYKImageListItem>(nullptr));
  two->Add(Solid(16, 16, clRed).Get(), nullptr);
  Owned<TMemoryStream> s(New<TMemoryStream>());
  two->WriteData(*s);
  Bytes bytes = BytesOf(*s);
  // Changes the stored count from 1 to 200, which would need 200 * 16 = 3200 columns, while the
  // stored strip holds one image of 16.
  bytes[14] = 200;
  Owned<TZYKImageListItem> item = ThreeImages();
  EXPECT_THROW(item->ReadData(*StreamOf(bytes)), EInvalidGraphicOperation);
  EXPECT_EQ(item->Count(), 0);
}

TEST(ImageListItem, OneItemFiles) {
  Owned<TZYKImageListItem> item = ThreeImages(true);
  const std::string name = Home() + "/one.iml";
  item->SaveToFile(name);
  const Bytes file = FileBytes(name);
  // A single item is saved in the list format: a length byte 8 with its eight characters, a
  // four-byte item count of 1, and a four-byte index entry of 17. That is the offset just past
  // this header, 1 + 8 + 4 + 4.
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 17),
            (Bytes{8, 'Z', 'Y', 'K', 'I', 'M', 'L', '3', '0', 1, 0, 0, 0, 17, 0, 0, 0}));
  Owned<TZYKImageListItem> back(New<TZYKImageListItem>(nullptr));
  back->LoadFromFile(name);
  EXPECT_TRUE(back->Masked());
  EXPECT_EQ(Colours(*back), (std::vector<TColor>{clRed, clLime, clBlue}));

  // The first item of a list file of several, at its index entry.
  Owned<TZYKImageList> list(New<TZYKImageList>(nullptr));
  list->Add(nullptr);
  list->Items(0)->Add(Solid(16, 16, clYellow).Get(), nullptr);
  list->Add(nullptr);
  list->SaveToFile(name);
  back->LoadFromFile(name);
  EXPECT_EQ(Colours(*back), std::vector<TColor>{clYellow});
  // A list file without items has no first item to load, and a bitmap list file is of another
  // kind. Both raise, and the item keeps the one yellow image loaded before.
  Owned<TZYKImageList> none(New<TZYKImageList>(nullptr));
  none->SaveToFile(name);
  EXPECT_THROW(back->LoadFromFile(name), Exception);
  Owned<TZYKBitmapList> bitmaps(New<TZYKBitmapList>(nullptr));
  bitmaps->SaveToFile(name);
  EXPECT_THROW(back->LoadFromFile(name), Exception);
  EXPECT_EQ(back->Count(), 1);
}

TEST(ImageListItem, AssignCopiesAndItselfChangesNothing) {
  Owned<TZYKImageListItem> item = ThreeImages(true);
  // Without a check for itself, Assign could clear the images it is about to copy.
  item->Assign(item.Get());
  EXPECT_EQ(Colours(*item), (std::vector<TColor>{clRed, clLime, clBlue}));
  Owned<TZYKImageListItem> copy(New<TZYKImageListItem>(nullptr));
  copy->Assign(item.Get());
  EXPECT_TRUE(copy->Masked());
  EXPECT_EQ(Colours(*copy), (std::vector<TColor>{clRed, clLime, clBlue}));
  Owned<TZYKImageListItem> empty(New<TZYKImageListItem>(nullptr));
  empty->SetMaskedState(true);
  int changes = 0;
  copy->OnChange = [&](TObject*) { ++changes; };
  copy->Assign(empty.Get());
  // Taking over an empty item drops the three images without raising OnChange, just as Clear does.
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(copy->Count(), 0);
}

/// A 40 x 30 canvas filled grey, and a masked 4 x 4 item whose image is red with a white (transparent) corner.
struct DrawFixture {
  Owned<TBitmap> target = Solid(40, 30, clGray);
  Owned<TZYKImageListItem> item{TZYKImageListItem::CreateSize(4, 4)};
  DrawFixture() {
    item->SetMaskedState(true);
    // White is the mask colour, so the corner at (0, 3) becomes transparent and the other fifteen
    // pixels stay red.
    item->AddMasked(Solid(4, 4, clRed, true).Get(), clWhite);
    // The canvas's own colours must not tint the masked copy.
    target->Canvas().Font().SetColor(clLime);
    // One-bit sources are drawn in the canvas's text and background colours. Lime and blue are
    // expected by no test that uses this fixture, so a leak of either shows up as a wrong pixel.
    target->Canvas().Brush().SetColor(clBlue);
  }
  TColor At(int x, int y) { return target->Canvas().Pixels(x, y); }
};

TEST(ImageListItemDrawing, StylesOfAMaskedItem) {
  {
    DrawFixture f;  // dsNormal over clNone: transparent
    f.item->Draw(f.target->Canvas(), 10, 5, 0);
    EXPECT_EQ(f.At(11, 5), clRed);
    // Image pixel (0, 3) drawn at (10, 5) lands on (10, 8).
    EXPECT_EQ(f.At(10, 8), clGray);  // the transparent corner
    EXPECT_EQ(f.At(9, 5), clGray);
  }
  {
    DrawFixture f;  // dsTransparent ignores BkColor
    f.item->DrawingStyle = dsTransparent;
    f.item->BkColor = clRed;
    f.item->Draw(f.target->Canvas(), 0, 0, 0);
    EXPECT_EQ(f.At(0, 3), clGray);
  }
  {
    DrawFixture f;  // dsNormal over a colour: a block, the corner in that colour, not shifted
    f.item->BkColor = clYellow;
    f.item->Draw(f.target->Canvas(), 30, 20, 0);
    EXPECT_EQ(f.At(30, 23), clYellow);
    EXPECT_EQ(f.At(31, 20), clRed);
  }
  {
    DrawFixture f;  // dsFocus: three of four pixels blended, not those with both coordinates odd
    f.item->DrawingStyle = dsFocus;
    f.item->BkColor = clYellow;
    f.item->BlendColor = clBlack;
    f.item->Draw(f.target->Canvas(), 0, 0, 0);
    int blended = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) blended += f.At(x, y) == clBlack;
    // Of 16 pixels, the four with both coordinates odd stay unblended, which leaves 12. The
    // transparent corner (0, 3) is among the blended ones, so BkColor does not show there.
    EXPECT_EQ(blended, 12);
    EXPECT_EQ(f.At(1, 1), clRed);
    EXPECT_EQ(f.At(3, 3), clRed);
  }
  {
    DrawFixture f;  // dsSelected: a checkerboard from (0, 1) and (1, 0)
    f.item->DrawingStyle = dsSelected;
    f.item->BlendColor = clBlack;
    f.item->Draw(f.target->Canvas(), 0, 0, 0);
    // Pixels whose coordinates have an odd sum take the blend colour, and those with an even sum,
    // such as (1, 1), keep the image.
    EXPECT_EQ(f.At(0, 1), clBlack);
    EXPECT_EQ(f.At(1, 0), clBlack);
    EXPECT_EQ(f.At(1, 1), clRed);
  }
  {
    DrawFixture f;  // itMask draws the mask (a plain copy: in the canvas's text and background colours)
    f.item->ImageType = itMask;
    // Replaces the fixture's lime and blue, since here the canvas colours do decide the result:
    // transparent mask pixels appear in the brush colour, opaque ones in the font colour.
    f.target->Canvas().Font().SetColor(clBlack);
    f.target->Canvas().Brush().SetColor(clWhite);
    f.item->Draw(f.target->Canvas(), 0, 0, 0);
    EXPECT_EQ(f.At(0, 3), clWhite);
    EXPECT_EQ(f.At(1, 1), clBlack);
    // The index check applies to the mask as well: the item has one image, so index 1 raises.
    EXPECT_THROW(f.item->Draw(f.target->Canvas(), 0, 0, 1), EListError);
  }
}

TEST(ImageListItemDrawing, EveryStyleSideBySide) {
  // A red disc on white, masked by its white: focus, selected, normal over yellow, transparent, the mask.
  Owned<TBitmap> disc = testing::Picture(
      16, 16, [](int x, int y) { return (x - 8) * (x - 8) + (y - 8) * (y - 8) < 36 ? clRed : clWhite; });
  Owned<TZYKImageListItem> item(New<TZYKImageListItem>(nullptr));
  item->SetMaskedState(true);
  item->AddMasked(disc.Get(), clWhite);
  item->BkColor = clYellow;
  item->BlendColor = clNavy;
  // Five cells of 20 columns plus a margin of 4 make 104. Each 16 x 16 image starts at x = 4 + i *
  // 20 and y = 4.
  Owned<TBitmap> target = Solid(5 * 20 + 4, 24, clGray);
  const TZYKDrawingStyle styles[] = {dsFocus, dsSelected, dsNormal, dsTransparent, dsTransparent};
  for (int i = 0; i < 5; ++i) {
    item->DrawingStyle = styles[i];
    // The last two cells share dsTransparent, and only the image type tells them apart: the fifth
    // shows the mask.
    item->ImageType = i == 4 ? itMask : itImage;
    item->Draw(target->Canvas(), 4 + i * 20, 4, 0);
  }
  testing::SavePicture(*target, "image_list_styles");
  // Cell 2 starts at x = 44, so this reads image pixel (1, 1). Its squared distance from the
  // centre is 49 + 49 = 98, outside the disc's 36, hence masked.
  EXPECT_EQ(target->Canvas().Pixels(4 + 40 + 1, 5), clYellow);  // normal over a colour: the corner
  EXPECT_EQ(target->Canvas().Pixels(4 + 60 + 1, 5), clGray);    // transparent: the canvas shows
  EXPECT_EQ(target->Canvas().Pixels(4 + 60 + 8, 12), clRed);
}

TEST(ImageListItemDrawing, UnmaskedItemsAndThePainter) {
  DrawFixture f;
  // Replaces the fixture's masked item by an unmasked one with the same picture, so the white
  // corner is now an ordinary pixel.
  f.item = Owned<TZYKImageListItem>(TZYKImageListItem::CreateSize(4, 4));
  f.item->Add(Solid(4, 4, clRed, true).Get(), nullptr);
  f.item->Draw(f.target->Canvas(), 0, 0, 0);
  EXPECT_EQ(f.At(0, 3), clWhite);  // opaque
  // For this unmasked image the transparent colour is read from the bottom-left pixel, here (0,
  // 3).
  EXPECT_EQ(f.item->TransparentColor(0), clWhite);
  EXPECT_EQ(f.item->GetColorAtPoint(TPoint{0, 3}, 0), f.item->TransparentColor(0));

  // The transparent flag leaves out the bottom-left colour; a brush copy flag is dropped.
  DrawFixture g;
  g.item = Owned<TZYKImageListItem>(TZYKImageListItem::CreateSize(4, 4));
  g.item->Add(Solid(4, 4, clRed, true).Get(), nullptr);
  TRect drawn;
  // `drawn` returns the rectangle that was covered, here the full 4 x 4 destination.
  g.item->DrawExt(g.target->Canvas(), TRect{20, 20, 24, 24}, 0x0040 | 0x0080, 0, drawn);
  EXPECT_EQ(drawn, (TRect{20, 20, 24, 24}));
  EXPECT_EQ(g.At(20, 23), clGray);
  EXPECT_EQ(g.At(21, 20), clRed);
  DrawFixture h;
  h.item->DrawExt(h.target->Canvas(), TRect{5, 5, 9, 9}, 0x0080, 0, drawn);
  // The masked item leaves out its corner through the mask: (5, 8) is image pixel (0, 3) drawn at
  // (5, 5).
  EXPECT_EQ(h.At(5, 8), clGray);
  EXPECT_EQ(h.At(6, 5), clRed);
  h.item->ClipDraw(h.target->Canvas(), TRect{30, 0, 34, 4}, 0x0080, 0, clBlack, 0);
  EXPECT_EQ(h.At(31, 0), clRed);
}

TEST(ImageList, TheFaceForwardsWithItsRanges) {
  Owned<TZYKImageList> list(New<TZYKImageList>(nullptr));
  // On an empty list the plain queries answer with neutral values (-1, 0, false, white), while
  // calls that need a real item raise EListError.
  EXPECT_EQ(list->ItemCount(0), -1);
  EXPECT_EQ(list->Dimensions(0, 0), 0);
  EXPECT_FALSE(list->IsValidItem(0, 0));
  EXPECT_EQ(list->Palette(0), 0u);
  EXPECT_EQ(list->TransparentColor(0, 0), MakeColor(0xFFFFFF));
  EXPECT_THROW(list->BmpCanvas(0), EListError);
  EXPECT_THROW(list->Masked(0), EListError);
  Owned<TBitmap> target = Solid(10, 10, clGray);
  EXPECT_THROW(list->Draw(target->Canvas(), 0, 0, 0, 0), EListError);

  TZYKImageListItem* item = list->Items(list->Add(nullptr));
  // The size is set before the first Add, because images are cut to the slot size in force when
  // they are added.
  item->SetWidth(24);
  item->SetHeight(20);
  item->Add(Solid(24, 20, clRed).Get(), nullptr);
  item->Add(Solid(24, 20, clBlue).Get(), nullptr);
  EXPECT_EQ(list->Dimensions(0, 0), 24);
  EXPECT_EQ(list->Dimensions(0, 1), 20);
  // Selector 0 asks for the width and 1 for the height. Another selector gives 0 instead of
  // raising.
  EXPECT_EQ(list->Dimensions(0, 2), 0);
  EXPECT_FALSE(list->IsValidItem(0, -1));
  EXPECT_TRUE(list->IsValidItem(0, 1));
  // A negative item index raises, while an item index past the end (see the empty list above) or a
  // bad image index just gives false.
  EXPECT_THROW(list->IsValidItem(-1, 0), EListError);
  EXPECT_EQ(list->GetColorAtPoint(TPoint{2, 3}, 0, 1), clBlue);
  EXPECT_EQ(list->ItemRect(0, 1), (TRect{24, 0, 48, 20}));
  EXPECT_THROW(list->ItemRect(0, 2), EListError);
  // The 24 x 20 image exceeds the 10 x 10 target, and the canvas cuts off the rest.
  list->Draw(target->Canvas(), 0, 0, 0, 1);
  EXPECT_EQ(target->Canvas().Pixels(5, 5), clBlue);
}

TEST(ImageList, AssignListFilesAndFormFiles) {
  for (bool compressed : {false, true}) {
    Owned<TZYKImageList> list(New<TZYKImageList>(nullptr));
    // The order must match the enumerator values 0 to 3, because the checks below cast the item
    // index back to a format.
    for (TZYKSavePixelFormat format : {spfDefault, spfMono, spf4bit, spf8bit}) {  // item i at depth i
      TZYKImageListItem* item = list->Items(list->Add(nullptr));
      item->SetCompressed(compressed);
      item->SetMaskedState(format == spf4bit);
      item->SetPixelFormat(format);
      item->Add(Solid(16, 16, clRed, true).Get(), nullptr);
    }
    // A non-zero index in the source lets the check below show that Assign leaves the copy's index
    // at 0.
    list->SetIndex(2);
    int changes = 0;
    Owned<TZYKImageList> copy(New<TZYKImageList>(nullptr));
    // Only notifications sent by the list itself are counted. Those from its items arrive with
    // another sender.
    copy->OnChange = [&](TObject* sender) { changes += sender == copy.Get(); };  // items tell of their own
    copy->Assign(list.Get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(copy->ListIndex(), 0);
    EXPECT_EQ(copy->Count(), 4);

    const std::string name = Home() + "/three.iml";
    list->SaveToFile(name);
    Owned<TZYKImageList> fromFile(New<TZYKImageList>(nullptr));
    fromFile->LoadFromFile(name);
    Owned<TMemoryStream> form(New<TMemoryStream>());
    WriteComponentToStream(*form, list.Get());
    form->SetPosition(0);
    Owned<TZYKImageList> fromForm(New<TZYKImageList>(nullptr));
    ReadComponentFromStream(*form, fromForm.Get());
    for (TZYKImageList* back : {fromFile.Get(), fromForm.Get()}) {
      // A fatal check, since the lines below index four items and would raise on a shorter list.
      ASSERT_EQ(back->Count(), 4);
      EXPECT_TRUE(back->Items(2)->Masked());
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back->Items(i)->PixelFormat(), static_cast<TZYKSavePixelFormat>(i));
        EXPECT_EQ(back->Items(i)->Compressed(), compressed);
        EXPECT_EQ(back->GetColorAtPoint(TPoint{0, 15}, i, 0), clWhite) << i;
        // One bit per pixel cannot hold red beside white, so the mono item is checked by its white
        // corner alone.
        if (i != spfMono) {
          EXPECT_EQ(back->GetColorAtPoint(TPoint{5, 5}, i, 0), clRed) << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zyk
