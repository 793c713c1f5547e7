// The fill panel: the cache of its fill and when it is made again, what transparent children show of it through
// nested panels, after moves, resizes and scrolling, the image-list item, the caption and the bevel's bands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/boxes/scroll_box.h>
#include <zyk/extended/panels/panel_fill.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>

namespace zyk {
namespace {

/// The colour of the 16 x 16 test tile at (x, y): every pixel of it differs.
TColor Tile(int x, int y) {
  // x goes into the lowest byte, y into the second, each in steps of 16, and the third is fixed at
  // 0x40. Tile(17, 3) has column 1 and row 3, which gives 0x403010. A shift by a single pixel
  // therefore changes the colour. Neither coordinate may be negative.
  return MakeColor(static_cast<uint32_t>(((x % 16) * 16) | (((y % 16) * 16) << 8) | 0x400000));
}

Owned<TBitmap> TileBitmap() {
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  // Pixel by pixel, so that the bitmap and the expected colours come from the same function.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) image->Canvas().SetPixels(x, y, Tile(x, y));
  return image;
}

Owned<TBitmap> PlainBitmap(TColor color) {
  Owned<TBitmap> image(New<TBitmap>());
  image->SetSize(16, 16);
  image->Canvas().Brush().SetColor(color);
  image->Canvas().FillRect(Rect(0, 0, 16, 16));
  return image;
}

template <class P>
void NoBevel(P& panel) {
  // Without a bevel the client area begins at the panel's corner, so positions in the control and
  // in the fill can be compared without an offset.
  panel.Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvNone);
  panel.Bevel().SetBevelStyleInner(TZYKBevelStyle::bvNone);
}

// Each test starts with a fill panel of 100 x 50 without a bevel on a lime form that is not yet
// shown. The tests give it a fill and then look at two things: the cache bitmap, Back, and the
// pixels on the screen. To learn whether the cache was made again they put a red pixel into it and
// see whether it survives. Tile tells which part of the fill belongs at a place.
class PanelFill : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 420, 320);
    // Lime has no blue in it while each tile colour has, so form showing through is never taken
    // for the fill.
    form->SetColor(clLime);
    panel = New<TZYKPanelFill>(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 100, 50);
    NoBevel(*panel);
  }
  void TileFill(TZYKCustomPanelFill& p) {
    Owned<TBitmap> tile = TileBitmap();
    p.FillObject().SetBitmap(tile.Get());
    p.FillObject().SetFillStyle(sfBitmap);
  }
  /// A transparent bevel-less simple panel in `parent`.
  TZYKSimplePanel* Glass(TWinControl* parent, TRect bounds) {
    // The form owns the panel whatever its parent, so nested panels need no cleaning up of their
    // own.
    auto* p = New<TZYKSimplePanel>(form);
    p->SetParent(parent);
    p->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    NoBevel(*p);
    p->SetTransparent(true);
    return p;
  }
  /// With ZYK_PICTURES set, the screen as a picture to look at.
  void Snap(const char* name) {
    if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/" + name + ".png");
  }
  /// Counts the messages `msg` that reach `control`.
  void Count(TControl* control, win::UINT msg, int& n) {
    TWndMethod old = control->WindowProc;
    // Each message still goes on to the old procedure, so the control behaves as before. The
    // counter is held by reference and has to outlive the counting.
    control->WindowProc = [old, msg, &n](TMessage& m) {
      if (m.Msg == msg) ++n;
      old(m);
    };
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKPanelFill* panel = nullptr;
};

TEST_F(PanelFill, TheFillIsPaintedOnceIntoTheCacheAndShownFromIt) {
  TileFill(*panel);
  // The cache is there as soon as the fill is set, before the form has been shown.
  ASSERT_NE(panel->Back(), nullptr);
  EXPECT_EQ(panel->Back()->Width(), 100);
  EXPECT_EQ(panel->Back()->Height(), 50);
  ui.Show(form);
  // (17, 3) lies in the second tile and (99, 49) is the last pixel, so both the repetition and the
  // far edge are covered.
  for (const TPoint at : {TPoint{0, 0}, TPoint{17, 3}, TPoint{99, 49}, TPoint{50, 25}})
    EXPECT_EQ(ui.Pixel(panel, at), Tile(at.X, at.Y)) << at.X << "," << at.Y;
  // What the panel shows comes from the cache, not from a new fill.
  panel->Back()->Canvas().SetPixels(5, 5, clRed);
  panel->Invalidate();
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{5, 5}), clRed);
}

TEST_F(PanelFill, AnEmptyFillHasNoCacheAndShowsTheOutlineOnlyWhenDesigning) {
  panel->SetColor(clWhite);
  panel->FillObject().SetFillStyle(sfNone);
  EXPECT_EQ(panel->Back(), nullptr);
  ui.Show(form);
  // Pumps first, so that a repaint asked for just before is done, then counts the black pixels in
  // the leftmost column, where a design outline would run.
  auto blackOnTheLeftEdge = [&] {
    ui.Pump();
    int n = 0;
    for (int y = 0; y < panel->Height(); ++y) n += ui.Pixel(panel, TPoint{0, y}) == clBlack;
    return n;
  };
  EXPECT_EQ(ui.Pixel(panel, TPoint{50, 25}), clWhite);
  EXPECT_EQ(blackOnTheLeftEdge(), 0);
  panel->SetDesigning(true);
  panel->Invalidate();
  EXPECT_GT(blackOnTheLeftEdge(), 0);
  panel->SetCaption("x");  // something to show: no outline
  // No Invalidate is needed this time: setting the caption brings the repaint itself.
  EXPECT_EQ(blackOnTheLeftEdge(), 0);
}

TEST_F(PanelFill, ASizeKeepsTheCacheOnlyWhileTheClientAreaIsNarrowerAndLower) {
  TileFill(*panel);
  ui.Show(form);
  struct Case {
    int width, height;
    bool kept;
  };
  // Right and bottom edges lie outside: a client area of the cache's own size is painted again.
  const Case cases[] = {{60, 30, true},   {99, 49, true},   {99, 50, false}, {98, 49, true},
                        {100, 40, false}, {100, 40, false}, {120, 70, false}};
  for (const Case& c : cases) {
    // The mark is set anew for each case: it stays if the cache is kept and is painted over if
    // not.
    panel->Back()->Canvas().SetPixels(0, 0, clRed);
    const int before = panel->Back()->Width();
    if (panel->Width() == c.width && panel->Height() == c.height) {
      // SetBounds with unchanged bounds would not bring a size message, so it is sent directly.
      panel->Perform(win::WM_SIZE, 0, 0);  // the same size again
    } else {
      panel->SetBounds(10, 10, c.width, c.height);
    }
    const bool kept = panel->Back()->Canvas().Pixels(0, 0) == clRed;
    EXPECT_EQ(kept, c.kept) << c.width << "x" << c.height;
    if (!kept) {
      EXPECT_EQ(panel->Back()->Width(), c.width);
    } else {
      // A kept cache is not cut down: its width is still the earlier one and larger than the
      // panel.
      EXPECT_EQ(panel->Back()->Width(), before);
    }
  }
}

TEST_F(PanelFill, AGradientIsPaintedAgainAtEverySizeAndTellsTheChildren) {
  panel->FillObject().Gradient().SetColor(clBlack);
  panel->FillObject().Gradient().SetEndColor(clWhite);
  panel->FillObject().SetFillStyle(sfGradient);
  auto* child = Glass(panel, Rect(5, 5, 25, 25));
  int colourChanges = 0;
  Count(child, CM_COLORCHANGED, colourChanges);
  ui.Show(form);
  panel->Back()->Canvas().SetPixels(0, 0, clRed);
  // For a bitmap fill this smaller size would keep the cache and the red mark.
  panel->SetBounds(10, 10, 80, 40);  // smaller, yet a gradient depends on the size
  EXPECT_NE(panel->Back()->Canvas().Pixels(0, 0), clRed);
  EXPECT_EQ(panel->Back()->Width(), 80);
  EXPECT_GE(colourChanges, 1);
  // Any other fill does not tell them.
  panel->FillObject().SetFillStyle(sfBrush);
  // Changing the style may send messages too, so the count starts over just before the resize.
  colourChanges = 0;
  panel->SetBounds(10, 10, 70, 30);
  EXPECT_EQ(colourChanges, 0);
}

TEST_F(PanelFill, TransparentChildrenShowThePartOfTheFillBehindThem) {
  panel->SetBounds(10, 10, 380, 280);
  TileFill(*panel);
  TZYKSimplePanel* outer = Glass(panel, Rect(13, 7, 213, 157));
  TZYKSimplePanel* inner = Glass(outer, Rect(21, 5, 121, 85));
  auto* nested = New<TZYKPanelFill>(form);  // a transparent fill panel drops its cache and passes the fill on
  nested->SetParent(inner);
  nested->SetBounds(9, 11, 50, 40);
  NoBevel(*nested);
  nested->FillObject().SetFillStyle(sfBrush);
  nested->SetTransparent(true);
  // One pixel more in height makes the panel build its cache anew, and that is when a transparent
  // panel gives it up.
  nested->SetBounds(9, 11, 50, 41);
  auto* box = New<TZYKScrollBox>(form);
  box->SetParent(panel);
  box->SetBounds(230, 20, 120, 100);
  NoBevel(*box);
  box->SetTransparent(true);
  auto* far = New<TZYKSimplePanel>(form);  // content below the client area: a vertical bar
  far->SetParent(box);
  far->SetBounds(10, 300, 20, 20);
  ui.Show(form);
  ui.Pump();
  EXPECT_EQ(nested->Back(), nullptr);
  // Adds up the places of a control and its parents as far as the panel. The corner of inner, at
  // (21, 5) in outer at (13, 7), lies at (34, 12) and must show Tile(34, 12).
  auto behind = [&](TControl* c, TPoint at) {
    TPoint p = at;
    for (TControl* k = c; k != panel; k = k->Parent()) p = TPoint{p.X + k->Left(), p.Y + k->Top()};
    return Tile(p.X, p.Y);
  };
  auto check = [&](const char* when) {
    for (TControl* c : std::initializer_list<TControl*>{outer, inner, nested, box})
      for (const TPoint at : {TPoint{0, 0}, TPoint{7, 19}, TPoint{45, 30}})
        EXPECT_EQ(ui.Pixel(c, at), behind(c, at)) << when << " " << c->ClassName() << " " << at.X << "," << at.Y;
  };
  check("placed");
  Snap("panel_fill_children");
  // All three are moved by amounts that are not multiples of 16. An old picture carried along with
  // the control would then show the wrong part of the tile.
  outer->SetBounds(outer->Left() + 5, outer->Top() + 3, outer->Width(), outer->Height());
  inner->SetBounds(inner->Left() - 4, inner->Top() + 9, inner->Width() + 7, inner->Height() - 2);
  box->SetBounds(box->Left() - 11, box->Top() + 6, box->Width() + 3, box->Height());
  ui.Pump();
  check("moved and resized");
  for (int i = 0; i < 3; ++i) box->Perform(win::WM_VSCROLL, win::SB_LINEDOWN, 0);
  box->Perform(win::WM_VSCROLL, win::SB_ENDSCROLL, 0);
  ui.Pump();
  // If the box had not scrolled, the check that follows would prove nothing.
  ASSERT_GT(box->VertScrollBar().Position(), 0);
  // Scrolling moves the content but not the box, so the same part of the fill must still be behind
  // it.
  check("scrolled");
  // A new fill is painted into the cache, and the children follow.
  Owned<TBitmap> plain = PlainBitmap(clAqua);
  panel->FillObject().SetBitmap(plain.Get());
  ui.Pump();
  for (TControl* c : std::initializer_list<TControl*>{outer, inner, nested, box})
    EXPECT_EQ(ui.Pixel(c, TPoint{3, 3}), clAqua) << c->ClassName();
}

TEST_F(PanelFill, ATransparentPanelShowsWhatItsParentOffers) {
  auto* back = New<TZYKPanelFill>(form);
  back->SetParent(form);
  back->SetBounds(150, 20, 200, 150);
  NoBevel(*back);
  TileFill(*back);
  panel->SetParent(back);
  panel->SetBounds(30, 40, 100, 50);
  // The panel has a fill of its own too, so the result shows that transparency wins over it.
  TileFill(*panel);
  ui.Show(form);
  ASSERT_NE(panel->Back(), nullptr);
  panel->SetTransparent(true);
  panel->SetBounds(30, 40, 101, 50);  // the next build drops the cache
  EXPECT_EQ(panel->Back(), nullptr);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{0, 0}), Tile(30, 40));
  // (20, 9) in a panel at (30, 40) is (50, 49) in the parent, and that part of the parent's tile
  // must appear.
  EXPECT_EQ(ui.Pixel(panel, TPoint{20, 9}), Tile(50, 49));
}

TEST_F(PanelFill, TheLinkedItemBecomesTheListBitmapWhateverTheStyle) {
  auto* list = New<TZYKImageList>(form);
  list->Add(nullptr);
  Owned<TBitmap> tile = TileBitmap();
  list->Items(0)->Add(tile.Get(), nullptr);
  // A brush fill does not use the list, yet linking one must load the list bitmap and paint the
  // cache again.
  panel->FillObject().SetFillStyle(sfBrush);
  ui.Show(form);
  panel->Back()->Canvas().SetPixels(0, 0, clRed);
  panel->SetImageList(list);
  EXPECT_EQ(panel->FillObject().ListBitmap().Width(), 16);
  EXPECT_NE(panel->Back()->Canvas().Pixels(0, 0), clRed);  // painted again
  panel->FillObject().SetFillStyle(sfBitmapList);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(panel, TPoint{20, 7}), Tile(20, 7));
  // An item the list lacks, and a freed list: the list bitmap is emptied and nothing breaks.
  panel->SetIndex(0, 9);
  EXPECT_TRUE(panel->FillObject().ListBitmap().Empty());
  panel->SetIndex(0, 0);
  EXPECT_FALSE(panel->FillObject().ListBitmap().Empty());
  list->Free();
  EXPECT_TRUE(panel->FillObject().ListBitmap().Empty());
  // The style still asks for the list bitmap, so this paint has to manage with an empty one.
  ui.Pump();
}

TEST_F(PanelFill, TheBevelsBandsShowTheFillOnlyWithATransparentBorder) {
  TileFill(*panel);
  panel->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  panel->Bevel().SetBorderWidth(4);
  panel->Bevel().SetColor(TZYKBevel::kBorderColor, clRed);
  ui.Show(form);
  // The border is 4 pixels wide, so x = 2 lies inside its band and x = 50 well within the fill.
  EXPECT_EQ(ui.Pixel(panel, TPoint{2, 25}), clRed);
  EXPECT_EQ(ui.Pixel(panel, TPoint{50, 25}), Tile(50, 25));
  panel->SetTransparentBorder(true);
  ui.Pump();
  // The fill runs on under the band and still counts from the panel's corner, hence Tile(2, 25).
  EXPECT_EQ(ui.Pixel(panel, TPoint{2, 25}), Tile(2, 25));
  Snap("panel_fill_bevel");
}

TEST_F(PanelFill, TheCaptionIsDrawnPlacedOnOneLineAndGreyedWhenDisabled) {
  panel->SetBounds(10, 10, 200, 60);
  panel->FillObject().SetFillStyle(sfNone);
  panel->SetColor(clWhite);
  panel->Font().SetColor(clBlack);
  panel->SetCaption("Hello & Co");
  ui.Show(form);
  // Counts the pixels of exactly one colour between two columns over the full height. Smoothed
  // edges do not count, so the checks ask only for some ink or none.
  auto inked = [&](TColor ink, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < panel->Height(); ++y)
      for (int x = x0; x < x1; ++x) n += ui.Pixel(panel, TPoint{x, y}) == ink;
    return n;
  };
  // Centred: nothing in the outer quarters, black ink in the middle.
  EXPECT_GT(inked(clBlack, 50, 150), 0);
  EXPECT_EQ(inked(clBlack, 0, 30), 0);
  EXPECT_EQ(inked(clBlack, 170, 200), 0);
  Snap("panel_fill_caption");
  panel->SetAlignment(agCenterLeft);
  ui.Pump();
  EXPECT_GT(inked(clBlack, 0, 30), 0);
  panel->SetEnabled(false);
  ui.Pump();
  // Disabled text must lose its black altogether and show the shadow colour in the same place.
  EXPECT_EQ(inked(clBlack, 0, 200), 0);
  EXPECT_GT(inked(static_cast<TColor>(ColorToRGB(clBtnShadow)), 0, 100), 0);
}

TEST_F(PanelFill, OnlyAScalableFaceRotates) {
  panel->Font().SetName("MS Sans Serif");
  panel->Canvas().SetFont(&panel->Font());
  // Some systems answer the name with a scalable face, and then there is nothing to replace.
  if (ZYKIsTrueTypeFont(panel->Font())) GTEST_SKIP() << "no raster face here";
  panel->FontFx().SetAngle(0);
  // An angle of 0 needs no rotation, so the raster face may stay.
  EXPECT_EQ(panel->Font().Name(), "MS Sans Serif");
  panel->FontFx().SetAngle(90);
  EXPECT_EQ(panel->Font().Name(), "Arial");
  EXPECT_EQ(panel->FontFx().Angle(), 90);
  // The panel now has a font of its own. If it still followed the parent, the next change there
  // would undo the replacement.
  EXPECT_FALSE(panel->ParentFont());
}

}  // namespace
}  // namespace zyk
