/*
 * Checks the conversion between a TFont and a line of seven comma-separated fields: name, size,
 * colour and four flags for bold, italic, underline and strikeout. The fixture owns one font,
 * which a test fills through Set before writing it out or hands to the reader. The expectations
 * cover the exact text, the round trip, and how much of the font has changed when a field cannot
 * be converted.
 */
#include <zyk/foundation/settings/font_text.h>

#include <gtest/gtest.h>

namespace zyk {
namespace {

class FontTextTest : public ::testing::Test {
 protected:
  Owned<TFont> font{New<TFont>()};
  void Set(const char* name, int size, TColor color, TFontStyles style) {
    font->SetName(TFontName(name));
    font->SetSize(size);
    font->SetColor(color);
    font->SetStyle(style);
  }
};

TEST_F(FontTextTest, WritesSevenFields) {
  Set("Arial", 10, clRed, {fsBold});
  EXPECT_EQ(ZYKFontToString(*font), "Arial,10,clRed,1,0,0,0");
  Set("Courier New", 12, TColor(0x00123456), {fsBold, fsItalic, fsUnderline, fsStrikeOut});
  EXPECT_EQ(ZYKFontToString(*font), "Courier New,12,$00123456,1,1,1,1");
}

TEST_F(FontTextTest, ReadsBackWhatItWrites) {
  Set("Liberation Serif", 14, clBtnFace, {fsItalic, fsStrikeOut});
  const std::string text = ZYKFontToString(*font);
  Owned<TFont> other(New<TFont>());
  ZYKStringToFont(text, *other);
  EXPECT_EQ(std::string(other->Name()), "Liberation Serif");
  EXPECT_EQ(other->Size(), 14);
  EXPECT_EQ(other->Color(), clBtnFace);
  EXPECT_EQ(other->Style(), (TFontStyles{fsItalic, fsStrikeOut}));
}

TEST_F(FontTextTest, AnyOtherNumberOfFieldsChangesNothing) {
  Set("Arial", 9, clBlue, {fsBold});
  // A comma inside the name splits it, so "Times, Roman" makes eight fields and is refused like
  // the text with one flag too many.
  for (const char* text : {"", "Arial,10,clRed,1,0,0", "Arial,10,clRed,1,0,0,0,0", "Times, Roman,10,clRed,1,0,0,0"}) {
    ZYKStringToFont(text, *font);
    EXPECT_EQ(ZYKFontToString(*font), "Arial,9,clBlue,1,0,0,0") << "'" << text << "'";
  }
}

TEST_F(FontTextTest, LenientSizeAndStyleNumbers) {
  ZYKStringToFont(" Tahoma ,,clGreen,1,256,2,0", *font);
  EXPECT_EQ(std::string(font->Name()), " Tahoma ") << "the name is taken as it stands";
  EXPECT_EQ(font->Size(), 10) << "an empty size reads as 10";
  EXPECT_EQ(font->Color(), clGreen);
  EXPECT_EQ(font->Style(), (TFontStyles{fsBold, fsUnderline})) << "256 has a zero low byte";
  ZYKStringToFont("Tahoma,x7,$FF,0,0,0,1", *font);
  EXPECT_EQ(font->Size(), 10);
  EXPECT_EQ(font->Color(), TColor(0xFF));
  EXPECT_EQ(font->Style(), (TFontStyles{fsStrikeOut}));
}

TEST_F(FontTextTest, BadColourOrStyleRaisesAfterTheFieldsBefore) {
  Set("Arial", 9, clBlue, {});
  EXPECT_THROW(ZYKStringToFont("Verdana,16,notacolour,1,0,0,0", *font), EConvertError);
  EXPECT_EQ(std::string(font->Name()), "Verdana");
  EXPECT_EQ(font->Size(), 16);
  EXPECT_EQ(font->Color(), clBlue);
  // Flags reach the font one by one: bold and italic are already set when "x" fails, and the
  // strikeout behind it is not reached.
  EXPECT_THROW(ZYKStringToFont("Verdana,16,clRed,1,1,x,1", *font), EConvertError);
  EXPECT_EQ(font->Color(), clRed);
  EXPECT_EQ(font->Style(), (TFontStyles{fsBold, fsItalic}));
}

}  // namespace
}  // namespace zyk
