// The image list box: the image of each item beside its text, by its place or by the number in the item, items
// only of images, heights that follow the images, transparency over a back bitmap, and damaged item texts.
#include "solid_square.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/controls/panels/parent_panel.h>
#include <zyk/extended/images/image_list_box.h>
#include <zyk/foundation/containers/bitmap_list.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {
namespace {

// Each test starts with a shown form that owns an image list and a list box linked to it. List
// item 0 holds a red, a lime and a blue image, and the box has no items yet. A test changes
// options or items, pumps the messages so that the box paints, and then reads screen pixels
// through Glyph or asks the box for its numbers and texts.
class ImageListBox : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterClass(TForm::StaticClass());
    RegisterClass(TZYKImageListBox::StaticClass());
    RegisterClass(TZYKImageList::StaticClass());
    form = New<TForm>(Application);
    form->SetName("ImageForm");
    form->SetBounds(30, 30, 360, 260);
    // Yellow is none of the image colours, so form showing through the box cannot pass for an
    // image.
    form->SetColor(clYellow);
    images = New<TZYKImageList>(form);
    // The name is what a stored link refers to: the test of the freed list looks for "ImageList =
    // Images" in the form's text.
    images->SetName("Images");
    images->Add(nullptr);
    for (TColor c : kColors) images->Items(0)->Add(Square(16, c).Get(), nullptr);
    box = New<TZYKImageListBox>(form);
    box->SetName("Box");
    box->SetParent(form);
    box->SetBounds(10, 10, 200, 150);
    box->SetImageList(images);
    ui.Show(form);
    form->SetFocus();  // the form keeps the focus itself, away from its first control
    ui.Pump();
  }
  void TearDown() override {
    if (form) form->Free();
  }
  void Picture(const std::string& name) {
    // Without the environment variable no picture is written and the tests touch no files.
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// The colour in the middle of the image place of row `row` (glyph at the top left of the text area).
  TColor Glyph(int row) {
    // ItemRect gives the row's place in the box, so the row must be in view. With the image
    // starting 2 pixels in, the point 8 pixels from the left is column 6 of a 16 pixel image.
    const TRect r = box->ItemRect(row);
    return ui.Pixel(box, TPoint{r.Left + 2 + 6, r.Top + 6});
  }
  // clWindow names a system colour and holds no RGB value, so it must be resolved before it can
  // equal a pixel.
  static TColor Window() { return static_cast<TColor>(ColorToRGB(clWindow)); }
  // The order fixes the image numbers: 0 is red, 1 lime, 2 blue.
  static constexpr TColor kColors[] = {clRed, clLime, clBlue};
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* images = nullptr;
  TZYKImageListBox* box = nullptr;
};

TEST_F(ImageListBox, ByDefaultItemNShowsImageNAndItemsBeyondTheImagesShowNone) {
  EXPECT_EQ(box->Options(), (TZYKImageBoxOptions{lboImageListOrder, lboCheckImageNr}));
  EXPECT_EQ(box->Style(), lbOwnerDrawFixed);
  // The numbers contradict the places on purpose: "zero|2" must show red, image 0, and not blue.
  // The fourth item has no fourth image, hence -1 and plain background.
  for (const char* item : {"zero|2", "one|0", "two", "three"}) box->Items().Add(item);
  ui.Pump();
  EXPECT_EQ(Glyph(0), clRed);
  EXPECT_EQ(Glyph(1), clLime);
  EXPECT_EQ(Glyph(2), clBlue);
  EXPECT_EQ(Glyph(3), Window());
  EXPECT_EQ(box->GetImageIndex(3), -1);
  Picture("image_list_box_order");
}

TEST_F(ImageListBox, TheImagePartChoosesTheImageWhenTheOrderOptionIsOff) {
  box->SetOptions(TZYKImageBoxOptions{lboCheckImageNr});
  // The default counts only for an item without a bar: "plain" gives 1, while "empty|" gives -1.
  box->SetDefaultItem(1);
  // The first bar ends the text, and all that follows must be one number: "a|1|2" leaves "1|2",
  // which is none, so the index is -1 and the text "a". A readable number comes back as it is,
  // even -4 or 99, and is held against the list only when drawing. 99999999999 does not fit an int
  // and gives -1.
  const struct {
    const char* item;
    int image;
    const char* text;
  } cases[] = {
      {"two|2", 2, "two"},    {"plain", 1, "plain"}, {"empty|", -1, "empty"},
      {"word|x", -1, "word"}, {"neg|-4", -4, "neg"}, {"far|99", 99, "far"},
      {"|0", 0, ""},          {"a|1|2", -1, "a"},    {"big|99999999999", -1, "big"},
  };
  for (const auto& c : cases) box->Items().Add(c.item);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    SCOPED_TRACE(cases[i].item);
    EXPECT_EQ(box->GetImageIndex(i), cases[i].image);
    EXPECT_EQ(box->GetStringValue(i), cases[i].text);
  }
  // Places outside the items answer with -1 or an empty text and raise nothing.
  EXPECT_EQ(box->GetImageIndex(-1), -1);
  EXPECT_EQ(box->GetImageIndex(50), -1);
  EXPECT_EQ(box->GetStringValue(50), "");
  ui.Pump();
  EXPECT_EQ(Glyph(0), clBlue);
  EXPECT_EQ(Glyph(1), clLime);  // the default image
  // A number the list does not hold draws no image.
  EXPECT_EQ(Glyph(4), Window());
  EXPECT_EQ(Glyph(5), Window());
}

TEST_F(ImageListBox, WithoutTheNumberCheckTheWholeItemIsTheText) {
  box->Items().Add("ab|2");
  ui.Pump();
  const TRect r = box->ItemRect(0);
  // Finds the rightmost column of row 0 that is neither background nor red. Red is left out
  // because image 0, drawn in this row, is red and would otherwise count as text.
  auto inkRight = [&] {
    int right = 0;
    for (int x = 0; x < r.Right; ++x)
      for (int y = r.Top; y < r.Bottom; ++y)
        if (const TColor c = ui.Pixel(box, TPoint{x, y}); c != Window() && c != clRed) right = x;
    return right;
  };
  const int shortText = inkRight();
  // The order option stays on, so the image is the same in both measurements and only the text can
  // move the right edge.
  box->SetOptions(TZYKImageBoxOptions{lboImageListOrder});
  ui.Pump();
  EXPECT_GT(inkRight(), shortText + 4);  // "|2" drawn after "ab"
}

TEST_F(ImageListBox, SetImageIndexRewritesTheItem) {
  box->Items().Add("name|0");
  box->Items().Add("plain");
  // Item 0 has its number replaced, item 1 gains a bar and a number. The 7 is accepted although
  // the list has three images.
  box->SetImageIndex(0, 2);
  box->SetImageIndex(1, 7);
  // There is no item 2 and no item -1: both calls must leave the items alone, neither adding one
  // nor raising.
  box->SetImageIndex(2, 1);
  box->SetImageIndex(-1, 1);
  EXPECT_EQ(box->Items()[0], "name|2");
  EXPECT_EQ(box->Items()[1], "plain|7");
  EXPECT_EQ(box->Items().Count(), 2);
}

TEST_F(ImageListBox, AMissingOrEmptyListItemShowsNoImagesAtAll) {
  box->Items().Add("x");
  // The list has only item 0, so number 3 is kept but finds nothing.
  box->SetListIndex(3);
  EXPECT_TRUE(box->IMLEmpty());
  EXPECT_EQ(box->GetImageIndex(0), -1);
  // A negative number is ignored, and the earlier 3 stays.
  box->SetListIndex(-1);
  EXPECT_EQ(box->ListIndex(), 3);
  // A bitmap list whose bitmap number ListIndex is empty.
  auto* bitmaps = New<TZYKBitmapList>(form);
  bitmaps->Add(New<TZYKBitmapListItem>(nullptr));
  bitmaps->Items(0)->SetBitmap(Square(16, clRed).Get());
  // This second item gets no bitmap: it exists, yet counts as empty just like a missing one.
  bitmaps->Add(New<TZYKBitmapListItem>(nullptr));
  box->SetImageList(bitmaps);
  box->SetListIndex(1);
  EXPECT_TRUE(box->IMLEmpty());
  box->SetListIndex(0);
  EXPECT_FALSE(box->IMLEmpty());
  EXPECT_EQ(box->GetImageIndex(0), 0);
  ui.Pump();
  EXPECT_EQ(Glyph(0), clRed);
}

TEST_F(ImageListBox, ImagesOnlyGivesOneUnstoredItemPerImageAndFollowsTheList) {
  box->Items().Add("gone");
  // Switching on discards the box's own items: "gone" makes way for three items with empty text,
  // one for each image.
  box->SetImagesOnly(true);
  ASSERT_EQ(box->Items().Count(), 3);
  EXPECT_EQ(box->Items()[0], "");
  ui.Pump();
  EXPECT_EQ(Glyph(2), clBlue);
  EXPECT_EQ(ComponentToText(form).find("Items.Strings"), std::string::npos);
  images->Items(0)->Add(Square(16, clFuchsia).Get(), nullptr);
  images->Items(0)->Add(Square(16, clAqua).Get(), nullptr);
  images->Add(nullptr);  // a change of the list as a whole
  // Three images plus the two just added make 5. The list item added last does not count, since
  // the box still shows list item 0.
  EXPECT_EQ(box->Items().Count(), 5);
  // Switching off leaves the box empty; "gone" does not come back.
  box->SetImagesOnly(false);
  EXPECT_EQ(box->Items().Count(), 0);
}

TEST_F(ImageListBox, CalculatedHeightsFollowTheImageAndTheWrappedText) {
  auto* big = New<TZYKImageList>(form);
  big->Add(nullptr);
  big->Items(0)->SetWidth(32);
  big->Items(0)->SetHeight(32);
  big->Items(0)->Add(Square(32, clRed).Get(), nullptr);
  box->SetImageList(big);
  box->SetItemHeight(16);
  // With the order option off, only "big|0" has an image, so the rows differ in what sets their
  // height.
  box->SetOptions(TZYKImageBoxOptions{lboCheckImageNr, lboCalcHeight});
  EXPECT_EQ(box->Style(), lbOwnerDrawVariable);
  box->Items().Add("big|0");
  box->Items().Add("none");
  box->Items().Add(std::string(60, 'w') + " " + std::string(60, 'w') + " end");
  ui.Pump();
  // The 32 pixel image plus 2 makes 34. The other rows keep the item height of 16, even the long
  // text, as it is not wrapped yet.
  EXPECT_EQ(box->ItemRect(0).Height(), 34);
  EXPECT_EQ(box->ItemRect(1).Height(), 16);
  EXPECT_EQ(box->ItemRect(2).Height(), 16);
  box->SetMultiline(true);
  // Windows asks for the height of a variable item when it is added. Making the window again adds
  // the items anew, so they are measured with wrapping on.
  box->RecreateWnd();
  ui.Pump();
  EXPECT_GT(box->ItemRect(2).Height(), 30);
}

TEST_F(ImageListBox, ATransparentBoxShowsTheBackBitmapAndPaintsOpaqueWithoutOne) {
  auto* panel = New<TZYKBackPanel>(form);
  panel->SetParent(form);
  panel->SetBounds(215, 10, 130, 150);
  auto* tile = New<TZYKImageList>(form);
  tile->Add(nullptr);
  tile->Items(0)->Add(Square(16, clTeal).Get(), nullptr);
  panel->SetImageList(tile);
  box->SetParent(panel);
  box->SetBounds(5, 5, 100, 100);
  box->SetTransparent(true);
  ui.Pump();
  // Empty: the back bitmap over the whole client area.
  EXPECT_EQ(ui.Pixel(box, TPoint{50, 50}), clTeal);
  EXPECT_EQ(ui.Pixel(box, TPoint{3, 90}), clTeal);
  box->Items().Add("one");
  box->Items().Add("two");
  box->SetItemIndex(0);
  ui.Pump();
  // x = 90 lies near the right edge of the 100 pixel box, clear of the short texts, so the pixel
  // shows what is behind them: the highlight for the selected row, the back bitmap for the other.
  EXPECT_EQ(ui.Pixel(box, TPoint{90, box->ItemRect(0).Top + 3}), static_cast<TColor>(ColorToRGB(clHighlight)));
  EXPECT_EQ(ui.Pixel(box, TPoint{90, box->ItemRect(1).Top + 3}), clTeal);
  EXPECT_EQ(ui.Pixel(box, TPoint{90, 90}), clTeal);
  Picture("image_list_box_transparent");
  // Over a parent that offers nothing it paints its colour.
  box->SetParent(form);
  // The box is still set to transparent here; white appears because the form has no back bitmap to
  // offer.
  box->SetColor(clWhite);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(box, TPoint{90, 90}), clWhite);
}

TEST_F(ImageListBox, AFreedListLeavesTheTextAndTheLinkStoredByName) {
  box->Items().Add("text");
  // The text is taken while the list is alive, for only then is there a name to store.
  const std::string text = ComponentToText(form);
  EXPECT_NE(text.find("ImageList = Images"), std::string::npos);
  images->Free();
  // Cleared so that the fixture holds no pointer to the freed list. The box has to drop its own
  // link, which the next line checks.
  images = nullptr;
  EXPECT_EQ(box->ImageList(), nullptr);
  EXPECT_EQ(box->GetImageIndex(0), -1);
  ui.Pump();
  EXPECT_EQ(Glyph(0), Window());
}

TEST_F(ImageListBox, MalformedItemTextsDrawAndMeasureWithoutHarm) {
  box->SetOptions(TZYKImageBoxOptions{lboCalcHeight});
  box->SetMultiline(true);
  // The explicit length 5 keeps the zero byte inside "a\0b|1". Its index of 1 further down shows
  // that the text is read past that byte to the bar. "|+2" is read as 2, while a lone minus sign
  // or 400 nines give -1.
  for (const std::string& item :
       {std::string(5000, '|'), std::string("|") + std::string(400, '9'), std::string("\xff\xfe|\xc3"),
        std::string("a\0b|1", 5), std::string(20000, 'x'), std::string("|+2"), std::string("|-"), std::string()})
    box->Items().Add(item);
  // Measuring and drawing of all these items happen by this point; getting through it is the main
  // check.
  ui.Pump();
  EXPECT_EQ(box->GetImageIndex(1), -1);
  EXPECT_EQ(box->GetImageIndex(3), 1);
  EXPECT_EQ(box->GetImageIndex(5), 2);
  EXPECT_EQ(box->GetImageIndex(6), -1);
}

}  // namespace
}  // namespace zyk
