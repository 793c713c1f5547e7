// Icons: copying, describing, drawing through the mask, and the stock ones.
#include <gtest/gtest.h>

#include "picture.h"

namespace zyk::gdi::test {
namespace {

using namespace zyk::win;

// Builds an icon from a one-bit mask and a colour bitmap, draws it, reads its parts back and
// destroys it, then does the same kind of checks on stock handles. Created icons must be
// independent of their source bitmaps and die once. Stock ones must keep the same handle even
// after DestroyIcon reports success.
TEST(Icons, DrawnThroughTheirMaskAndCopiedOnCreation) {
  Canvas mask(2, 1, true), color(2, 1);
  SetPixel(mask.dc(), 0, 0, 0);  // opaque left pixel, see-through right one
  SetPixel(color.dc(), 0, 0, RGB(255, 0, 0));
  // Where the mask bit is 1 the colour is XORed onto the target, so it must be black there: blue ^
  // 0 stays blue at x = 1.
  PatBlt(color.dc(), 1, 0, 1, 1, BLACKNESS);
  ICONINFO info;
  info.hbmMask = mask.bitmap();
  info.hbmColor = color.bitmap();
  HICON icon = CreateIconIndirect(&info);
  ASSERT_NE(icon, 0u);
  SetPixel(color.dc(), 0, 0, RGB(0, 255, 0));  // the icon holds its own copy
  Canvas target(2, 1);
  SetPixel(target.dc(), 1, 0, RGB(0, 0, 255));
  SetTextColor(target.dc(), RGB(1, 2, 3));
  EXPECT_TRUE(DrawIcon(target.dc(), 0, 0, icon));
  EXPECT_EQ(target.Picture(), "rb\n");
  EXPECT_EQ(GetTextColor(target.dc()), RGB(1, 2, 3));
  ICONINFO back;
  ASSERT_TRUE(GetIconInfo(icon, &back));
  BITMAP bm;
  GetObject(back.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // GetIconInfo hands out bitmaps that belong to the caller, so both are deleted here.
  DeleteObject(back.hbmMask);
  DeleteObject(back.hbmColor);
  EXPECT_TRUE(DestroyIcon(icon));
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_FALSE(DrawIcon(target.dc(), 0, 0, icon));
}

TEST(Icons, StockIconsAndCursorsExistAndStay) {
  for (UINT_PTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
    HICON icon = LoadIcon(0, id);
    ASSERT_NE(icon, 0u) << id;
    EXPECT_EQ(LoadIcon(0, id), icon);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(LoadIcon(0, id), icon);  // stock: never destroyed
  }
  HCURSOR arrow = LoadStockCursor(0, IDC_ARROW);
  ICONINFO info;
  ASSERT_TRUE(GetIconInfo(arrow, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 0u);
  // Without a colour bitmap both 32-row masks share hbmMask, which gives the 64 rows below.
  EXPECT_EQ(info.hbmColor, 0u);
  BITMAP bm;
  GetObject(info.hbmMask, sizeof bm, &bm);
  EXPECT_EQ(bm.bmHeight, 64);  // AND above XOR
  DeleteObject(info.hbmMask);
  EXPECT_NE(LoadStockCursor(0, IDC_IBEAM), 0u);
  EXPECT_EQ(LoadStockCursor(0, 12345), 0u);
}

}  // namespace
}  // namespace zyk::gdi::test
