// The caption bar and caption-text areas of real windows, from the window
// layer's frame metrics (borders 1, sizing frames 4, captions 19 and 15,
// caption buttons 18 and 15, small icons 16).
#include <zyk/foundation/windows/nc_metrics.h>

#include <gtest/gtest.h>

#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/messages.h>
#include <zyk/platform/user/windows/windows.h>

namespace zyk {
namespace {

TEST(CaptionArea, MetricsCombineAsTheyAreNamed) {
  EXPECT_EQ(ZYKNCBORDERWIDTH(), ZYKNCFIXBORDERWIDTH() + ZYKNCSIZEBORDERWIDTH() - 1);
  EXPECT_EQ(ZYKNCBORDERHEIGHT(), ZYKNCFIXBORDERHEIGHT() + ZYKNCSIZEBORDERHEIGHT() - 1);
  ASSERT_EQ(ZYKNCFIXBORDERWIDTH(), 1);
  ASSERT_EQ(ZYKNCSIZEBORDERWIDTH(), 4);
  ASSERT_EQ(ZYKNCCAPTIONHEIGHT(), 19);
  ASSERT_EQ(ZYKNCSMALLCAPTIONHEIGHT(), 15);
  ASSERT_EQ(ZYKNCBITMAPWIDTH(), 18);
  ASSERT_EQ(ZYKNCSMALLBITMAPWIDTH(), 15);
  ASSERT_EQ(ZYKNCCAPTIONICONWIDTH(), 16);
}

TEST(CaptionArea, OfSizeableWindowsAndToolWindows) {
  TestUi ui;
  win::WNDCLASSEX wc;
  wc.lpfnWndProc = &win::DefWindowProc;
  wc.lpszClassName = "ZykTestFrame";
  win::RegisterClassEx(&wc);
  struct Case {
    const char* what;
    win::DWORD style, exStyle;
    int width;
    uint16_t flagsIn;
    TRect caption, text;
    uint16_t flagsOut;
  };
  const Case cases[] = {
      // Frame 4 all round; close button 3 + 18, icon 16 + 4 + 1, two boxes 2 x 18.
      {"sizeable, caption ends at the text",
       win::WS_OVERLAPPEDWINDOW,
       0,
       300,
       ncfCaptionToText,
       {4, 4, 239, 22},
       {25, 4, 239, 22},
       ncfCaptionToText | ncfShowsIcon},
      {"sizeable, caption starts at the text",
       win::WS_OVERLAPPEDWINDOW,
       0,
       300,
       ncfCaptionToText | ncfIconStartsText,
       {25, 4, 239, 22},
       {27, 4, 239, 22},
       ncfCaptionToText | ncfIconStartsText | ncfShowsIcon},
      // A small caption of 15; the text keeps it, less the close button (3 + 15) and the tool insets.
      {"tool window",
       win::WS_POPUP | win::WS_CAPTION | win::WS_SYSMENU,
       win::WS_EX_TOOLWINDOW,
       200,
       0,
       {3, 3, 197, 17},
       {4, 3, 180, 17},
       ncfToolCaption},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const win::HWND window = win::CreateWindowEx(c.exStyle, "ZykTestFrame", "", c.style | win::WS_VISIBLE, 10, 10,
                                                 c.width, 120, 0, 0, 0, nullptr);
    ASSERT_NE(window, 0u);
    TRect caption, text;
    uint16_t flags = c.flagsIn;
    ZYKNCCalcDrawingArea(window, caption, text, flags);
    EXPECT_EQ(caption, c.caption) << caption.Left << "," << caption.Top << "," << caption.Right << ","
                                  << caption.Bottom;
    EXPECT_EQ(text, c.text) << text.Left << "," << text.Top << "," << text.Right << "," << text.Bottom;
    EXPECT_EQ(flags, c.flagsOut);
    win::DestroyWindow(window);
  }
}

}  // namespace
}  // namespace zyk
