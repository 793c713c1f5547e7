// The system information: facts of this machine read when asked for, the memory in KB however large, the whole
// expansion of environment references, a sorted copy of the printers that leaves the printer object alone, lock
// keys pressed only when they differ, desktop settings kept by the program and announced, and the locale's values.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include <zyk/forms/system/sys_info.h>
#include <zyk/platform/desktop/testing/ui.h>
#include <zyk/platform/rtl/objects/properties.h>
#include <zyk/platform/rtl/streams/form_text.h>
#include <zyk/platform/rtl/sysutils/locale_info.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/system/shell/printers.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/vcl/forms/form.h>
#include <zyk/platform/vcl/graphics/printer.h>

namespace zyk {
namespace {

// Checks TZYKSysInfo against what the platform's own functions report for the same facts, reading
// and writing many of its values by property name, as a form file does. Much of what it sets lives
// outside the component, in the environment, the desktop settings, the lock keys and the locale
// values, and so outlasts it. Several tests therefore put back the old value themselves, and
// TearDown resets the stored locale values and the printers. The fixture gives each test a fresh
// form with the component on it.
constexpr int VK_NUMLOCK = 0x90;

class SysInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As InitLibrary does: the platform's flags, and the class for form files.
    if (!UnitInitialized(ZYKSysInfoUnit)) InitializeUnit(ZYKSysInfoUnit);
    // Lets TextToComponent create a TZYKSysInfo from its class name in the loading test.
    RegisterClasses<TZYKSysInfo>();
    form = New<TForm>(Application);
    info = New<TZYKSysInfo>(form);
  }
  // Undoes what would otherwise reach the next test. The printer source is reset before the index,
  // so that -1 is applied with the test's own printers already gone.
  void TearDown() override {
    form->Free();
    ResetStoredLocaleValues();
    SetPrinterSource(nullptr);
    Printer()->SetPrinterIndex(-1);
  }
  TestUi ui;
  TForm* form = nullptr;
  TZYKSysInfo* info = nullptr;
};

TEST_F(SysInfoTest, ReadsThisMachineAsTheNtFamily) {
  EXPECT_EQ(GetStrProp(info, "Platform"), "Windows NT");
  // These percentages come from the Windows 9x line, with its small resource heaps; for the NT
  // family the component gives a fixed text.
  for (const char* name : {"FreeGdiRes", "FreeUsrRes", "FreeSysRes"}) EXPECT_EQ(GetStrProp(info, name), "0 %") << name;
  // The name belongs to the effective user id, so the expectation asks for geteuid and not for the
  // login name.
  EXPECT_EQ(GetStrProp(info, "CurrentUser"), ::getpwuid(::geteuid())->pw_name);
  EXPECT_FALSE(GetStrProp(info, "RegisteredOwner").empty());
  EXPECT_FALSE(GetStrProp(info, "WinPath").empty());
  EXPECT_FALSE(GetStrProp(info, "DefaultLanguageString").empty());
  EXPECT_TRUE(GetStrProp(info, "MemoryLoaded").ends_with(" %"));
  EXPECT_GT(GetOrdProp(info, "MemPhysTotal"), 0);
  EXPECT_GE(GetOrdProp(info, "MemPhysTotal"), GetOrdProp(info, "MemPhysFree"));
  EXPECT_GE(GetOrdProp(info, "ProcessorNumber"), 1);
  EXPECT_EQ(GetOrdProp(info, "ScreenWidth"), Screen->Width());
  EXPECT_TRUE(GetOrdProp(info, "PlusAvailable"));
  TRect screen;
  info->GetScreenRect(screen);
  EXPECT_EQ(screen, TRect(0, 0, Screen->Width(), Screen->Height()));
}

// Bytes are divided by 1024 and rounded down, so 1023 gives 0. The edge lies just under 2 TB: 2^41
// - 1024 bytes are 2^31 - 1 KB, the largest 32-bit integer, and anything above stays at that value
// instead of turning negative. UINT64_MAX makes sure that no step on the way overflows.
TEST_F(SysInfoTest, MemoryInKilobytesStaysRightPastFourGigabytesAndIsCappedAtTheLargestInteger) {
  const std::pair<uint64_t, int32_t> cases[] = {
      {0, 0},
      {1023, 0},
      {64ull << 20, 65536},                  // 64 MB
      {4ull << 30, 4194304},                 // 4 GB: no longer lost to 32 bits
      {6ull << 30, 6291456},                 // 6 GB
      {(2048ull << 30) - 1024, 2147483647},  // just under 2 TB: the largest Integer exactly
      {16ull << 40, 2147483647},             // 16 TB: capped
      {UINT64_MAX, 2147483647},
  };
  for (const auto& [bytes, kb] : cases) EXPECT_EQ(ZYKKilobytes(bytes), kb) << bytes;
}

TEST_F(SysInfoTest, EnvironmentReferencesExpandWholeHoweverLong) {
  // 5000 characters, far more than a short fixed buffer would hold, so a cut value would show in
  // the comparisons below.
  const std::string path(5000, 'p');
  ASSERT_TRUE(info->SetEnvironmentValue("ZYK_SYSINFO_LONG", path));
  ASSERT_TRUE(info->SetEnvironmentValue("TEMP", "/tmp/zyk-temp"));
  EXPECT_EQ(info->GetEnvironmentValue("%ZYK_SYSINFO_LONG%"), path);
  EXPECT_EQ(info->GetEnvironmentValue("a%ZYK_SYSINFO_LONG%b"), "a" + path + "b");
  EXPECT_EQ(info->GetEnvironmentValue("%TEMP%"), "/tmp/zyk-temp");
  EXPECT_EQ(info->GetEnvironmentValue("TEMP"), "") << "a name without percent signs is not expanded";
  // A variable that is not set gives an empty string, not the reference itself, which is what the
  // Windows expansion function would leave in place.
  EXPECT_EQ(info->GetEnvironmentValue("%ZYK_SYSINFO_NOT_SET%"), "");
  EXPECT_EQ(info->GetEnvironmentValue(""), "");
  // The list holds whole NAME=value entries in no order the test relies on, so it is searched to
  // the end.
  bool listed = false;
  for (int i = 0; i < info->Environment()->Count(); ++i)
    listed = listed || info->Environment()->Strings(i) == "ZYK_SYSINFO_LONG=" + path;
  EXPECT_TRUE(listed);
  ::unsetenv("ZYK_SYSINFO_LONG");
}

TEST_F(SysInfoTest, AllPrintersIsASortedCopyAndTheSelectedPrinterStays) {
  SetPrinterSource([] {
    std::vector<PrinterInfo> printers(3);
    printers[0].name = "Zeta";
    printers[1].name = "Alpha";
    printers[1].isDefault = true;
    printers[2].name = "Mid";
    return printers;
  });
  // Zeta is chosen on purpose: it is first in the source, last when sorted and not the default.
  // Sorting the printer object's own list or falling back to the default printer would both show
  // in the last two checks.
  Printer()->SetPrinterIndex(0);
  TStrings* sorted = info->AllPrinters();
  ASSERT_EQ(sorted->Count(), 3);
  EXPECT_EQ(sorted->Strings(0), "Alpha");
  EXPECT_EQ(sorted->Strings(2), "Zeta");
  EXPECT_EQ(Printer()->Printers().Strings(0), "Zeta") << "the printer object's own list keeps its order";
  EXPECT_EQ(Printer()->PrinterIndex(), 0);
}

TEST_F(SysInfoTest, ALockKeyIsPressedOnlyWhenItsStateDiffers) {
  ui.Show(form);
  const bool before = GetOrdProp(info, "NumLockState") != 0;
  // A key press toggles the lock, so pressing it for an unchanged value would turn the state
  // round, and the check after Pump would see it.
  SetOrdProp(info, "NumLockState", before);
  ui.Pump();
  EXPECT_EQ(GetOrdProp(info, "NumLockState") != 0, before) << "the same value presses nothing";
  SetOrdProp(info, "NumLockState", !before);
  ui.Pump();
  EXPECT_EQ(GetOrdProp(info, "NumLockState") != 0, !before);
  // Returns the key to the state found at the start, which also tests the way back.
  SetOrdProp(info, "NumLockState", before);
  ui.Pump();
  EXPECT_EQ(GetOrdProp(info, "NumLockState") != 0, before);
}

TEST_F(SysInfoTest, DesktopSettingsAreTheProgramsOwnAndEachChangeIsAnnounced) {
  int announced = 0;
  // old is captured by value before the assignment takes place, so the wrapper calls the former
  // procedure and not itself. Each message is passed on after counting.
  form->WindowProc = [&, old = form->WindowProc](TMessage& m) {
    if (m.Msg == win::WM_SETTINGCHANGE) ++announced;
    old(m);
  };
  // The announcement is a window message, so the form needs a window handle, though it need not be
  // visible.
  form->HandleNeeded();
  for (const char* name : {"WindowAnimation", "WarningBeep", "ScreenSaveActive", "FontSmoothing", "DragFullWindows",
                           "SnapToDefaultButton"}) {
    const int64_t before = GetOrdProp(info, name);
    // The settings are 0 or 1, so 1 - before is the opposite value. Setting it and then before
    // makes two real changes and leaves the setting as it was found.
    for (const int64_t value : {1 - before, before}) {
      SetOrdProp(info, name, value);
      EXPECT_EQ(GetOrdProp(info, name), value) << name;
    }
  }
  // Six settings changed twice each, with one announcement per change. The keyboard values below
  // are set after this check and are not counted.
  EXPECT_EQ(announced, 12);
  SetOrdProp(info, "KeyboardDelay", 2);
  EXPECT_EQ(GetOrdProp(info, "KeyboardDelay"), 2);
  // Values out of range are brought to the nearest limit instead of being refused: the huge delay
  // becomes 3, and the speed of -5 below becomes 0.
  SetOrdProp(info, "KeyboardDelay", 2147483647);
  EXPECT_EQ(GetOrdProp(info, "KeyboardDelay"), 3) << "the largest delay the system keeps";
  SetOrdProp(info, "KeyboardSpeed", -5);
  EXPECT_EQ(GetOrdProp(info, "KeyboardSpeed"), 0);
}

TEST_F(SysInfoTest, LoadingAFormThatHoldsTheComponentChangesNoSetting) {
  win::BOOL beep = win::FALSE;
  win::SystemParametersInfo(win::SPI_GETBEEP, 0, &beep, 0);
  // The form text asks for the opposite of the present setting, so if loading applied it, the
  // value read afterwards would differ from beep.
  const std::string value = beep ? "False" : "True";
  auto* loaded = New<TForm>(Application);
  TextToComponent("object Loaded: TForm\n  object Info: TZYKSysInfo\n    WarningBeep = " + value +
                      "\n    LocaleListSeparator = '#'\n  end\nend\n",
                  loaded);
  win::BOOL after = win::FALSE;
  win::SystemParametersInfo(win::SPI_GETBEEP, 0, &after, 0);
  EXPECT_EQ(after, beep);
  EXPECT_NE(GetLocaleStr(LOCALE_USER_DEFAULT, LOCALE_SLIST, ""), "#");
  EXPECT_EQ(ComponentToText(info).find("Locale"), std::string::npos) << "nothing of the system is stored";
  // Application owns this form, not the fixture, so it is freed here.
  loaded->Free();
}

TEST_F(SysInfoTest, LocaleValuesReadAndWriteTheirItemsAndKeepTheMonetaryNames) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"LocaleMonthDecimalSeparator", LOCALE_SMONDECIMALSEP},  // the monetary decimal separator
      {"LocaleThousandSeparator", LOCALE_SMONTHOUSANDSEP},     // the monetary thousands separator
      {"LocaleThousand", LOCALE_STHOUSAND},                    // the numeric one
      {"LocaleShortTimeFormat", LOCALE_STIMEFORMAT},
      {"LocaleCalendarType", LOCALE_ICALENDARTYPE},
  };
  for (const auto& [name, item] : cases) {
    EXPECT_EQ(GetStrProp(info, name), GetLocaleStr(LOCALE_USER_DEFAULT, item, "Hallo")) << name;
    // "Hallo" is the fallback GetLocaleStr returns when it finds no value. Without this check the
    // line above would also pass if both sides had merely fallen back.
    EXPECT_NE(GetStrProp(info, name), "Hallo") << name;
    SetStrProp(info, name, std::string("<") + name + ">");
    // Read back through the locale function and not through the property, so the value must have
    // reached the item itself. For the first two names that is the monetary item, although
    // LocaleThousandSeparator sounds like the numeric one.
    EXPECT_EQ(GetLocaleStr(LOCALE_USER_DEFAULT, item, ""), std::string("<") + name + ">") << name;
  }
  EXPECT_EQ(info->GetLocalInfo(99), info->GetLocalInfo(0)) << "an index outside the table reads the first item";
  EXPECT_EQ(GetStrProp(info, "LocaleCalendarType"), "<LocaleCalendarType>");
  // Drops the values written in the loop, so the calendar type reads as the locale's own again and
  // not as the text in angle brackets.
  ResetStoredLocaleValues();
  EXPECT_EQ(GetStrProp(info, "LocaleCalendarType"), "1") << "the Gregorian calendar";
}

}  // namespace
}  // namespace zyk
