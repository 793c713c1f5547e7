// The button bar's model and picture: what sections and items copy and report, the row heights, where headers
// and items are laid out, the slide, what the hot item looks like, and the scroll buttons.
#include "button_bar_support.h"

#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/containers/image_list_item.h>
#include <zyk/foundation/lists/collection.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/rtl/exceptions.h>

namespace zyk {
namespace {

// Checks the button bar's model and its picture on a bar of 100 by 200 pixels without a bevel, so
// expected rectangles can be written as plain numbers. Positions are worked out while painting;
// that is why tests change a property, call Repaint, let the loop turn with Pump and only then
// read rectangles or pixels. Sections and items are filled in through the shared fixture. The
// small editor class here stands in for an open collection editor and counts how often it is told
// to rebuild.
class CountingEditor : public IZYKCollectionEditor {
 public:
  void Close() override {}
  void BuildList() override { ++builds; }
  // Adds up over the whole test and isn't reset, so each expected value is a running total.
  int builds = 0;
};

using ButtonBar = ButtonBarTest;

TEST_F(ButtonBar, ItemsReportTheirChangesToAnOpenEditorAndNotToTheBar) {
  Fill(1, 1);
  CountingEditor editor;
  Section(0).Items().SetEditorForm(&editor);
  Item(0, 0).SetCaption(Item(0, 0).Caption());  // the same text still reports
  EXPECT_EQ(editor.builds, 1);
  Item(0, 0).SetImageIndex(0);  // the same index does not
  EXPECT_EQ(editor.builds, 1);
  // A new index and a resized glyph count once each, which takes the total from 1 to 3.
  Item(0, 0).SetImageIndex(3);
  Item(0, 0).LargeGlyph().SetSize(4, 4);
  EXPECT_EQ(editor.builds, 3);
  // The editor is a local, while the items live until TearDown. Without this line the collection
  // would keep a pointer to an object that is gone.
  Section(0).Items().SetEditorForm(nullptr);
}

TEST_F(ButtonBar, CopiesKeepTagsHintSwitchesAndPictureTransparency) {
  Fill(1, 2);
  TZYKButtonBarSection& source = Section(0);
  source.SetShowHint(true);
  source.SetTransparentGlyphs(false);
  source.SetUseSmallImages(true);
  Item(0, 1).SetTag(77);
  int clicks = 0;
  Item(0, 1).OnClick = [&](TObject*) { ++clicks; };
  // The copy goes into the same bar as its source, so both exist side by side and the source keeps
  // its own items.
  TZYKButtonBarSection* copy = bar->Sections().Add();
  copy->Assign(&source);
  EXPECT_TRUE(copy->ShowHint());
  EXPECT_FALSE(copy->TransparentGlyphs());
  EXPECT_TRUE(copy->UseSmallImages());
  ASSERT_EQ(copy->Items().Count(), 2);
  EXPECT_EQ(copy->Items()[1]->Tag(), 77);
  // Calls the copied handler directly. The handler ignores its sender, so null will do, and the
  // count shows that the copy runs the same function.
  copy->Items()[1]->OnClick(nullptr);
  EXPECT_EQ(clicks, 1);
  // The display name is the caption; with an empty caption it falls back to the class name.
  EXPECT_EQ(copy->DisplayName(), "S0");
  copy->SetCaption("");
  EXPECT_EQ(copy->DisplayName(), "TZYKButtonBarSection");
  // A bar is no section, and assigning an unrelated class raises instead of copying nothing.
  EXPECT_THROW(copy->Assign(bar), EConvertError);
}

TEST_F(ButtonBar, SectionsFollowTheBarsFontUntilTheirOwnIsSet) {
  Fill(2, 0);
  bar->Font().SetSize(14);
  EXPECT_EQ(Section(0).Font().Size(), 14);
  // Changing the section's font is enough to cut the tie to the bar: ParentFont turns false
  // without being set. The bar's next size, 16, then reaches section 0 only.
  Section(1).Font().SetSize(9);  // a font of its own
  EXPECT_FALSE(Section(1).ParentFont());
  bar->Font().SetSize(16);
  EXPECT_EQ(Section(0).Font().Size(), 16);
  EXPECT_EQ(Section(1).Font().Size(), 9);
  // Turning ParentFont back on takes over the bar's current font at once, so the section's own
  // size 9 is dropped.
  Section(1).SetParentFont(true);
  EXPECT_EQ(Section(1).Font().Size(), 16);
  EXPECT_TRUE(Section(1).ParentFont());
}

TEST_F(ButtonBar, RowHeightsAreFixedOrMeasuredFromPictureAndText) {
  auto* list = New<TZYKImageList>(form);
  // Each call appends one list entry made from a strip of two square pictures side by side. The
  // order of the calls matters: entry 0 holds 16 pixel pictures and entry 1 holds 32 pixel ones,
  // and ListIndex chooses between them.
  auto add = [&](int size) {
    Owned<TBitmap> strip = MakeOwned<TBitmap>();
    strip->SetSize(size * 2, size);
    Cast<TZYKImageListItem>(list->Items(list->Add(nullptr)))->ConvertBmpToIML(strip.Get(), 2, false);
  };
  add(16);
  add(32);
  bar->SetSmallImageList(list);
  bar->SetLargeImageList(list);
  Fill(2, 1);
  Section(0).SetUseSmallImages(true);
  Section(1).SetListIndex(1);
  // Measured here because the height depends on the fonts at hand; the expected values are built
  // from it instead of being fixed numbers.
  const int text = ZYKGet3DTextHeight(Section(0).Font3D(), Section(0).Font());
  // Until told otherwise, rows have fixed heights, 20 for small and 60 for large pictures,
  // whatever the picture size.
  EXPECT_EQ(Section(0).GetItemHeight(), 20);
  EXPECT_EQ(Section(1).GetItemHeight(), 60);
  // A height of -1 switches to measuring. Small pictures stand beside the text, so the taller of
  // the two counts; large ones stand above it, so the heights add up. For a text 13 high that
  // gives 16 + 10 = 26 and 32 + 13 + 10 = 55.
  bar->SetSmallItemHeight(-1);
  bar->SetLargeItemHeight(-1);
  EXPECT_EQ(Section(0).GetItemHeight(), std::max(16, text) + 10);
  EXPECT_EQ(Section(1).GetItemHeight(), 32 + text + 10);
  Section(1).SetListIndex(9);  // no such list: no picture height
  EXPECT_EQ(Section(1).GetItemHeight(), text + 10);
}

TEST_F(ButtonBar, HeadersStackAboveAndBelowTheOpenSection) {
  // The rectangles below hold only if the client area starts at 0,0 and is the full 100 by 200.
  ASSERT_EQ(bar->BevelExt(), 0);
  Fill(3, 2);
  bar->SetActiveSection(1);
  bar->SetSoftScroll(false);
  bar->Repaint();
  ui.Pump();
  // Headers are 20 high. Those up to the open section stack from the top, the ones after it from
  // the bottom: 200 - 20 = 180 for section 2. The items get what lies between, less one row at
  // each end, so 41 to 179. Item 0 fills 41 to 101 and item 1 starts at 101.
  EXPECT_EQ(Section(0).ButtonRect, (TRect{0, 0, 100, 20}));
  EXPECT_EQ(Section(1).ButtonRect, (TRect{0, 20, 100, 40}));
  EXPECT_EQ(Section(2).ButtonRect, (TRect{0, 180, 100, 200}));
  EXPECT_EQ(Section(1).ItemsRect, (TRect{20, 41, 80, 179}));
  EXPECT_EQ(Item(1, 1).ItemRect, (TRect{20, 101, 80, 161}));
  bar->SetActiveSection(5);  // past the last: the first opens at the next paint
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(bar->ActiveSection(), 0);
  // With section 0 open, two headers lie below it, so the first of them starts at 200 - 2 * 20 =
  // 160.
  EXPECT_EQ(Section(1).ButtonRect, (TRect{0, 160, 100, 180}));
  bar->SetSingleSectionMode(true);
  bar->Repaint();
  ui.Pump();
  // In this mode no header takes up space, and the items run the full height less one row at each
  // end.
  EXPECT_EQ(Section(0).ItemsRect, (TRect{20, 1, 80, 199}));
}

TEST_F(ButtonBar, AssigningSectionsCopiesThemAndTheBarsOwnChangeNothing) {
  Fill(2, 3);
  auto* other = New<TZYKButtonBar>(form);
  other->SetSections(&bar->Sections());
  ASSERT_EQ(other->Sections().Count(), 2);
  EXPECT_EQ(other->Sections()[1]->Items()[2]->Caption(), "I1.2");
  // Assigning a collection to itself must not clear it before copying, or the bar would end up
  // empty.
  bar->SetSections(&bar->Sections());
  EXPECT_EQ(bar->Sections().Count(), 2);
  EXPECT_EQ(Captions(0), "I0.0,I0.1,I0.2");
}

TEST_F(ButtonBar, TheHotItemIsFilledAndFramedAndTheFrameDarkensOnAShadowColouredBar) {
  bar->FillObject().Brush().SetColor(clWhite);
  Fill(1, 2);
  ui.MoveTo(bar, Centre(Item(0, 0).ItemRect));
  ASSERT_EQ(bar->HotItem(), 0);
  const TRect text = Item(0, 0).TextRect;
  // The frame is wanted as the test sees it, so it is rebuilt from the two rectangles. It is their
  // union, moved out by one pixel on the left or top where the glyph reaches further than the
  // text: glyph at 30 and text at 35 give 29, but text at 30 and glyph at 35 give 30.
  const TRect glyph = Item(0, 0).GlyphRect;
  // No picture: the frame surrounds the picture's empty place and the caption together.
  const TRect focus{std::min(glyph.Left, text.Left) - (glyph.Left < text.Left ? 1 : 0),
                    std::min(glyph.Top, text.Top) - (glyph.Top < text.Top ? 1 : 0), std::max(glyph.Right, text.Right),
                    std::max(glyph.Bottom, text.Bottom)};
  // Two pixels in lies past the frame line, on the fill. The frame itself is probed three rows
  // down, clear of the corner, and at Right - 1, because a rectangle's right edge is exclusive.
  EXPECT_EQ(ui.Pixel(bar, {focus.Left + 2, focus.Top + 2}), static_cast<TColor>(0xC0C0C0));
  EXPECT_EQ(ui.Pixel(bar, {focus.Left, focus.Top + 3}), clWhite);
  EXPECT_EQ(ui.Pixel(bar, {focus.Right - 1, focus.Top + 3}), static_cast<TColor>(ColorToRGB(clBtnShadow)));
  bar->SetColor(clBtnShadow);
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(bar, {focus.Right - 1, focus.Top + 3}), clBlack);
  // The bar's colour goes back first, so that the fill is the only thing left in the shadow colour
  // and has to darken the frame by itself.
  bar->SetColor(clBtnFace);
  bar->FillObject().Brush().SetColor(clBtnShadow);  // a fill of the shadow colour darkens it too
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(bar, {focus.Right - 1, focus.Top + 3}), clBlack);
  // The other item keeps the background.
  EXPECT_EQ(ui.Pixel(bar, {Item(0, 1).ItemRect.Left + 2, Item(0, 1).ItemRect.Top + 2}),
            static_cast<TColor>(ColorToRGB(clBtnShadow)));
  Snap("button_bar_hot_item");
}

TEST_F(ButtonBar, ScrollButtonsShowWhereThereIsMoreToSee) {
  Fill(1, 2);
  TZYKButtonBarSection& s = Section(0);
  // 2 x 60 + 5 fits in 198 rows: no buttons.
  EXPECT_EQ(s.UpBtnRect, TRect{});
  EXPECT_EQ(s.DownBtnRect, TRect{});
  // Brings the section to six items. Their rows alone need 6 * 60 = 360, far more than there is
  // room for, so there is something to scroll to below.
  for (int i = 2; i < 6; ++i) bar->AddNamedItem("more");
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(s.DownBtnRect, (TRect{80, s.ItemsRect.Bottom - 20, 96, s.ItemsRect.Bottom - 4}));
  EXPECT_EQ(ui.Pixel(bar, Centre(s.DownBtnRect)), clBlack);  // the arrow
  EXPECT_EQ(s.UpBtnRect, TRect{});
  // Space needed less space there is gives the furthest scroll position: the last item is in view,
  // so only the way up is left.
  s.ScrollPos = bar->GetSectionItemSpaceNeeded() - bar->GetSectionItemSpaceExist();
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(s.UpBtnRect, (TRect{80, s.ItemsRect.Top + 4, 96, s.ItemsRect.Top + 20}));
  // The erased button shows the background again.
  EXPECT_NE(ui.Pixel(bar, Centre(s.DownBtnRect)), clBlack);
  Snap("button_bar_scrolled");
}

TEST_F(ButtonBar, OpeningAnotherSectionSlidesTheHeadersAndEndsInTheNewLayout) {
  Fill(4, 3);
  // Settles on section 1 first, so that the next change has headers to move: 2 and 3 still lie at
  // the bottom.
  bar->SetActiveSection(1);
  bar->Repaint();
  ui.Pump();
  bar->SetActiveSection(3);  // with SoftScroll: the slide runs in the paint, headless without a pause
  bar->Repaint();
  ui.Pump();
  EXPECT_EQ(Section(2).ButtonRect, (TRect{0, 40, 100, 60}));
  EXPECT_EQ(Section(3).ButtonRect, (TRect{0, 60, 100, 80}));
  // Header 3's frame is where the new layout puts it.
  EXPECT_EQ(ui.Pixel(bar, {50, 60}), clWhite);
  // With section 1 open, header 3 covered rows 180 to 200. Seeing the background at 190 shows that
  // the slide left nothing of it behind.
  EXPECT_EQ(ui.Pixel(bar, {50, 190}), static_cast<TColor>(ColorToRGB(clAppWorkSpace)));
}

TEST_F(ButtonBar, ALargeListPictureSitsCentredUnderTheCellsTopAndASmallOneBesideItsCaption) {
  auto* list = New<TZYKImageList>(form);
  Owned<TBitmap> strip = MakeOwned<TBitmap>();
  strip->SetSize(32, 16);
  strip->Canvas().Brush().SetColor(clRed);
  strip->Canvas().FillRect(TRect{0, 0, 32, 16});
  Cast<TZYKImageListItem>(list->Items(list->Add(nullptr)))->ConvertBmpToIML(strip.Get(), 2, false);
  bar->SetLargeImageList(list);
  bar->SetSmallImageList(list);
  Fill(1, 1);
  // Drawn opaque, so that the pixel check below finds the strip's red.
  Section(0).SetTransparentGlyphs(false);
  bar->Repaint();
  ui.Pump();
  const TRect cell = Item(0, 0).ItemRect;
  // The cell is 60 wide and the picture 16, so (60 - 16) / 2 = 22 pixels remain on either side.
  EXPECT_EQ(Item(0, 0).GlyphRect, (TRect{cell.Left + 22, cell.Top + 7, cell.Left + 38, cell.Top + 23}));
  EXPECT_EQ(ui.Pixel(bar, {cell.Left + 30, cell.Top + 8}), clRed);
  Section(0).SetUseSmallImages(true);
  bar->Repaint();
  ui.Pump();
  // Beside the caption the picture starts 5 pixels in and ends at 21; the text follows one pixel
  // later, at 22. The same list serves both sizes, so only the arrangement differs.
  EXPECT_EQ(Item(0, 0).GlyphRect, (TRect{cell.Left + 5, cell.Top + 7, cell.Left + 21, cell.Top + 23}));
  EXPECT_EQ(Item(0, 0).TextRect.Left, cell.Left + 22);
  EXPECT_EQ(Item(0, 0).TextRect.Top, cell.Top + 11);
}

}  // namespace
}  // namespace zyk
