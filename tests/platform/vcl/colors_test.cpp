// Colours: values, names and the form-file identifiers.
#include <gtest/gtest.h>

#include <vector>

#include <zyk/platform/gdi/sys_colors.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/graphics/colors.h>

namespace zyk {
namespace {

TEST(Colors, SystemColoursAreNegativeAndConvert) {
  EXPECT_EQ(static_cast<uint32_t>(clBtnFace), 0xFF00000Fu);
  EXPECT_LT(clBtnFace, 0);
  EXPECT_EQ(clNone, 0x1FFFFFFF);
  EXPECT_EQ(ColorToRGB(clBtnFace), win::GetSysColor(win::COLOR_BTNFACE));
  EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
  EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
}

TEST(Colors, NamesAndHexRoundTrip) {
  EXPECT_EQ(ColorToString(clBtnFace), "clBtnFace");
  EXPECT_EQ(ColorToString(clSilver), "clSilver");
  EXPECT_EQ(ColorToString(static_cast<TColor>(0x00123456)), "$00123456");
  for (TColor c :
       {clBtnFace, clNone, clDefault, clWhite, static_cast<TColor>(0x00ABCDEF), static_cast<TColor>(0x02000080)}) {
    EXPECT_EQ(StringToColor(ColorToString(c)), c);
  }
  EXPECT_EQ(StringToColor("CLRED"), clRed);
  EXPECT_EQ(StringToColor("255"), clRed);
  EXPECT_EQ(StringToColor("clLtGray"), clSilver);
  EXPECT_THROW(StringToColor("reddish"), EConvertError);
  EXPECT_THROW(StringToColor(""), EConvertError);
}

TEST(Colors, ValuesStandardFirstAndTypeInfoUsesIdentifiers) {
  std::vector<std::string> names;
  GetColorValues([&](const std::string& n) { names.push_back(n); });
  ASSERT_GE(names.size(), 17u);
  EXPECT_EQ(names[0], "clBlack");
  EXPECT_EQ(names[15], "clWhite");
  EXPECT_NE(std::find(names.begin() + 16, names.end(), "clNone"), names.end());
  const TypeInfo* t = TypeInfoOf<TColor>();
  EXPECT_EQ(t->name, "TColor");
  std::string ident;
  ASSERT_TRUE(t->idents.toIdent(clHighlight, ident));
  EXPECT_EQ(ident, "clHighlight");
  EXPECT_FALSE(t->idents.toIdent(0x123456, ident));
  int64_t v = 0;
  ASSERT_TRUE(t->idents.fromIdent("clWindow", v));
  EXPECT_EQ(v, clWindow);
}

}  // namespace
}  // namespace zyk
