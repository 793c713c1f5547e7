/*
 * Gives glyphs strips of coloured cells and checks which picture of the shared list GetButtonGlyph
 * returns for each button state. Centre reads a colour back from that list, which tells which cell
 * a picture was cut from. The cache is one global, ZYKGlyphCache, so the fixed indexes expected
 * here, such as 0 and 1, hold only while no glyph outside the test still has pictures in it. The
 * glyphs sit in Owned variables for that reason: leaving the scope frees them, and the cache goes
 * with the last one.
 */
#include <zyk/foundation/glyphs/glyph_cache.h>

#include <gtest/gtest.h>

#include <zyk/platform/vcl/graphics/canvas.h>
#include "pictures.h"

namespace zyk {
namespace {

/// A strip of `cells` square cells of `size`, cell k filled with colours[k], white left corners for the mask.
Owned<TBitmap> Strip(int cells, int size, std::vector<TColor> colours) {
  return testing::Picture(cells * size, size, [&](int x, int y) {
    // With size 8, cell 1 covers x 8 to 15, so its white pixels are (8, 0) and (8, 7).
    if (x % size == 0 && (y == 0 || y == size - 1)) return clWhite;
    // The modulo lets one colour fill a strip of any length, so `colours` must hold at least one
    // entry.
    return colours[static_cast<size_t>(x / size) % colours.size()];
  });
}

/// The colour at the centre of picture `index` of the glyph's list.
TColor Centre(TZYKGlyph& glyph, int index) {
  // Samples row 2 at half the width, clear of the white left corners. The list must exist, so a
  // picture has to be made with GetButtonGlyph first.
  return glyph.GlyphList()->GetColorAtPoint(TPoint{glyph.GlyphList()->Width() / 2, 2}, index);
}

TEST(GlyphCache, ListsAreSharedAndTheCacheGoesWithTheLastGlyph) {
  ASSERT_EQ(ZYKGlyphCache, nullptr);
  {
    Owned<TZYKGlyph> a(New<TZYKGlyph>());
    Owned<TZYKGlyph> b(New<TZYKGlyph>());
    a->SetGlyph(Strip(1, 16, {clRed}).Get());
    b->SetGlyph(Strip(1, 16, {clBlue}).Get());
    EXPECT_EQ(a->GetButtonGlyph(bsUp), 0);
    // Both strips have 16-pixel cells, so b's picture joins a's list and takes the next index.
    EXPECT_EQ(b->GetButtonGlyph(bsUp), 1);
    EXPECT_EQ(a->GlyphList(), b->GlyphList());
    EXPECT_NE(ZYKGlyphCache, nullptr);
  }
  EXPECT_EQ(ZYKGlyphCache, nullptr);
  // Constructing a glyph is enough to create the cache; no bitmap is needed.
  Owned<TZYKGlyph> c(New<TZYKGlyph>());
  EXPECT_NE(ZYKGlyphCache, nullptr);
}

TEST(GlyphCache, AGlyphOutlivingTheCacheReleasesWithoutIt) {
  // g has made no picture yet, so it does not keep the cache alive when the second glyph goes.
  Owned<TZYKGlyph> g(New<TZYKGlyph>());
  New<TZYKGlyph>()->Free();  // leaves the cache empty, so it goes
  ASSERT_EQ(ZYKGlyphCache, nullptr);
  g->SetStyle(gsExplorer);  // releases its pictures with no cache there
  g->SetGlyph(Strip(1, 8, {clRed}).Get());
  EXPECT_EQ(g->GetButtonGlyph(bsDown), 0);  // a cache is made again on first need
  EXPECT_NE(ZYKGlyphCache, nullptr);
}

TEST(GlyphCache, FreedSlotsAreReusedLowestFirst) {
  Owned<TZYKGlyph> keep(New<TZYKGlyph>());
  Owned<TZYKGlyph> a(New<TZYKGlyph>());
  keep->SetGlyph(Strip(1, 8, {clLime}).Get());
  a->SetGlyph(Strip(2, 8, {clRed, clBlue}).Get());
  // keep holds slot 0 to the end, so the list survives when a gives its pictures back.
  EXPECT_EQ(keep->GetButtonGlyph(bsUp), 0);
  EXPECT_EQ(a->GetButtonGlyph(bsUp), 1);
  EXPECT_EQ(a->GetButtonGlyph(bsDisabledUp), 2);
  EXPECT_EQ(a->GetButtonGlyph(bsUp), 1);  // made once
  // Gives slots 1 and 2 back, so 1 is the lowest free one for b.
  a->Init();
  Owned<TZYKGlyph> b(New<TZYKGlyph>());
  b->SetGlyph(Strip(1, 8, {clYellow}).Get());
  EXPECT_EQ(b->GetButtonGlyph(bsUp), 1);
  // The slot held a's red cell before; yellow shows that the picture itself was replaced.
  EXPECT_EQ(Centre(*b, 1), clYellow);
}

TEST(GlyphCache, CellCountFromTheStrip) {
  Owned<TZYKGlyph> g(New<TZYKGlyph>());
  // The strip is 64 by 16, and 64 / 16 gives 4 cells.
  g->SetGlyph(Strip(4, 16, {clRed}).Get());
  EXPECT_EQ(g->NumGlyphs(), 4);
  // 96 / 16 would be 6, but a strip that long counts as a single cell.
  g->SetGlyph(Strip(6, 16, {clRed}).Get());
  EXPECT_EQ(g->NumGlyphs(), 1);
  g->SetNumGlyphs(3);
  // 40 is no multiple of 16, so the strip says nothing about cells and the count set by hand
  // stays.
  Owned<TBitmap> odd = testing::Picture(40, 16, [](int, int) { return clRed; });
  g->SetGlyph(odd.Get());
  EXPECT_EQ(g->NumGlyphs(), 3);
  g->SetNumGlyphs(0);
  EXPECT_EQ(g->NumGlyphs(), 3);
  Owned<TZYKGlyph> empty(New<TZYKGlyph>());
  EXPECT_EQ(empty->GetButtonGlyph(bsUp), -1);
}

TEST(GlyphCache, WhichCellServesWhichState) {
  const std::vector<TColor> colours{clRed, clGray, clBlue, clLime, clYellow};
  {  // standard, five cells
    Owned<TZYKGlyph> g(New<TZYKGlyph>());
    g->SetGlyph(Strip(5, 8, colours).Get());
    // The state's value doubles as the cell number, which needs bsUp to bsDown to be consecutive
    // from 0.
    for (int s = bsUp; s <= bsDown; ++s) {
      EXPECT_EQ(Centre(*g, g->GetButtonGlyph(static_cast<TZYKButtonState>(s))), colours[static_cast<size_t>(s)]);
    }
    EXPECT_EQ(g->GetButtonGlyph(bsDragOver), g->GetButtonGlyph(bsUp));
    EXPECT_EQ(g->GetButtonGlyph(bsDisabledDown), g->GetButtonGlyph(bsDisabledUp));
  }
  {  // standard, one cell: all share cell 0, the disabled states one embossed picture
    Owned<TZYKGlyph> g(New<TZYKGlyph>());
    g->SetGlyph(Strip(1, 8, {clRed}).Get());
    for (TZYKButtonState s : {bsMouseOver, bsOptionSet, bsDown, bsDragOver, bsDropDownOpen}) {
      EXPECT_EQ(g->GetButtonGlyph(s), g->GetButtonGlyph(bsUp));
    }
    EXPECT_EQ(g->GetButtonGlyph(bsDisabledDown), g->GetButtonGlyph(bsDisabledUp));
    EXPECT_NE(g->GetButtonGlyph(bsDisabledUp), g->GetButtonGlyph(bsUp));
    EXPECT_NE(Centre(*g, g->GetButtonGlyph(bsDisabledUp)), clRed);
  }
  {  // explorer, three cells: up is grey, down shows cell 2, drop-down a colour copy of cell 0
    Owned<TZYKGlyph> g(New<TZYKGlyph>());
    g->SetStyle(gsExplorer);
    // Only the first three colours are used: cell 0 red, cell 1 grey, cell 2 blue.
    g->SetGlyph(Strip(3, 8, colours).Get());
    const TColor up = Centre(*g, g->GetButtonGlyph(bsUp));
    EXPECT_NE(up, clRed);
    EXPECT_EQ(up & 0xFF, (up >> 8) & 0xFF);  // a grey
    EXPECT_EQ(Centre(*g, g->GetButtonGlyph(bsDown)), clBlue);
    EXPECT_EQ(g->GetButtonGlyph(bsDown), g->GetButtonGlyph(bsMouseOver));
    EXPECT_EQ(Centre(*g, g->GetButtonGlyph(bsDropDownOpen)), clRed);
    const int before = g->GetButtonGlyph(bsDropDownOpen);
    g->SetStyle(gsStandard);  // pictures made again
    EXPECT_EQ(Centre(*g, g->GetButtonGlyph(bsUp)), clRed);
    EXPECT_GE(before, 0);
  }
}

TEST(GlyphCache, EditingTheBitmapReleasesThePictures) {
  Owned<TZYKGlyph> g(New<TZYKGlyph>());
  int changes = 0;
  g->OnChange = [&](TObject*) { ++changes; };
  g->SetGlyph(Strip(1, 8, {clRed}).Get());
  // A picture has to exist first, or the null list at the end would prove nothing.
  g->GetButtonGlyph(bsUp);
  ASSERT_NE(g->GlyphList(), nullptr);
  // Drops the calls caused by SetGlyph, so that only the edit below is counted.
  changes = 0;
  g->Glyph()->Canvas().SetPixels(4, 4, clBlue);
  EXPECT_GE(changes, 1);
  EXPECT_EQ(g->GlyphList(), nullptr);
}

TEST(GlyphCache, DrawsTheStatesPictureBesideTheCaption) {
  Owned<TZYKGlyph> g(New<TZYKGlyph>());
  g->SetGlyph(Strip(2, 16, {clRed, clBlue}).Get());
  Owned<TZYKButtonLayout> layout(New<TZYKButtonLayout>());
  auto count = [](TBitmap& b, TColor c) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) n += b.Canvas().Pixels(x, y) == c;
    return n;
  };
  Owned<TBitmap> up = testing::Picture(120, 30, [](int, int) { return clWhite; });
  g->DrawButtonGlyphAndText(up->Canvas(), "Caption", nullptr, Rect(0, 0, 120, 30), bsUp, *layout,
                            TZYKDrawTextStyles{dtEnabled}, false, 0);
  // A 16 by 16 cell has 256 pixels, so 150 leaves ample room for the masked ones.
  EXPECT_GT(count(*up, clRed), 150);  // the up cell, its mask corners left out
  EXPECT_EQ(count(*up, clBlue), 0);
  EXPECT_GT(count(*up, clBlack), 10);  // the caption
  Owned<TBitmap> down = testing::Picture(120, 30, [](int, int) { return clWhite; });
  g->DrawButtonGlyphAndText(down->Canvas(), "Caption", nullptr, Rect(0, 0, 120, 30), bsDisabledUp, *layout,
                            TZYKDrawTextStyles{dtEnabled}, false, 0);
  EXPECT_GT(count(*down, clBlue), 150);  // the second cell is the disabled picture
  // An empty glyph draws the caption alone.
  Owned<TZYKGlyph> empty(New<TZYKGlyph>());
  Owned<TBitmap> text = testing::Picture(120, 30, [](int, int) { return clWhite; });
  empty->DrawButtonGlyphAndText(text->Canvas(), "Caption", nullptr, Rect(0, 0, 120, 30), bsUp, *layout,
                                TZYKDrawTextStyles{dtEnabled}, false, 0);
  EXPECT_GT(count(*text, clBlack), 10);
  EXPECT_EQ(count(*text, clRed), 0);
}

}  // namespace
}  // namespace zyk
