/*
 * Takes bitmap lists through storage, queries, drawing and loading on demand. Paint makes one
 * small known picture, EveryDepth builds a list that holds it in each pixel format, and
 * ExpectEveryDepth checks such a list after a round trip through a file, a form stream or Assign.
 * The on-demand tests depend on order: name, identifier and source are set first, and the picture
 * is loaded when Bitmap is asked for. Files are written below Home().
 */
#include <zyk/foundation/containers/bitmap_list.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/rtl/resources/resources.h>
#include <zyk/platform/rtl/streams/filer.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/canvas.h>
#include "printers.h"
#include "stream_fixture.h"

namespace zyk {
namespace {

/// A 4 x 2 picture of black and white (so every depth keeps it exactly) with one red pixel.
void Paint(TBitmap& bitmap, bool withRed) {
  bitmap.SetSize(4, 2);
  // An even x + y gives white and an odd one black. Pixel (3, 1) has the sum 4 and would be white,
  // so a red there proves that colour survived.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) bitmap.Canvas().SetPixels(x, y, (x + y) % 2 ? clBlack : clWhite);
  if (withRed) bitmap.Canvas().SetPixels(3, 1, clRed);
}

// Returns five items: one for each format with the identifiers 10 to 13, then an empty one.
// ExpectEveryDepth relies on this order, since it takes the position as the format's value.
Owned<TZYKBitmapList> EveryDepth(bool compressed) {
  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  for (TZYKSavePixelFormat format : {spfDefault, spfMono, spf4bit, spf8bit}) {
    TZYKBitmapListItem* item = list->Items(list->Add(nullptr));
    item->SetPixelFormat(format);
    item->SetCompressed(compressed);
    item->SetIdent(static_cast<uint16_t>(10 + format));
    // One bit per pixel cannot keep red, so the mono picture goes without it and the check skips
    // it there.
    Paint(*item->Bitmap(), format != spfMono);
  }
  list->Add(nullptr);  // an empty one among them
  return list;
}

void ExpectEveryDepth(TZYKBitmapList& list, bool compressed) {
  // A fatal assertion leaves this function at once, so a short list is not indexed past its end
  // below. Such assertions need a function that returns void.
  ASSERT_EQ(list.Count(), 5);
  for (int i = 0; i < 4; ++i) {
    TZYKBitmapListItem* item = list.Items(i);
    EXPECT_EQ(item->PixelFormat(), static_cast<TZYKSavePixelFormat>(i));
    EXPECT_EQ(item->Compressed(), compressed);
    EXPECT_EQ(item->Ident(), 10 + i);
    ASSERT_EQ(item->Bitmap()->Width(), 4) << i;
    EXPECT_EQ(item->Bitmap()->Canvas().Pixels(0, 0), clWhite) << i;
    EXPECT_EQ(item->Bitmap()->Canvas().Pixels(1, 0), clBlack) << i;
    if (i != spfMono) {
      EXPECT_EQ(item->Bitmap()->Canvas().Pixels(3, 1), clRed) << i;
    }
  }
  EXPECT_TRUE(list.Items(4)->GetEmpty());
}

TEST(BitmapList, EveryDepthThroughListFilesAndFormFiles) {
  for (bool compressed : {false, true}) {
    const std::string name = Home() + "/depths.bml";
    EveryDepth(compressed)->SaveToFile(name);
    Owned<TZYKBitmapList> fromFile(New<TZYKBitmapList>(nullptr));
    fromFile->LoadFromFile(name);
    ExpectEveryDepth(*fromFile, compressed);

    Owned<TMemoryStream> form(New<TMemoryStream>());
    // The temporary list lives until the end of this statement, so the raw pointer stays valid for
    // the whole write.
    WriteComponentToStream(*form, EveryDepth(compressed).Get());
    // Writing leaves the position at the end, so the stream is rewound before it is read.
    form->SetPosition(0);
    Owned<TZYKBitmapList> fromForm(New<TZYKBitmapList>(nullptr));
    ReadComponentFromStream(*form, fromForm.Get());
    ExpectEveryDepth(*fromForm, compressed);

    Owned<TBitmap> single(New<TBitmap>());
    // Fetches a single picture by its position in the file. Position 3 is the 8-bit item, which
    // carries the red pixel.
    EXPECT_TRUE(ZYKBMLGetItem(name, 3, single.Get()));
    EXPECT_EQ(single->Canvas().Pixels(3, 1), clRed);
  }
}

TEST(BitmapListItem, FlagsAndAnEmptyItemReadIntoAUsedOne) {
  Owned<TZYKBitmapListItem> item(New<TZYKBitmapListItem>(nullptr));
  item->SetPixelFormat(spf8bit);
  item->SetCompressed(true);
  Owned<TMemoryStream> s(New<TMemoryStream>());
  item->WriteData(*s);
  // An item without a picture is its flag byte alone: 0x01 for compressed plus 0x40 for the 8-bit
  // format.
  EXPECT_EQ(BytesOf(*s), Bytes{0x41});

  Owned<TZYKBitmapListItem> used(New<TZYKBitmapListItem>(nullptr));
  Paint(*used->Bitmap(), true);
  used->ReadData(*StreamOf({0x41}));
  EXPECT_EQ(used->PixelFormat(), spf8bit);
  EXPECT_TRUE(used->Compressed());
  EXPECT_TRUE(used->GetEmpty());  // no stale picture
  // 0x50 sets two format bits, 0x10 and 0x40. The lower one is tested first, so the result is mono
  // and not 8-bit.
  used->ReadData(*StreamOf({0x50}));
  EXPECT_EQ(used->PixelFormat(), spfMono);  // the first bit wins
}

TEST(BitmapList, TheQueriesAndTheirRanges) {
  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  list->Add(nullptr);
  Paint(*list->Items(list->Add(nullptr))->Bitmap(), true);
  // An empty item and a position past the end both count 0, and only the item with a picture
  // counts 1.
  EXPECT_EQ(list->ItemCount(0), 0);
  EXPECT_EQ(list->ItemCount(1), 1);
  EXPECT_EQ(list->ItemCount(2), 0);
  EXPECT_FALSE(list->Masked(7));
  EXPECT_EQ(list->Dimensions(1, 0), 4);
  EXPECT_EQ(list->Dimensions(1, 1), 2);
  EXPECT_EQ(list->Dimensions(1, 2), 0);
  // Past the end, these queries answer with a neutral value, 0 or white. A negative position
  // raises, and so does ItemRect for any position the list lacks.
  EXPECT_EQ(list->Dimensions(5, 0), 0);
  EXPECT_EQ(list->TransparentColor(5, 0), MakeColor(0xFFFFFF));
  EXPECT_EQ(list->GetColorAtPoint(TPoint{3, 1}, 1, 0), clRed);
  EXPECT_EQ(list->ItemRect(1, 0), (TRect{0, 0, 4, 2}));
  EXPECT_THROW(list->Dimensions(-1, 0), EListError);
  EXPECT_THROW(list->ItemRect(2, 0), EListError);
  Owned<TBitmap> copy(New<TBitmap>());
  list->GetBitmapItem(1, 0, copy.Get());
  EXPECT_EQ(copy->Canvas().Pixels(3, 1), clRed);

  // With two items the positions are 0 and 1, so 2 is refused, while -1 is accepted and kept.
  EXPECT_THROW(list->SetIndex(2), EInvalidGraphicOperation);
  list->SetIndex(-1);
  EXPECT_EQ(list->ListIndex(), -1);
  list->SetIndex(1);
  EXPECT_EQ(list->Bitmap()->Width(), 4);
}

TEST(BitmapList, DrawingGoesThroughThePainter) {
  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  Paint(*list->Items(list->Add(nullptr))->Bitmap(), true);  // bottom-left pixel black: the transparent colour
  Owned<TBitmap> target(New<TBitmap>());
  target->SetSize(20, 10);
  // The grey ground occurs nowhere in the picture, so a pixel that was left out can be told from
  // one drawn in black or white.
  target->Canvas().Brush().SetColor(clGray);
  target->Canvas().FillRect(TRect{0, 0, 20, 10});
  list->Draw(target->Canvas(), 2, 3, 0, 0);
  EXPECT_EQ(target->Canvas().Pixels(2, 3), clWhite);
  // The origin (2, 3) plus the red pixel's (3, 1) gives (5, 4).
  EXPECT_EQ(target->Canvas().Pixels(5, 4), clRed);
  TRect drawn;
  list->DrawExt(target->Canvas(), TRect{10, 0, 14, 2}, 0x0040, 0, 0, drawn);  // black left out
  EXPECT_EQ(drawn, (TRect{10, 0, 14, 2}));
  EXPECT_EQ(target->Canvas().Pixels(10, 0), clWhite);
  // This is the picture's black pixel (1, 0), left out by the call above, so the grey ground still
  // shows.
  EXPECT_EQ(target->Canvas().Pixels(11, 0), clGray);
  list->ClipDraw(target->Canvas(), TRect{15, 5, 19, 7}, 0, 0, clBlack, 0, 0);
  EXPECT_EQ(target->Canvas().Pixels(18, 6), clRed);
  EXPECT_THROW(list->Draw(target->Canvas(), 0, 0, 1, 0), EListError);
}

TEST(BitmapList, OnDemandSources) {
  // One bitmap file per item: folder, three characters of the name, the number.
  const std::string folder = Home() + "/art";
  std::filesystem::create_directories(folder);
  Owned<TBitmap> picture(New<TBitmap>());
  Paint(*picture, true);
  // Two files for two prefixes: "button" is cut to "but" and finds but12.bmp, while "bu" is used
  // whole and finds bu12.bmp.
  picture->SaveToFile(folder + "/bu12.bmp");
  picture->SaveToFile(folder + "/but12.bmp");

  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  list->SetPrefix(ppFixed);
  list->SetFileName(folder + "/button");
  TZYKBitmapListItem* item = list->Items(list->Add(nullptr));
  item->SetIdent(12);
  Owned<TMemoryStream> s(New<TMemoryStream>());
  list->SetSource(sdPath);
  item->WriteData(*s);  // never asked for: written empty
  // Only the flag 0x04 and the identifier 12 in four bytes. Writing does not trigger the load,
  // which comes with the Bitmap call below.
  EXPECT_EQ(BytesOf(*s), (Bytes{0x04, 12, 0, 0, 0}));
  EXPECT_EQ(item->Bitmap()->Canvas().Pixels(3, 1), clRed);

  list->SetFileName(folder + "/bu");  // a name part shorter than three characters
  // Changing the source and changing it back leaves the item empty, so the next Bitmap call loads
  // under the new name.
  list->SetSource(sdFile);
  list->SetSource(sdPath);
  EXPECT_TRUE(item->GetEmpty());
  EXPECT_EQ(item->Bitmap()->Width(), 4);

  // A list file read by identifier, not by position.
  Owned<TZYKBitmapList> stored(New<TZYKBitmapList>(nullptr));
  // Thirteen items give the positions 0 to 12, and only the last has a picture. The item that asks
  // sits at position 0 of its own list, so red can only come through identifier 12.
  for (int i = 0; i < 13; ++i) stored->Add(nullptr);
  Paint(*stored->Items(12)->Bitmap(), true);
  stored->SaveToFile(folder + "/stored.bml");
  list->SetFileName(folder + "/stored.bml");
  list->SetSource(sdFile);
  EXPECT_EQ(item->Bitmap()->Canvas().Pixels(3, 1), clRed);

  // A missing file raises and leaves the bitmap empty for the next try.
  list->SetFileName(folder + "/missing.bml");
  // The prefix rule makes this mis12.bmp, which the test never wrote.
  list->SetSource(sdPath);
  EXPECT_THROW(item->Bitmap(), Exception);
  EXPECT_TRUE(item->GetEmpty());

  // At design time nothing is loaded.
  list->SetSource(sdAppResource);
  // No resource with this identifier is registered here, yet Bitmap does not raise, because a
  // designing item makes no attempt to load.
  item->SetDesigning(true);
  EXPECT_TRUE(item->Bitmap()->Empty());
}

TEST(BitmapList, ResourcesOfTheProgram) {
  Owned<TBitmap> picture(New<TBitmap>());
  Paint(*picture, true);
  Owned<TMemoryStream> image(New<TMemoryStream>());
  picture->SaveToStream(*image);
  const ResourceEntry entry{ResourceId(RT_BITMAP), ResourceId(uint16_t{77}), image->Bytes()};
  RegisterResources(std::span(&entry, 1));
  Owned<TZYKBitmapList> list(New<TZYKBitmapList>(nullptr));
  list->SetSource(sdAppResource);
  TZYKBitmapListItem* item = list->Items(list->Add(nullptr));
  item->SetIdent(77);
  EXPECT_EQ(item->Bitmap()->Canvas().Pixels(3, 1), clRed);
  item->SetIdent(78);
  // Drops picture 77, so the next Bitmap call has to look up 78, which is not registered, and
  // raises.
  item->FreeData();
  EXPECT_THROW(item->Bitmap(), EResNotFound);
  // Takes the entry out again so that tests run later in the same process do not find resource 77.
  UnregisterResources(std::span(&entry, 1));

  // The library hook loads nothing and answers whether the library loads.
  Owned<TBitmap> untouched(New<TBitmap>());
  EXPECT_FALSE(ZYKBmpLoadFromFile(Home() + "/no-such-library.so", 1, untouched.Get()));
  // Needs a system whose loader finds the GNU C library under this name.
  EXPECT_TRUE(ZYKBmpLoadFromFile("libc.so.6", 1, untouched.Get()));
  EXPECT_TRUE(untouched->Empty());
}

TEST(BitmapList, AssignCarriesTheDefaults) {
  Owned<TZYKBitmapList> list = EveryDepth(true);
  // The default is a property of the list and leaves existing items alone: the copy still shows
  // each item's own format.
  list->SetDefaultPixelFormat(spf4bit);
  Owned<TZYKBitmapList> copy(New<TZYKBitmapList>(nullptr));
  copy->Assign(list.Get());
  EXPECT_EQ(copy->DefaultPixelFormat(), spf4bit);
  ExpectEveryDepth(*copy, true);
  // Clearing the target before copying would destroy the source here, so all five items must still
  // be there afterwards.
  copy->Assign(copy.Get());
  ExpectEveryDepth(*copy, true);
}

}  // namespace
}  // namespace zyk
