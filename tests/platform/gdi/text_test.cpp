// Fonts, metrics, extents and DrawText layout.
#include <gtest/gtest.h>

#include <cstring>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

// Checks the metrics, extents, drawn glyphs and DrawText layout that result from a chosen font,
// and the enumeration of fonts. A font is normally made and handed straight to a WithFont, which
// keeps it selected for a scope; GetTextMetrics, Extent and the drawing calls then answer for that
// font. Most expected sizes are computed from Extent and the metrics instead of written as
// numbers, so the layout checks do not depend on the exact widths of a face.
HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, int escapement = 0) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfEscapement = escapement;
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

/// Selects a font for the scope.
class WithFont {
 public:
  // Takes over the font: the caller must not delete it or use it after the scope.
  WithFont(HDC dc, HFONT font) : dc_(dc), font_(font), old_(SelectObject(dc, font)) {}
  // The font is swapped out before it is deleted. Two of these in one scope end in reverse order,
  // so the later one puts the earlier font back before that one goes.
  ~WithFont() {
    SelectObject(dc_, old_);
    DeleteObject(font_);
  }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

SIZE Extent(HDC dc, const char* s) {
  SIZE size{};
  // A length of -1 measures up to the terminating null.
  GetTextExtentPoint32(dc, s, -1, &size);
  return size;
}

TEST(Fonts, FontsThatDifferOnlyInUnderlineOrWeightReportTheirOwnMetrics) {
  // Faces are shared and kept after their fonts are gone; what the metrics report must still be each font's.
  Canvas c(4, 4);
  TEXTMETRIC tm;
  // The second round asks for the same fonts after the first ones are deleted, so it meets
  // whatever faces were kept from the first.
  for (int round = 0; round < 2; ++round) {
    {
      WithFont f(c.dc(), MakeFont("Arial", -12));
      GetTextMetrics(c.dc(), &tm);
      EXPECT_EQ(tm.tmUnderlined, 0);
      EXPECT_EQ(tm.tmWeight, FW_NORMAL);
    }
    {
      LOGFONT lf;
      lf.lfHeight = -12;
      lf.lfUnderline = 1;
      lf.lfWeight = FW_LIGHT;
      std::strncpy(lf.lfFaceName, "Arial", LF_FACESIZE - 1);
      WithFont f(c.dc(), CreateFontIndirect(&lf));
      GetTextMetrics(c.dc(), &tm);
      EXPECT_EQ(tm.tmUnderlined, 1);
      EXPECT_EQ(tm.tmWeight, FW_LIGHT);
    }
  }
}

TEST(Fonts, EachFieldTheMetricsTakeGivesAFaceOfItsOwn) {
  // Fonts that differ from the first in one field each, made in turn: none may be drawn with another's face.
  struct Case {
    const char* what;
    void (*change)(LOGFONT&);
    bool (*shows)(const TEXTMETRIC&);
  };
  // A height of -20 asks for 20 pixels without internal leading, so the cell is at least that
  // high. The family sits in the upper four bits of tmPitchAndFamily, hence the mask 0xF0 further
  // down.
  const Case cases[] = {
      {"height", [](LOGFONT& lf) { lf.lfHeight = -20; }, [](const TEXTMETRIC& tm) { return tm.tmHeight >= 20; }},
      {"width", [](LOGFONT& lf) { lf.lfWidth = 20; }, [](const TEXTMETRIC& tm) { return tm.tmAveCharWidth == 20; }},
      {"italic", [](LOGFONT& lf) { lf.lfItalic = 1; }, [](const TEXTMETRIC& tm) { return tm.tmItalic != 0; }},
      {"strike-out", [](LOGFONT& lf) { lf.lfStrikeOut = 1; }, [](const TEXTMETRIC& tm) { return tm.tmStruckOut != 0; }},
      {"character set", [](LOGFONT& lf) { lf.lfCharSet = GREEK_CHARSET; },
       [](const TEXTMETRIC& tm) { return tm.tmCharSet == GREEK_CHARSET; }},
      {"family", [](LOGFONT& lf) { lf.lfPitchAndFamily = FF_DECORATIVE; },
       [](const TEXTMETRIC& tm) { return (tm.tmPitchAndFamily & 0xF0) == FF_DECORATIVE; }},
  };
  Canvas c(4, 4);
  LOGFONT plain;
  plain.lfHeight = -12;
  std::strncpy(plain.lfFaceName, "Arial", LF_FACESIZE - 1);
  TEXTMETRIC tm;
  for (const Case& k : cases) {
    WithFont first(c.dc(), CreateFontIndirect(&plain));
    GetTextMetrics(c.dc(), &tm);
    // The plain font must fail the test first, or passing it after the change would prove nothing.
    EXPECT_FALSE(k.shows(tm)) << k.what;
    LOGFONT changed = plain;
    k.change(changed);
    WithFont second(c.dc(), CreateFontIndirect(&changed));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_TRUE(k.shows(tm)) << k.what;
  }
}

TEST(Fonts, NamesResolveAndReportTheirType) {
  Canvas c(4, 4);
  TEXTMETRIC tm;
  GetTextMetrics(c.dc(), &tm);  // no font selected: the system font
  EXPECT_GT(tm.tmHeight, 10);
  {
    WithFont f(c.dc(), MakeFont("Arial", -11));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_TRUE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    // A negative height counts the characters without internal leading, so -11 must come back as
    // the cell height less that leading.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    char face[LF_FACESIZE];
    GetTextFace(c.dc(), sizeof face, face);
    EXPECT_STREQ(face, "Arial");
  }
  {
    WithFont f(c.dc(), MakeFont("MS Sans Serif", 13));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_FALSE(tm.tmPitchAndFamily & TMPF_TRUETYPE);
    EXPECT_EQ(tm.tmHeight, 13);  // a positive height is the cell height
  }
  for (const char* face : {"Times New Roman", "Courier New", "System"}) {
    WithFont f(c.dc(), MakeFont(face, -14, FW_BOLD));
    GetTextMetrics(c.dc(), &tm);
    EXPECT_EQ(tm.tmWeight, FW_BOLD) << face;
    EXPECT_GE(tm.tmHeight, 14) << face;
  }
  HFONT zero = MakeFont("Arial", 0);
  LOGFONT back;
  // GetObject returns the number of bytes written. The name must come back as requested even when
  // the height is left to the default.
  EXPECT_EQ(GetObject(zero, sizeof back, &back), static_cast<int>(sizeof back));
  EXPECT_STREQ(back.lfFaceName, "Arial");
  DeleteObject(zero);
}

TEST(Fonts, AdvancesAreWholeAndAdditiveAndExtraCounts) {
  Canvas c(4, 4);
  WithFont f(c.dc(), MakeFont("Arial", -11));
  const char* text = "AVAWAY. Tofu, ffi";
  int sum = 0;
  // Measures each character alone; the sum is what the whole string must come to.
  for (const char* p = text; *p; ++p) {
    SIZE one{};
    GetTextExtentPoint32(c.dc(), p, 1, &one);
    sum += one.cx;
  }
  EXPECT_EQ(Extent(c.dc(), text).cx, sum);  // no kerning, no ligatures
  EXPECT_EQ(SetTextCharacterExtra(c.dc(), 2), 0);
  // The extra is added after each character, the last included: 17 characters at 2 pixels make 34.
  EXPECT_EQ(Extent(c.dc(), text).cx, sum + 2 * static_cast<int>(std::strlen(text)));
  EXPECT_EQ(SetTextCharacterExtra(c.dc(), 0), 2);
  int fit = 0;
  int dx[3];
  SIZE size;
  // The limit is exactly two letters wide, so an exact fit counts as fitting. The running widths
  // are filled in past the fit, which makes dx[2] the full width.
  GetTextExtentExPoint(c.dc(), "iii", 3, Extent(c.dc(), "ii").cx, &fit, dx, &size);
  EXPECT_EQ(fit, 2);
  EXPECT_EQ(dx[2], size.cx);
}

TEST(Text, GlyphsAreExactlyTheTextColourAndARedrawLandsOnTheSamePixels) {
  Canvas c(60, 16);
  WithFont f(c.dc(), MakeFont("Arial", -12));
  SetTextColor(c.dc(), RGB(255, 0, 0));
  // Transparent, so the second draw clears nothing: a shift by one pixel would leave extra red
  // behind.
  SetBkMode(c.dc(), TRANSPARENT);
  TextOut(c.dc(), 2, 1, "Hello", -1);
  const std::string once = c.Picture();
  // Blended edge pixels would have colours outside the legend and show as '?'.
  EXPECT_EQ(once.find('?'), std::string::npos) << once;  // only white and red: no smoothing
  EXPECT_NE(once.find('r'), std::string::npos);
  // "llo" drawn again at the summed offset of "He" covers the same pixels.
  TextOut(c.dc(), 2 + Extent(c.dc(), "He").cx, 1, "llo", -1);
  EXPECT_EQ(c.Picture(), once);
}

TEST(Text, AlignmentBaselineAndOpaqueBackground) {
  Canvas c(40, 20);
  WithFont f(c.dc(), MakeFont("Arial", -12));
  TEXTMETRIC tm;
  GetTextMetrics(c.dc(), &tm);
  SetBkColor(c.dc(), RGB(0, 255, 0));
  TextOut(c.dc(), 1, 2, "x", 1);
  EXPECT_EQ(GetPixel(c.dc(), 1, 2), RGB(0, 255, 0));  // the cell is filled from the top-left
  // The cell covers tmHeight rows from y = 2, so this is the first row below it.
  EXPECT_EQ(GetPixel(c.dc(), 1, 2 + tm.tmHeight), RGB(255, 255, 255));
  PatBlt(c.dc(), 0, 0, 40, 20, WHITENESS);
  SetTextAlign(c.dc(), TA_BASELINE | TA_RIGHT);
  TextOut(c.dc(), 30, 15, "x", 1);
  EXPECT_EQ(GetPixel(c.dc(), 30, 15 - tm.tmAscent), RGB(255, 255, 255));
  // With TA_RIGHT the cell ends just before x = 30, making 29 its last column. The baseline at 15
  // puts its rows from 15 - tmAscent to 15 + tmDescent - 1.
  EXPECT_EQ(GetPixel(c.dc(), 29, 15 - tm.tmAscent), RGB(0, 255, 0));
  EXPECT_EQ(GetPixel(c.dc(), 29, 15 + tm.tmDescent - 1), RGB(0, 255, 0));
}

TEST(Text, RotatedTextKeepsItsExtent) {
  Canvas c(40, 40);
  WithFont straight(c.dc(), MakeFont("Arial", -12));
  const SIZE flat = Extent(c.dc(), "Hello");
  // Escapement is in tenths of a degree, counter-clockwise: 900 is a quarter turn.
  WithFont rotated(c.dc(), MakeFont("Arial", -12, FW_NORMAL, 900));
  EXPECT_EQ(Extent(c.dc(), "Hello").cx, flat.cx);
  SetBkMode(c.dc(), TRANSPARENT);
  TextOut(c.dc(), 5, 38, "Hello", -1);  // runs upwards
  // Starting values for an empty canvas: if nothing were drawn, top would stay at 40 and fail the
  // first check below.
  int top = 40, right = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (GetPixel(c.dc(), x, y) == 0) {
        top = std::min(top, y);
        right = std::max(right, x);
      }
    }
  }
  // The text climbs from y = 38 by about its flat width; 4 pixels allow for blank space at its
  // end. Its height now runs to the right from x = 5.
  EXPECT_LT(top, 38 - flat.cx + 4);
  EXPECT_LT(right, 5 + flat.cy);
}

TEST(Fonts, EnumerationReportsFamiliesAndStopsWhenAsked) {
  struct Seen {
    int calls = 0;
    DWORD arialType = 0;
    DWORD sansSerifType = 0;
  } seen;
  // The callback captures nothing, so it can be passed as a plain function pointer; the counters
  // travel through the LPARAM instead.
  auto proc = [](const LOGFONT* lf, const TEXTMETRIC*, DWORD type, LPARAM data) {
    auto* s = reinterpret_cast<Seen*>(data);
    ++s->calls;
    if (std::strcmp(lf->lfFaceName, "Arial") == 0) s->arialType = type;
    if (std::strcmp(lf->lfFaceName, "MS Sans Serif") == 0) s->sansSerifType = type;
    // Any value but 0 asks for the next font.
    return 1;
  };
  EnumFonts(0, nullptr, proc, reinterpret_cast<LPARAM>(&seen));
  EXPECT_GT(seen.calls, 3);
  EXPECT_EQ(seen.arialType, TRUETYPE_FONTTYPE);
  EXPECT_EQ(seen.sansSerifType, RASTER_FONTTYPE);
  Seen none;
  EnumFontFamilies(0, "No Such Face At All", proc, reinterpret_cast<LPARAM>(&none));
  EXPECT_EQ(none.calls, 0);
  int calls = 0;
  EnumFonts(
      0, nullptr,
      [](const LOGFONT*, const TEXTMETRIC*, DWORD, LPARAM data) {
        ++*reinterpret_cast<int*>(data);
        // Returning 0 ends the enumeration, so the count stays at 1 however many fonts exist.
        return 0;
      },
      reinterpret_cast<LPARAM>(&calls));
  EXPECT_EQ(calls, 1);
}

TEST(DrawTextTest, CalcRectBreaksAndTabs) {
  Canvas c(200, 100);
  WithFont f(c.dc(), MakeFont("Arial", -11));
  TEXTMETRIC tm;
  GetTextMetrics(c.dc(), &tm);
  const int h = tm.tmHeight;
  RECT r{10, 20, 10, 20};
  // "\r\n" and "\n\r" each count as one break, as do a lone "\r" and "\n", so this is five lines.
  EXPECT_EQ(DrawText(c.dc(), "one\r\ntwo\n\rthree\rfour\nfive", -1, &r, DT_CALCRECT), 5 * h);
  EXPECT_EQ(r.Left, 10);
  EXPECT_EQ(r.Top, 20);
  // DT_CALCRECT keeps the top-left corner and moves the right edge to the widest line, here
  // "three".
  EXPECT_EQ(r.Right, 10 + Extent(c.dc(), "three").cx);
  RECT s{0, 0, 0, 0};
  DrawText(c.dc(), "one\r\ntwo", -1, &s, DT_CALCRECT | DT_SINGLELINE | DT_WORDBREAK);  // single line wins
  EXPECT_EQ(s.Bottom, h);
  RECT t{0, 0, 0, 0};
  DrawText(c.dc(), "\t", -1, &t, DT_CALCRECT | DT_EXPANDTABS);
  EXPECT_EQ(t.Right, 8 * tm.tmAveCharWidth);  // one stop, never 0
  RECT p{0, 0, 0, 0};
  DrawText(c.dc(), "&File", -1, &p, DT_CALCRECT);
  // The '&' marks the next letter as a shortcut and takes no width itself; DT_NOPREFIX below
  // measures it as an ordinary character.
  EXPECT_EQ(p.Right, Extent(c.dc(), "File").cx);
  RECT q{0, 0, 0, 0};
  DrawText(c.dc(), "&File", -1, &q, DT_CALCRECT | DT_NOPREFIX);
  EXPECT_EQ(q.Right, Extent(c.dc(), "&File").cx);
  // Word breaks at spaces; a word wider than the rectangle widens it.
  const int word = Extent(c.dc(), "word").cx;
  // Two spare pixels are too few for a second word, so each of the three gets its own line.
  RECT w{0, 0, word + 2, 0};
  EXPECT_EQ(DrawText(c.dc(), "word word word", -1, &w, DT_CALCRECT | DT_WORDBREAK), 3 * h);
  RECT wide{0, 0, 5, 0};
  DrawText(c.dc(), "unbreakable", -1, &wide, DT_CALCRECT | DT_WORDBREAK);
  EXPECT_EQ(wide.Right, Extent(c.dc(), "unbreakable").cx);
  EXPECT_EQ(wide.Bottom, h);
  RECT edit{0, 0, word, 0};
  // DT_EDITCONTROL also breaks inside a word, so text wider than the rectangle runs on to a second
  // line instead of widening it.
  EXPECT_GT(DrawText(c.dc(), "unbreakable", -1, &edit, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL), h);
}

TEST(DrawTextTest, DrawsAlignedClippedAndWithEllipsis) {
  Canvas c(100, 20);
  WithFont f(c.dc(), MakeFont("Arial", -11));
  SetBkMode(c.dc(), TRANSPARENT);
  RECT r{10, 0, 90, 20};
  DrawText(c.dc(), "Wide text that will not fit here at all", -1, &r, DT_SINGLELINE | DT_END_ELLIPSIS);
  for (int y = 0; y < 20; ++y) {
    // Columns 9 and 90 are the first ones outside the rectangle on either side, where overflowing
    // text would show first.
    for (int x : {0, 9, 90, 99}) EXPECT_EQ(GetPixel(c.dc(), x, y), RGB(255, 255, 255)) << x << "," << y;
  }
  PatBlt(c.dc(), 0, 0, 100, 20, WHITENESS);
  RECT right{0, 0, 100, 20};
  DrawText(c.dc(), "l", -1, &right, DT_SINGLELINE | DT_RIGHT | DT_VCENTER);
  bool leftEmpty = true;
  for (int y = 0; y < 20; ++y) {
    // A narrow "l" set to the right fits into the last ten columns, so the first 90 must stay
    // white.
    for (int x = 0; x < 90; ++x) leftEmpty &= GetPixel(c.dc(), x, y) == RGB(255, 255, 255);
  }
  EXPECT_TRUE(leftEmpty);
}

}  // namespace
}  // namespace zyk::gdi::test
