// The glyph label: its size around text, glyph, spacing and offsets, what it paints, and an unusable image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include <zyk/controls/base/panels.h>
#include <zyk/controls/labels/glyph_label.h>
#include <zyk/foundation/containers/image_list.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

class TGlyphGapBar : public TZYKCustomStatusBar {
  ZYK_LOCAL_CLASS(TGlyphGapBar, TZYKCustomStatusBar)

 public:
  int GetControlGap() override { return 4; }
};

void TGlyphGapBar::Describe(ClassBuilder<TGlyphGapBar>&) {}

namespace {

class GlyphLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 300, 200);
    form->SetColor(clWhite);
    list = New<TZYKImageList>(form);
    list->Add(nullptr);
    // Two 16 x 16 glyphs: navy edges (the transparent colour) around a red and a green middle.
    for (TColor middle : {clRed, clLime}) {
      Owned<TBitmap> image(New<TBitmap>());
      image->SetSize(16, 16);
      image->Canvas().Brush().SetColor(clNavy);
      image->Canvas().FillRect(Rect(0, 0, 16, 16));
      image->Canvas().Brush().SetColor(middle);
      image->Canvas().FillRect(Rect(4, 4, 12, 12));
      list->Items(0)->Add(image.Get(), nullptr);
    }
    label = New<TZYKGlyphLabel>(form);
    label->SetParent(form);
    label->SetLeft(10);
    label->SetTop(10);
    label->SetCaption("Hello");
  }
  void TearDown() override { form->Free(); }
  /// The text's own size with the pixel added on each side.
  TSize Text() {
    form->Canvas().SetFont(&label->Font());
    return {form->Canvas().TextWidth("Hello") + 2, form->Canvas().TextHeight("Hello") + 2};
  }
  bool ShowsGlyph() {
    for (int y = 0; y < label->Height(); ++y)
      for (int x = 0; x < label->Width(); ++x)
        if (const TColor c = ui.Pixel(label, TPoint{x, y}); c == clRed || c == clLime) return true;
    return false;
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKImageList* list = nullptr;
  TZYKGlyphLabel* label = nullptr;
};

TEST_F(GlyphLabel, SizedAroundTextGlyphSpacingAndOffsets) {
  const TSize text = Text();
  EXPECT_EQ(label->Width(), text.cx);  // no image: a text label
  EXPECT_EQ(label->Height(), text.cy);
  EXPECT_EQ(label->GetPalette(), win::HPALETTE{0});
  label->SetImageList(list);
  struct Case {
    TZYKTextArrange arrange;
    int offsetX, offsetY;
    int width, height;
  };
  for (const Case& c : {Case{taRight, 0, 0, text.cx + 16 + 2, std::max(text.cy, 16)},
                        Case{taLeftTop, 0, 0, text.cx + 16 + 2, std::max(text.cy, 16)},
                        Case{taBottom, 0, 0, std::max(text.cx, 16), text.cy + 2 + 16},
                        Case{taTopLeft, 3, 5, std::max(text.cx, 16) + 3, text.cy + 2 + 16 + 5}}) {
    SCOPED_TRACE(static_cast<int>(c.arrange));
    label->GlyphText().SetAlignText2Glyph(c.arrange);
    label->GlyphText().SetOffset(TZYKGlyphTextLayout::kOffsetX, c.offsetX);
    label->GlyphText().SetOffset(TZYKGlyphTextLayout::kOffsetY, c.offsetY);
    EXPECT_EQ(label->Width(), c.width);
    EXPECT_EQ(label->Height(), c.height);
  }
  // A spacing beyond any screen gives the largest size there is, not a wrapped one; it still paints.
  label->GlyphText().SetAlignText2Glyph(taRight);
  label->GlyphText().SetSpacing(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(label->Width(), 32767);
  ui.Show(form);
}

TEST_F(GlyphLabel, TheGlyphOfTheIndexShowsAndAnIndexOutOfRangeLeavesTheText) {
  label->SetImageList(list);
  label->SetColor(clWhite);
  ui.Show(form);
  // Glyph at the left, text to its right; the glyph's middle is at (8, 8) of the top-left layout.
  EXPECT_EQ(ui.Pixel(label, TPoint{8, 8}), clRed);
  EXPECT_EQ(ui.Pixel(label, TPoint{1, 1}), clWhite);  // the transparent edge shows the form
  label->SetIndex(0, 1);
  ui.Pump();
  EXPECT_EQ(ui.Pixel(label, TPoint{8, 8}), clLime);
  // The second glyph measures alike: its place in the list's strip does not count.
  label->GlyphText().SetAlignText2Glyph(taBottom);
  EXPECT_EQ(label->Width(), std::max(Text().cx, 16));
  label->SetIndex(0, 7);  // no such image
  ui.Pump();
  EXPECT_EQ(label->Height(), Text().cy);
  EXPECT_FALSE(ShowsGlyph());
  list->Free();  // a freed list: the text alone, no crash
  ui.Pump();
  EXPECT_EQ(label->ImageList(), nullptr);
  EXPECT_EQ(label->Height(), Text().cy);
}

TEST_F(GlyphLabel, OnAStatusBarTheContentStartsBehindTheGap) {
  const int plain = label->Width();
  auto* bar = New<TGlyphGapBar>(form);
  bar->SetParent(form);
  bar->SetBounds(0, 100, 300, 40);
  bar->SetColor(clWhite);
  label->SetParent(bar);
  label->SetImageList(list);
  label->SetTransparent(false);
  label->SetColor(clWhite);
  label->SetCaption("Hello");
  EXPECT_EQ(label->Width(), plain + 4 + 16 + 2);
  ui.Show(form);
  EXPECT_EQ(ui.Pixel(label, TPoint{12, 8}), clRed);  // the glyph's middle, 4 pixels further right
  EXPECT_EQ(ui.Pixel(label, TPoint{5, 8}), clWhite);
}

TEST_F(GlyphLabel, MainStylesSideBySide) {
  // Text beside and under the glyph, in a frame with a raised text; saved with ZYK_PICTURES=dir.
  label->SetImageList(list);
  label->SetCaption("Beside");
  auto* under = New<TZYKGlyphLabel>(form);
  under->SetParent(form);
  under->SetBounds(100, 10, 10, 10);
  under->SetImageList(list);
  under->SetIndex(0, 1);
  under->GlyphText().SetAlignText2Glyph(taBottom);
  under->SetCaption("Under");
  under->Font3D().SetStyle(tdRaised);
  auto* framed = New<TZYKGlyphLabel>(form);
  framed->SetParent(form);
  framed->SetBounds(10, 60, 10, 10);
  framed->SetImageList(list);
  framed->Bevel().SetBevelStyleOuter(TZYKBevelStyle::bvRaised);
  framed->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvLowered);
  framed->GlyphText().SetAlignText2Glyph(taLeft);
  framed->SetCaption("&Framed");
  ui.Show(form);
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/glyph_label.png");
  EXPECT_EQ(framed->Height(), std::max(Text().cy + 2 * framed->Bevel().BevelExtent(), 16));
  EXPECT_TRUE(ShowsGlyph());
}

}  // namespace
}  // namespace zyk
