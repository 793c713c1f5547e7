// XPM pictures: colours by value, by symbolic name and None, several characters a pixel, and damaged pictures
// refused without touching the bitmap.
#include <gtest/gtest.h>

#include <vector>

#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/vcl/graphics/bitmap.h>
#include <zyk/platform/vcl/graphics/xpm.h>

namespace zyk {
namespace {

TEST(Xpm, ColoursComeFromValuesSymbolsAndNone) {
  const char* const picture[] = {
      "3 2 4 2",  "..\tc None", "ab c #F00 s Mark", "cd c #00ff00", "ef s Face c #000080008000",
      "..abcd", "efef.."};
  const TXpmSymbol symbols[] = {{"Face", clYellow}, {"Unused", clRed}};
  Owned<TBitmap> bitmap(New<TBitmap>());
  LoadXpm(*bitmap, picture, clBlue, symbols);
  ASSERT_EQ(bitmap->Width(), 3);
  ASSERT_EQ(bitmap->Height(), 2);
  TCanvas& c = bitmap->Canvas();
  EXPECT_EQ(c.Pixels(0, 0), clBlue);    // None
  EXPECT_EQ(c.Pixels(1, 0), clRed);     // "#F00"; its symbol is not given, so the value counts
  EXPECT_EQ(c.Pixels(2, 0), clLime);    // "#00ff00"
  EXPECT_EQ(c.Pixels(0, 1), clYellow);  // the symbol wins over the value
  EXPECT_EQ(c.Pixels(2, 1), clBlue);
}

TEST(Xpm, DamagedPicturesAreRefusedAndTheBitmapStays) {
  const std::vector<std::vector<const char*>> damaged = {
      {},
      {"2 1 1"},                                        // too few values
      {"2 1 1 1", ". c #000"},                          // a row missing
      {"2 1 1 1", ". c #000", "."},                     // a short row
      {"2 1 1 1", ". c #000", ".x"},                    // an undeclared pixel
      {"2 1 1 1", ". c #00", ".."},                     // a colour of the wrong length
      {"2 1 1 1", ". c #00000g", ".."},                 // not hexadecimal
      {"2 1 1 1", ". q #000", ".."},                    // an unknown key
      {"2 1 1 1", ". s Name", ".."},                    // a symbol without a colour to fall back on
      {"0 1 1 1", ". c #000", ""},                      // no pixels
      {"99999 1 1 1", ". c #000", ".."},                // absurdly wide
      {"2 99999 1 1", ". c #000", ".."},                // more rows than lines
      {"2 1 1 9", ". c #000", ".."},                    // too many characters a pixel
      {"2 1 x 1", ". c #000", ".."},                    // not a number
      {"2 1 2147483647 1", ". c #000", ".."},           // more colours than lines
  };
  Owned<TBitmap> bitmap(New<TBitmap>());
  bitmap->SetSize(4, 4);
  for (size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_THROW(LoadXpm(*bitmap, damaged[i], clBlack), EInvalidGraphic) << i;
    EXPECT_EQ(bitmap->Width(), 4) << i;
  }
}

}  // namespace
}  // namespace zyk
