// Information items as texts with their labels, sizes divided in 64 bits, and
// the program's version texts from its version record.
#include <zyk/foundation/system/info_items.h>

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <fstream>

#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/system/version_info.h>

namespace zyk {
namespace {

TEST(InfoItems, NumbersAreDividedIn64BitsAndByEveryDivisor) {
  const uint64_t memory = ZYKSIMemTotal();
  EXPECT_EQ(GetSystemInfoString(itMemSize, 1024, ""), std::to_string(memory / 1024));
  // A divisor of 0 leaves the number undivided, just as 1 does.
  EXPECT_EQ(GetSystemInfoString(itMemSize, 0, ""), std::to_string(memory));
  EXPECT_EQ(GetSystemInfoString(itMemSize, 1, ""), std::to_string(memory));
  // The divisor applies to items that are not sizes too, and the integer division brings a colour
  // depth down to 0.
  EXPECT_EQ(GetSystemInfoString(itColorDepth, 1024, ""), "0");
  EXPECT_EQ(GetSystemInfoString(itProcessorCont32, 1, ""), std::to_string(ZYKSIProcessorCount()));

  struct statvfs fs {};
  ASSERT_EQ(::statvfs(".", &fs), 0);
  // f_blocks counts units of f_frsize. One factor is widened first so that the product is formed
  // in 64 bits.
  const uint64_t disk = uint64_t{fs.f_blocks} * fs.f_frsize;
  EXPECT_EQ(GetSystemInfoString(itCurrentDiskSize32, 1, ""), std::to_string(disk));
  EXPECT_EQ(GetSystemInfoString(itCurrentDiskSize32, 1 << 20, ""), std::to_string(disk >> 20));
  // Free space can change between two calls, so only the sign is checked; a minus would betray a
  // size squeezed into a signed number.
  EXPECT_EQ(GetSystemInfoString(itCurrentDiskFree32, 1, "").front() == '-', false);
}

TEST(InfoItems, FixedTextsSwitchesAndTheDate) {
  EXPECT_EQ(GetSystemInfoString(itDOSVersion, 1, ""), "Win32");
  const std::string lock = GetSystemInfoString(itNumLock, 1, "");
  EXPECT_TRUE(lock == "On" || lock == "Off");
  // The clock is declared before the ScopedClock that refers to it, so it is destroyed after it.
  ManualClock clock(EncodeDate(2031, 7, 4) + EncodeTime(12, 0, 0, 0), 0);
  ScopedClock use(clock);
  EXPECT_EQ(GetSystemInfoString(itCurrentDateTime, 1, "yyyy"), "2031");
  EXPECT_EQ(GetSystemInfoString(itUser, 1, ""), ZYKSIUserName());
  EXPECT_EQ(GetSystemInfoString(itPlatform32, 1, ""), "Windows NT");
  // A value outside the known items gives an empty text and no error.
  EXPECT_EQ(GetSystemInfoString(static_cast<TZYKInfoType>(41), 1, ""), "");
}

TEST(InfoItems, LabelsFromTheStringResources) {
  EXPECT_EQ(ZYKSIInfoToString(itScroll), "ScrollLock");
  EXPECT_EQ(ZYKSIInfoToString(itProgName), "ProductName");
  EXPECT_EQ(ZYKSIInfoToString(itUser), "Username");
  EXPECT_EQ(ZYKSIInfoToString(itProgComments), "Comments");
  EXPECT_EQ(ZYKSIInfoToString(itMemPageFree32), "Free memory pages");
  EXPECT_EQ(ZYKSIInfoToString(static_cast<TZYKInfoType>(99)), "");
}

TEST(InfoItems, VersionTextsOfTheProgramByItsTranslation) {
  // Must run before any version is registered in this process, because the registration below is
  // not undone.
  for (int kind = viCompany; kind <= viComments; ++kind)
    EXPECT_EQ(ZYKSIVersionInfo(static_cast<TZYKVersionInfoType>(kind)), "") << "no record yet";

  VersionRecord record;
  // The low word is the language and the high word the code page, while a table's key has the
  // language first: 0x04B00407 selects "040704B0".
  record.translations = {0x04B00407};
  record.tables = {{"040704B0", {{"CompanyName", "Firma"}, {"ProductName", "Werkzeug"}, {"ProductVersion", "4.2"}}},
                   {"040904E4", {{"CompanyName", "Firm"}}}};
  RegisterProgramVersion(record);
  EXPECT_EQ(ZYKSIVersionInfo(viCompany), "Firma");
  EXPECT_EQ(GetSystemInfoString(itProgName, 1, ""), "Werkzeug");
  EXPECT_EQ(ZYKSIVersionInfo(viVersion), "4.2");
  // The chosen table has no Comments entry, which reads as an empty text.
  EXPECT_EQ(ZYKSIVersionInfo(viComments), "");
  EXPECT_EQ(ZYKSIVersionInfo(static_cast<TZYKVersionInfoType>(7)), "");

  // Without a translation table the English table with code page 1252 is read.
  record.translations.clear();
  RegisterProgramVersion(record);
  EXPECT_EQ(ZYKSIVersionInfo(viCompany), "Firm");
  // ProductName stands only in the 040704B0 table, which is no longer consulted.
  EXPECT_EQ(ZYKSIVersionInfo(viName), "");
}

}  // namespace
}  // namespace zyk
