// The stop watch: nothing before Start; Start disables the control and shows the caption, Stop shows the time and
// enables it again; each further Stop is a split time from the same Start; a freed control is let go.
#include <gtest/gtest.h>

#include <zyk/forms/timing/stop_watch.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/stdctrls/label.h>

#include "support/library_application.h"

namespace zyk {
namespace {

class StopWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = New<TForm>(Application);
    label = New<TLabel>(form);
    label->SetParent(form);
    label->SetCaption("untouched");
    watch = New<TZYKStopWatch>(form);
    watch->SetControl(label);
  }
  void TearDown() override { form->Free(); }
  TestUi ui;
  LibraryApplication library;
  TForm* form = nullptr;
  TLabel* label = nullptr;
  TZYKStopWatch* watch = nullptr;
};

TEST_F(StopWatchTest, StopBeforeStartGivesZeroAndTouchesNothing) {
  watch->WaitCursor = true;
  EXPECT_EQ(watch->Stop(), 0);
  EXPECT_EQ(label->Caption(), "untouched");
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(StopWatchTest, StartAndStopShowTheTimeInTheControlWithTheHourglassBetween) {
  watch->WaitCursor = true;
  watch->Digits = 3;
  watch->Suffix = " s";
  watch->Start();
  EXPECT_EQ(label->Caption(), "Time: ");
  EXPECT_FALSE(label->Enabled());
  EXPECT_EQ(Screen->Cursor(), crHourGlass);
  const long double first = watch->Stop();
  EXPECT_GE(first, 0);
  EXPECT_TRUE(label->Enabled());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(label->Caption(), watch->GetDisplayCaption());
  const std::string shown = label->Caption();
  EXPECT_EQ(shown.substr(0, 6), "Time: ");
  EXPECT_EQ(shown.substr(shown.size() - 2), " s");
  EXPECT_EQ(shown[shown.size() - 6], '.') << shown << ": three decimals";
  const long double split = watch->Stop();
  EXPECT_GE(split, first) << "a further Stop measures from the same Start";
}

TEST_F(StopWatchTest, AFreedControlIsLetGo) {
  label->Free();
  EXPECT_EQ(watch->Control(), nullptr);
  watch->Start();
  EXPECT_GE(watch->Stop(), 0);
}

}  // namespace
}  // namespace zyk
