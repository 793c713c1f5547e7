// The headless display: choosing it, its picture, its clipboard and its waits.
#include <gtest/gtest.h>

#include <zyk/platform/desktop/open.h>
#include <zyk/platform/display/headless/headless_display.h>

namespace zyk::display {

using namespace zyk::user;

// The test sets nothing itself, so it passes only where the environment it runs in selects the
// headless display.
TEST(HeadlessDisplay, IsChosenByTheEnvironment) {
  auto d = desktop::Open();
  ASSERT_TRUE(d);
  EXPECT_STREQ(d->Name(), "headless");
}

TEST(HeadlessDisplay, PictureStacksVisibleWindowsAndTheirShapes) {
  HeadlessDisplay d;
  DisplayWindowParams p;
  p.bounds = Bounds(10, 10, 4, 4);
  DisplayWindow below = d.CreateWindow(p);
  p.bounds = Bounds(12, 12, 4, 4);
  DisplayWindow above = d.CreateWindow(p);
  // Sixteen pixels fill a window of 4 by 4; the colours are written as 0xRRGGBB.
  std::vector<uint32_t> red(16, 0xFF0000), green(16, 0x00FF00);
  std::vector<TRect> all{Bounds(0, 0, 4, 4)};
  d.Present(below, {red.data(), 4, 4, 4}, all);
  d.Present(above, {green.data(), 4, 4, 4}, all);
  EXPECT_EQ(d.PixelAt({11, 11}), 0x3A6EA5u);  // hidden windows are not seen
  d.SetVisible(below, true, false);
  d.SetVisible(above, true, false);
  EXPECT_EQ(d.PixelAt({11, 11}), 0xFF0000u);
  // The windows cover 10 to 13 and 12 to 15 on both axes, so (13, 13) lies in both and shows the
  // one created later.
  EXPECT_EQ(d.PixelAt({13, 13}), 0x00FF00u);
  std::vector<TRect> corner{Bounds(2, 2, 2, 2)};
  // The shape is relative to the window, so of the window at 12 only the screen pixels 14 and 15
  // remain on each axis.
  d.SetShape(above, corner);
  EXPECT_EQ(d.PixelAt({13, 13}), 0xFF0000u);  // outside the shape the window below shows
  // The picture is one array of rows 1280 pixels wide, so (15, 15) is at index 15 * 1280 + 15 =
  // 19215.
  EXPECT_EQ(d.Picture()[static_cast<size_t>(15) * 1280 + 15], 0x00FF00u);
  d.Restack(below, true);
  EXPECT_EQ(d.PixelAt({13, 13}), 0xFF0000u);
}

TEST(HeadlessDisplay, ClockMovesOnlyWhenToldOrWhenTheProgramWaitsForATimer) {
  HeadlessDisplay d;
  uint64_t start = d.Now();
  // The wait adds its 250 milliseconds to the display's own clock, which makes the exact
  // comparison possible.
  d.Wait(250);
  EXPECT_EQ(d.Now(), start + 250);
  d.Advance(5);
  EXPECT_EQ(d.Now(), start + 255);
  // Waiting without end and without input ends the program instead of hanging.
  d.Wait(-1);
  std::vector<DisplayEvent> events;
  d.Poll(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, DisplayEvent::ConnectionLost);
}

TEST(HeadlessDisplay, AnotherProgramTakingTheClipboardIsReported) {
  HeadlessDisplay d;
  d.ClipboardSetText("ours");
  EXPECT_TRUE(d.ClipboardOwned());
  d.SetForeignClipboard("theirs");
  EXPECT_FALSE(d.ClipboardOwned());
  std::vector<DisplayEvent> events;
  d.Poll(events);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, DisplayEvent::ClipboardLost);
  // Reading the clipboard now gives the other program's text and not the one set before.
  EXPECT_EQ(d.ClipboardText(), std::optional<std::string>("theirs"));
}

}  // namespace zyk::display
