// The application object: checker bitmaps, edit modes, stopwatch, registry
// path, the previous-instance flag across processes, and ending the session
// through the layer's seam (no test reaches the real login manager).
#include <zyk/foundation/application/application.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/system/shell/shell.h>
#include <zyk/platform/system/time/clock.h>
#include <zyk/platform/vcl/forms/application.h>
#include "../../platform/system/child_process.h"

namespace zyk {
namespace {

// The object has no owner, so TearDown has to free it; gtest runs TearDown even when an ASSERT
// ends a test early.
class ApplicationObject : public ::testing::Test {
 protected:
  void SetUp() override { app = New<TZYKApplication>(nullptr); }
  void TearDown() override { app->Free(); }
  TZYKApplication* app = nullptr;
};

TEST_F(ApplicationObject, StartsWithItsDefaultsAndNoOwner) {
  EXPECT_EQ(app->Owner(), nullptr);
  EXPECT_EQ(app->Options, (TZYKApplicationOptions{aoMouseCtrlActive, aoLogAlwaysClear, aoLogHeader, aoLogNr}));
  EXPECT_EQ(app->EditMode(), TZYKEditModes{emInsert});
  EXPECT_EQ(app->DlgEffectDelay, 3);
  EXPECT_EQ(app->MessageBoxComponent, nullptr);
  EXPECT_DOUBLE_EQ(app->GetTimerFrequency(), 1e9);
}

TEST(ApplicationCursor, TheHandCursorIsRegisteredAsScreenCursorMinus255) {
  InitApplication();
  // The slot is empty until a TZYKApplication is constructed, so the handle read further down
  // comes from the constructor.
  EXPECT_EQ(Screen->Cursors(kHandCursor), 0u);
  Owned<TZYKApplication> app = MakeOwned<TZYKApplication>(nullptr);
  const win::HCURSOR hand = Screen->Cursors(kHandCursor);
  ASSERT_NE(hand, 0u);
  EXPECT_NE(hand, Screen->Cursors(crDefault));
  win::IconImage image;
  ASSERT_TRUE(win::GetIconImage(hand, &image));
  win::IconImage stock;
  ASSERT_TRUE(win::GetIconImage(win::LoadStockCursor(0, win::IDC_HAND), &stock));
  // The pixels are compared, not the handles, so the registered cursor may be a copy of the stock
  // one.
  EXPECT_EQ(image.argb, stock.argb);
  DoneApplication();
}

TEST_F(ApplicationObject, BrushBitmapIsACachedCheckerOfTheColourAndWhite) {
  TBitmap* red = app->GetBrushBitmap(clRed);
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->Width(), 8);
  EXPECT_EQ(red->Height(), 8);
  // Pixels whose x + y is odd take the colour and even ones are white: (7, 6) adds up to 13 and is
  // red, (3, 5) to 8 and is white.
  for (TPoint p : {TPoint{1, 0}, TPoint{0, 1}, TPoint{7, 6}}) EXPECT_EQ(red->Canvas().Pixels(p.X, p.Y), clRed);
  for (TPoint p : {TPoint{0, 0}, TPoint{7, 7}, TPoint{3, 5}}) EXPECT_EQ(red->Canvas().Pixels(p.X, p.Y), clWhite);
  EXPECT_EQ(app->GetBrushBitmap(clRed), red);
  // Another colour repaints the same object.
  EXPECT_EQ(app->GetBrushBitmap(clBlue), red);
  // red is still the pointer from the first call, yet it shows blue: whoever keeps the bitmap sees
  // the colour of the latest request.
  EXPECT_EQ(red->Canvas().Pixels(1, 0), clBlue);
  EXPECT_EQ(red->Canvas().Pixels(0, 0), clWhite);
}

TEST_F(ApplicationObject, FirstGetBitmapIsABlackCheckerOfItsOwnAndRebuildsTheBrushForBlack) {
  TBitmap* brush = app->GetBrushBitmap(clRed);
  TBitmap* checker = app->GetBitmap();
  ASSERT_NE(checker, nullptr);
  EXPECT_NE(checker, brush);
  EXPECT_EQ(checker->Canvas().Pixels(1, 0), clBlack);
  EXPECT_EQ(checker->Canvas().Pixels(0, 0), clWhite);
  // The first GetBitmap also repaints the shared brush bitmap in black, so a caller that still
  // needs red has to ask for it again.
  EXPECT_EQ(brush->Canvas().Pixels(0, 1), clBlack);
  // Later brush colours leave the checker as it was.
  app->GetBrushBitmap(clGreen);
  EXPECT_EQ(app->GetBitmap(), checker);
  EXPECT_EQ(checker->Canvas().Pixels(1, 0), clBlack);
}

TEST_F(ApplicationObject, EditModeFiresOnlyOnAChange) {
  std::vector<TObject*> senders;
  app->OnEditModeChange = [&](TObject* sender) { senders.push_back(sender); };
  // The mode is emInsert from the start, so this call changes nothing and the handler stays
  // silent.
  app->SetEditMode({emInsert});
  EXPECT_TRUE(senders.empty());
  app->SetEditMode({emInsert, emCaps});
  EXPECT_EQ(senders, std::vector<TObject*>{app});
  EXPECT_EQ(app->EditMode(), (TZYKEditModes{emInsert, emCaps}));
}

TEST_F(ApplicationObject, StopwatchMeasuresOnceAndRestartsOnASecondStart) {
  ManualClock clock(0, 1000);
  ScopedClock use(clock);
  // Stopping without a running measurement gives 0; the last line checks the same after a stop has
  // ended one.
  EXPECT_EQ(app->STWStop(), 0u);
  app->STWStart();
  clock.Advance(250);
  app->STWStart();  // restarts the measurement
  clock.Advance(40);
  // Only the 40 ticks since the second start count; without the restart the result would be 290.
  EXPECT_EQ(app->STWStop(), 40u);
  EXPECT_EQ(app->STWStop(), 0u);
}

TEST_F(ApplicationObject, StopwatchAcrossTheTickCountsWrap) {
  // The count starts 0x100 ticks below the 32-bit wrap, so after 0x200 ticks it reads 0x100.
  // Unsigned 32-bit subtraction still gives the true distance: 0x100 - 0xFFFFFF00 = 0x200.
  ManualClock clock(0, 0xFFFFFF00u);
  ScopedClock use(clock);
  app->STWStart();
  clock.Advance(0x200);
  EXPECT_EQ(app->STWStop(), 0x200u);
}

TEST_F(ApplicationObject, DefaultRegistryPathLeavesBlankPartsOut) {
  InitApplication();
  struct Case {
    const char *company, *title, *version, *expected;
  };
  // Company and version belong to app, the title to the global Application. A part made of blanks
  // counts as empty, and a part that already ends in a backslash gets no second one.
  const Case cases[] = {
      {"Firm", "Editor", "2.0", "Software\\Firm\\Editor\\2.0\\"},
      {"", "App", "", "Software\\App\\"},
      {"   ", "App", " ", "Software\\App\\"},
      {"Firm\\", "App\\", "", "Software\\Firm\\App\\"},
  };
  for (const Case& c : cases) {
    app->Company = c.company;
    app->Version = c.version;
    Application->SetTitle(c.title);
    EXPECT_EQ(app->GetDefaultRegPath(), c.expected) << c.title;
  }
  Application->SetTitle("  ");
  app->Company.clear();
  // The version is still empty from the last case, so with a blank title the program's own path is
  // the one part left.
  EXPECT_EQ(app->GetDefaultRegPath(), "Software\\" + ParamStr(0) + "\\");
  DoneApplication();
}

TEST_F(ApplicationObject, ASecondProcessOfTheProgramSeesAPreviousInstance) {
  EXPECT_FALSE(app->PrevInstance());
  // The parent's app stays alive while the child runs, and that is what the child has to notice.
  // The lambda's return value comes back from RunInChild: 1 for seen, 0 for not seen.
  const int childSaw = testing::RunInChild([] {
    TZYKApplication* second = New<TZYKApplication>(nullptr);
    const bool previous = second->PrevInstance();
    second->Free();
    return previous ? 1 : 0;
  });
  EXPECT_EQ(childSaw, 1);
}

TEST_F(ApplicationObject, QuitWindowsAsksTheSessionEnderAndTerminatesOnlyOnSuccess) {
  InitializeUnit(ZYKSysInfoUnit);
  InitApplication();
  std::vector<unsigned> asked;
  bool grant = false;
  SetSessionEnder([&](unsigned flags) {
    asked.push_back(flags);
    return grant;
  });
  EXPECT_FALSE(app->QuitWindows(ecQuit));
  EXPECT_FALSE(Application->Terminated());
  grant = true;
  EXPECT_TRUE(app->QuitWindows(ecReboot));
  EXPECT_TRUE(app->QuitWindows(ecRestart));
  EXPECT_TRUE(Application->Terminated());
  // The refused request is recorded too, so three entries are expected, in the order asked.
  // ecRestart only logs off and carries no force flag.
  const std::vector<unsigned> expected{win::EWX_SHUTDOWN | win::EWX_FORCE, win::EWX_REBOOT | win::EWX_FORCE,
                                       win::EWX_LOGOFF};
  EXPECT_EQ(asked, expected);
  // The ender captures two locals by reference, so it has to be taken out before they go out of
  // scope.
  SetSessionEnder({});
  DoneApplication();
}

TEST(ApplicationUnit, IsMadeAndFreedWithoutADisplay) {
  // A child process keeps the removed display variables away from the other tests. Its result
  // tells the failing step: 1 when the unit made no object, 2 when finalizing left the pointer
  // set.
  const int code = testing::RunInChild([] {
    ::unsetenv("ZYK_DISPLAY");
    ::unsetenv("DISPLAY");
    InitializeUnit(ZYKClassUnit);
    if (!ZYKApplication) return 1;
    ZYKApplication->GetBrushBitmap(clRed);
    ZYKApplication->IniCtrl()->GetRegPath();
    FinalizeUnits();
    return ZYKApplication ? 2 : 0;
  });
  EXPECT_EQ(code, 0);
}

TEST(ApplicationUnit, MakesTheOneObjectAfterTheSystemFlagsAndFreesIt) {
  InitializeUnit(ZYKClassUnit);
  // Only the class unit was asked for; the units it needs must have been initialized along with
  // it.
  EXPECT_TRUE(UnitInitialized(ZYKSysInfoUnit));
  EXPECT_TRUE(UnitInitialized(ZYKConstUnit));
  ASSERT_NE(ZYKApplication, nullptr);
  EXPECT_TRUE(ZYKSIWindowsNT);
  FinalizeUnits();
  // Finalizing has to clear the global as well as free the object, or a later null test would pass
  // on a dangling pointer.
  EXPECT_EQ(ZYKApplication, nullptr);
}

}  // namespace
}  // namespace zyk
