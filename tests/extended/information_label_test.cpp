// The information label: how caption, colon, tabs and value make its line, the digit pattern, the live items that
// repaint only when their value changes, the room it takes on a status bar, and a pool without timers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <zyk/extended/bars/status_bar.h>
#include <zyk/extended/labels/information_label.h>
#include <zyk/foundation/application/application.h>
#include <zyk/foundation/text/text_drawing.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/exceptions.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/painting.h>

#include "support/library_application.h"

namespace zyk {
namespace {

// Each test gets a white form, not yet shown, with one information label at (10, 10), and an
// application whose timer pool serves the label. Most tests set properties and compare InfoText
// with a line built from GetSystemInfoString, so they hold on any machine. Those about painting
// show the form, advance the clock of the test desktop and read pixels.
class InformationLabel : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    form->SetBounds(30, 30, 400, 200);
    form->SetColor(clWhite);
    label = New<TZYKInformationLabel>(form);
    label->SetParent(form);
    label->SetLeft(10);
    label->SetTop(10);
  }
  /// Paints over the label's place on the screen, outside any paint: only a repaint brings the label back.
  void Smear() {
    // Drawing through GetDC sends no paint message, so the label does not know that it was
    // covered. BoundsRect fits this device context because both count from the form's client area.
    const win::HDC dc = win::GetDC(form->Handle());
    const win::HBRUSH red = win::CreateSolidBrush(ColorToRGB(clRed));
    const win::RECT r = label->BoundsRect();
    win::FillRect(dc, &r, red);
    win::DeleteObject(red);
    win::ReleaseDC(form->Handle(), dc);
    ui.Pump();
  }
  // One pixel near the corner is enough: a repaint of the label would replace the red there.
  bool Smeared() { return ui.Pixel(label, TPoint{1, 1}) == clRed; }
  TestUi ui;
  LibraryApplication library;  // the timer pool
  TForm* form = nullptr;
  TZYKInformationLabel* label = nullptr;
};

TEST_F(InformationLabel, CaptionSeparatorsAndValueMakeTheLine) {
  // The expected value comes from the same function that the label is tested against, since the
  // user name differs from machine to machine.
  const std::string user = GetSystemInfoString(itUser, 0, "");
  EXPECT_EQ(label->Info(), itUser);
  struct Case {
    bool standard;
    const char* caption;
    int8_t colon, tabs;
    std::string line;
  };
  // A colon of -1 means none, 0 puts it right after the caption, and n puts it after the nth tab:
  // colon 1 with one tab gives "Username", tab, ":". Without tabs a blank may stand before the
  // value, as in "Who: ". Tabs of -1 become 255.
  const Case cases[] = {
      {true, "", -1, 1, "Username\t" + user},
      {true, "", 0, 1, "Username:\t" + user},
      {true, "", 1, 1, "Username\t:" + user},
      {true, "", 2, 2, "Username\t\t:" + user},
      {true, "", 3, 2, "Username\t\t" + user},  // a colon after a tab that is not there goes nowhere
      {true, "", -1, 0, "Username" + user},
      {true, "Who", -1, 0, "Username " + user},  // the own caption, though not shown, asks for the blank
      {false, "Who", -1, 1, "Who\t" + user},
      {false, "Who", 0, 0, "Who: " + user},
      {true, "", -1, -1, "Username" + std::string(255, '\t') + user},  // the count is a byte
  };
  for (const Case& c : cases) {
    label->SetStandartCaption(c.standard);
    label->SetCaption(c.caption);
    label->SetDB(c.colon);
    label->SetTabs(c.tabs);
    // An int8_t would be printed as a character; the braces turn it into a readable number.
    EXPECT_EQ(label->InfoText(), c.line) << c.caption << " " << int{c.colon} << " " << int{c.tabs};
  }
}

TEST(NumberPattern, OnlyZerosAreDigitPlaces) {
  // Digits fill the zeros from the right, and other characters stay where they are. For "123" and
  // "#0" the 3 takes the zero, "#" is kept and the remaining 12 goes in front: "12#3". Places
  // without a digit become 0, so "5" in "000" gives "005".
  const std::tuple<const char*, const char*, const char*> cases[] = {{"1234567", "0,000,000", "1,234,567"},
                                                                     {"5", "000", "005"},
                                                                     {"12", "0.0", "1.2"},
                                                                     {"123456789", "0,000", "123456,789"},
                                                                     {"12345", "0,000,000", "0,012,345"},
                                                                     {"123", "#0", "12#3"},
                                                                     {"42", "", "42"},
                                                                     {"", "00", "00"}};
  for (const auto& [value, pattern, shaped] : cases)
    EXPECT_EQ(ZYKFormatNumberPattern(value, pattern), shaped) << value << " " << pattern;
}

TEST_F(InformationLabel, ThePatternShapesOnlyNumericItems) {
  // Set before the item is chosen and left on for the user name, to show that a text item passes
  // through unshaped.
  label->SetNumberFormat("0,000");
  label->SetInfo(itColorDepth);
  const std::string depth = GetSystemInfoString(itColorDepth, 0, "");
  EXPECT_EQ(label->InfoText(), "Colordepth (in bits)\t" + ZYKFormatNumberPattern(depth, "0,000"));
  label->SetInfo(itUser);
  EXPECT_EQ(label->InfoText(), "Username\t" + GetSystemInfoString(itUser, 0, ""));
  // The divisor divides sizes; 0 counts as 1.
  label->SetInfo(itMemSize);
  // With the pattern cleared, the divided size can be compared directly with the plain value.
  label->SetNumberFormat("");
  label->SetDevide(1024 * 1024);
  EXPECT_EQ(label->InfoText(), "Memory size\t" + GetSystemInfoString(itMemSize, 1024 * 1024, ""));
}

TEST_F(InformationLabel, OnlyTheLiveItemsRunTheirTimer) {
  // The label takes its timer when it is made, even for an item that never changes. The timer
  // stays switched off until a live item is chosen.
  TZYKTimerItem* timer = ZYKApplication->GetTimer(label->TimerIdent());
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->Enabled());
  label->SetInfo(itCapsLock);
  EXPECT_TRUE(timer->Enabled());
  // Lock keys are looked at four times a second, the clock once.
  EXPECT_EQ(timer->Interval(), 250);
  label->SetInfo(itCurrentDateTime);
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 1000);
  label->SetInfo(itTempPath32);
  EXPECT_FALSE(timer->Enabled());
  // Kept in a local because the label cannot be asked after Free.
  const uint16_t ident = label->TimerIdent();
  label->Free();
  EXPECT_EQ(ZYKApplication->GetTimer(ident), nullptr);
}

TEST_F(InformationLabel, ALockKeyRepaintsWhenItsStateChangesAndOnlyThen) {
  label->SetInfo(itNumLock);
  ui.Show(form);
  const std::string before = label->InfoText();
  // Longer than one interval of 250 ms, so the first tick is over before the label is smeared.
  ui.Advance(300);
  Smear();
  // At least two more ticks pass in 600 ms. If one of them repainted without a change, the red
  // would be gone.
  ui.Advance(600);
  EXPECT_TRUE(Smeared()) << "repainted though the state stayed";
  ui.Key(win::VK_NUMLOCK);
  // One interval after the key press a tick must have noticed the new state.
  ui.Advance(250);
  EXPECT_FALSE(Smeared());
  EXPECT_NE(label->InfoText(), before);
  EXPECT_TRUE(label->InfoText() == "NumLock\tOn" || label->InfoText() == "NumLock\tOff") << label->InfoText();
}

TEST_F(InformationLabel, TheDateFormatCountsOnlyForTheDateItem) {
  label->SetDateTimeFormat("yyyy");
  label->SetInfo(itCurrentDateTime);
  const std::string line = label->InfoText();
  // "Date and time" and its tab make 14 characters, and the four digits of the year follow.
  ASSERT_EQ(line.substr(0, 14), "Date and time\t");
  EXPECT_EQ(line.size(), 14u + 4u);
  EXPECT_EQ(line.substr(14), GetSystemInfoString(itCurrentDateTime, 0, "yyyy"));
  // A new format resizes the label at once while the date is shown, and not for any other item.
  const int narrow = label->Width();
  label->SetDateTimeFormat("yyyy yyyy yyyy");
  EXPECT_GT(label->Width(), narrow);
  label->SetInfo(itDOSVersion);
  const int width = label->Width();
  label->SetDateTimeFormat("y");
  EXPECT_EQ(label->Width(), width);
}

TEST_F(InformationLabel, OnAStatusBarTheTextStartsAfterTheControlGap) {
  label->SetInfo(itDOSVersion);
  label->SetTransparent(false);
  label->SetColor(clWhite);
  label->Font().SetColor(clBlack);
  label->Bevel().SetBevelStyleInner(TZYKBevelStyle::bvLowered);
  // The width with its bevel but without a status bar, to be compared with the width on the bar.
  const int alone = label->Width();
  auto* bar = New<TZYKStatusBar>(form);
  bar->SetParent(form);
  bar->SetControlGap(12);
  label->SetParent(bar);
  label->SetCaption("");
  label->SetLeft(0);
  label->SetTop(0);
  // Tabs goes to 2 and back to 1, a real change each time. The label ends with the same line as
  // before but sized on the bar, so only the gap of 12 can make a difference.
  label->SetTabs(2);
  label->SetTabs(1);
  EXPECT_EQ(label->Width(), alone + 12);
  ui.Show(form);
  // Columns are searched from the left and the first one with black ink ends the search. If no
  // text was drawn, first stays -1 and the check below fails as well.
  int first = -1;
  for (int x = 0; x < label->Width() && first < 0; ++x)
    for (int y = 0; y < label->Height(); ++y)
      if (ui.Pixel(label, TPoint{x, y}) == clBlack) {
        first = x;
        break;
      }
  EXPECT_GE(first, 12);
  if (const char* dir = std::getenv("ZYK_PICTURES")) ui.SavePicture(std::string(dir) + "/information_label_bar.png");
}

TEST_F(InformationLabel, WithoutAFreeTimerNoLabelIsMade) {
  // AddTimer returns 0 when the pool is full, which ends the loop below. The fixture's own label
  // already holds one timer.
  std::vector<uint16_t> taken;
  while (const uint16_t ident = ZYKApplication->AddTimer(1000, nullptr)) taken.push_back(ident);
  EXPECT_THROW(New<TZYKInformationLabel>(form), EOutOfResources);
  // The timers must go back before the last line, which shows that the failed attempt did no
  // lasting damage.
  for (const uint16_t ident : taken) ZYKApplication->RemoveTimer(ident);
  EXPECT_NO_THROW(New<TZYKInformationLabel>(form));
}

}  // namespace
}  // namespace zyk
