// System information items as texts, their labels, and the program's version texts.
#include <gtest/gtest.h>

#include <sys/statvfs.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <zyk/foundation/system/info_items.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/system/shell/version_info.h>

namespace zyk {
namespace {

// Reads the kernel's total in KiB, or gives 0 when the line is not found, which the caller rules
// out with an ASSERT. After a key and its number the rest of the line is skipped, so that the unit
// is not taken for the next key.
uint64_t MemTotalKiB() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  uint64_t value = 0;
  while (in >> key >> value) {
    if (key == "MemTotal:") return value;
    in.ignore(1 << 20, '\n');
  }
  return 0;
}

TEST(InfoItems, NumbersAreDividedInSixtyFourBits) {
  const uint64_t kib = MemTotalKiB();
  ASSERT_GT(kib, 0u);
  EXPECT_EQ(GetSystemInfoString(itMemSize, 1024, ""), std::to_string(kib));
  // A divisor of 0 counts as 1, so both lines expect the plain number of bytes.
  EXPECT_EQ(GetSystemInfoString(itMemSize, 0, ""), std::to_string(kib * 1024));
  EXPECT_EQ(GetSystemInfoString(itMemSize, 1, ""), std::to_string(kib * 1024));
  // Every number is divided, not only sizes.
  EXPECT_EQ(GetSystemInfoString(itColorDepth, 1024, ""), "0");
  // The current disk, against the file system's own figures, also beyond 4 GiB.
  struct statvfs fs {};
  ASSERT_EQ(statvfs(".", &fs), 0);
  // f_blocks counts units of f_frsize, not of f_bsize. The product is formed in 64 bits so that it
  // cannot wrap at 4 GiB.
  const uint64_t size = uint64_t{fs.f_blocks} * fs.f_frsize;
  EXPECT_EQ(GetSystemInfoString(itCurrentDiskSize32, 1, ""), std::to_string(size));
  EXPECT_EQ(GetSystemInfoString(itCurrentDiskSize32, 1 << 20, ""), std::to_string(size / (1 << 20)));
  EXPECT_EQ(GetSystemInfoString(itProcessorCont32, 1, ""), std::to_string(sysconf(_SC_NPROCESSORS_ONLN)));
}

TEST(InfoItems, FixedTextsDatesAndLabels) {
  EXPECT_EQ(GetSystemInfoString(itDOSVersion, 1, ""), "Win32");
  const std::string lock = GetSystemInfoString(itCapsLock, 1, "");
  EXPECT_TRUE(lock == "On" || lock == "Off") << lock;
  ManualClock clock(EncodeDate(2031, 7, 4));
  ScopedClock scoped(clock);
  // The third argument is a date format, and the date comes from the clock that ScopedClock has
  // put in place.
  EXPECT_EQ(GetSystemInfoString(itCurrentDateTime, 1, "yyyy"), "2031");
  // 41 is no known item; it reads as empty text here and has an empty label below.
  EXPECT_EQ(GetSystemInfoString(static_cast<TZYKInfoType>(41), 1, ""), "");
  EXPECT_EQ(ZYKSIInfoToString(itScroll), "ScrollLock");
  EXPECT_EQ(ZYKSIInfoToString(itProgName), "ProductName");
  EXPECT_EQ(ZYKSIInfoToString(itUser), "Username");
  EXPECT_EQ(ZYKSIInfoToString(static_cast<TZYKInfoType>(41)), "");
}

TEST(InfoItems, VersionTextsComeFromTheProgramsRecord) {
  // The version record holds for the whole program, so the test starts from an empty one and
  // leaves an empty one behind.
  RegisterProgramVersion({});
  for (int k = viCompany; k <= viComments; ++k) EXPECT_EQ(ZYKSIVersionInfo(TZYKVersionInfoType(k)), "") << k;

  VersionRecord german;
  // The low word is the language and the high word the code page, so 0x0407 and 0x04B0 select the
  // table named 040704B0.
  german.translations = {0x0407 | (0x04B0u << 16)};
  german.tables = {{"040704B0", {{"CompanyName", "Beispiel GmbH"}, {"ProductName", "Rechner"}}},
                   {"040904E4", {{"CompanyName", "Example Ltd"}}}};
  RegisterProgramVersion(german);
  EXPECT_EQ(ZYKSIVersionInfo(viCompany), "Beispiel GmbH");  // the first translation decides the table
  EXPECT_EQ(GetSystemInfoString(itProgName, 1, ""), "Rechner");
  // A key that the chosen table lacks reads as empty.
  EXPECT_EQ(ZYKSIVersionInfo(viComments), "");

  VersionRecord plain;  // no translation table: US English, code page 1252
  plain.tables = {{"040904E4", {{"Comments", "Built here"}, {"LegalCopyright", "(c) 2026"}}}};
  RegisterProgramVersion(plain);
  EXPECT_EQ(ZYKSIVersionInfo(viComments), "Built here");
  EXPECT_EQ(GetSystemInfoString(itProgCopyright, 1, ""), "(c) 2026");
  EXPECT_EQ(ZYKSIVersionInfo(static_cast<TZYKVersionInfoType>(7)), "");
  RegisterProgramVersion({});
}

}  // namespace
}  // namespace zyk
