// System information gives this machine's values: checked against /proc, statvfs and the C library.
#include <zyk/foundation/system/system_info.h>

#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <zyk/platform/gdi/gdi.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/system/shell/shell_icons.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/painting/nonclient.h>

namespace zyk {
namespace {

// Gives the field in bytes, or 0 when there is no such line; the kernel's kB are units of 1024.
// getline takes whatever follows the number, so lines with a unit and bare counts are both passed
// over correctly.
uint64_t MemInfoBytes(const std::string& field) {
  std::ifstream in("/proc/meminfo");
  std::string name;
  uint64_t kib = 0;
  std::string unit;
  while (in >> name >> kib) {
    std::getline(in, unit);
    if (name == field + ":") return kib * 1024;
  }
  return 0;
}

TEST(SystemInfo, PlatformFlagsNameTheNtFamily) {
  // The flags are globals that get their values when the unit is initialized, so this has to come
  // before they are read.
  InitializeUnit(ZYKSysInfoUnit);
  EXPECT_TRUE(ZYKSIWindowsNT);
  EXPECT_TRUE(ZYKSIWindowsExtension);
  EXPECT_FALSE(ZYKSIWindows95);
  EXPECT_FALSE(ZYKSIWindows98);
  EXPECT_EQ(ZYKSIPlatformStr(), "Windows NT");
  // No 16-bit resource counters on this family.
  EXPECT_EQ(ZYKSIFreeSysRes(), 0);
  EXPECT_EQ(ZYKSIFreeGDIRes(), 0);
  EXPECT_EQ(ZYKSIFreeUserRes(), 0);
}

TEST(SystemInfo, MemoryInBytesAsTheKernelCountsIt) {
  const uint64_t total = MemInfoBytes("MemTotal");
  ASSERT_GT(total, 0u);
  EXPECT_EQ(ZYKSIMemTotal(), total);
  // Free memory changes from one reading to the next, so it is only bounded, while the total is
  // compared exactly.
  EXPECT_LE(ZYKSIMemFree(), total);
  EXPECT_GT(ZYKSIMemFree(), 0u);
  EXPECT_GE(ZYKSIMemPageTotal(), total);
  EXPECT_LE(ZYKSIMemLoaded(), 100);
  // Only a machine with more than 4 GiB can show that the value is not cut to 32 bits.
  if (total > (uint64_t{4} << 30)) {
    EXPECT_GT(ZYKSIMemTotal(), uint64_t{0xFFFFFFFF});
  }
}

TEST(SystemInfo, DriveSizesIn64BitsMatchStatvfs) {
  struct statvfs fs {};
  ASSERT_EQ(::statvfs("/", &fs), 0);
  const uint64_t total = uint64_t{fs.f_blocks} * fs.f_frsize;
  TZYKDriveInfo info;
  // C: stands for the root file system, which is why the figures must agree with statvfs for "/".
  ZYKSIDriveInfo("C:\\", info);
  EXPECT_EQ(info.DriveType, 3);
  EXPECT_EQ(static_cast<uint64_t>(info.TotalSize), total);
  // Together the two fields must make up one file system fragment; how it is split into sectors is
  // left open.
  EXPECT_EQ(static_cast<int64_t>(info.SectorsPerCluster) * info.BytesPerSector, static_cast<int64_t>(fs.f_frsize));
  EXPECT_LE(info.FreeSize, info.TotalSize);
  // The free space moves while the machine runs; a few hundred megabytes either way is the same disk.
  const double freeNow = static_cast<double>(fs.f_bavail) * static_cast<double>(fs.f_frsize);
  // The expected figure uses f_bavail, which leaves out the blocks reserved for the superuser.
  EXPECT_NEAR(static_cast<double>(info.FreeSize), freeNow, 512.0 * 1024 * 1024);
  if (total > (uint64_t{4} << 30)) {
    EXPECT_GT(info.TotalSize, int64_t{0xFFFFFFFF});
  }
}

TEST(SystemInfo, ARootGivenAsAPathNamesItsFileSystem) {
  const std::string folder = ZYKSITempPath();
  struct statvfs fs {};
  ASSERT_EQ(::statvfs(folder.c_str(), &fs), 0);
  TZYKDriveInfo info;
  ZYKSIDriveInfo(folder, info);
  // The temporary folder may lie on a disk or in memory, so the kind is left open; 0 and 1 would
  // mean unknown or without a root.
  EXPECT_GE(info.DriveType, 2);
  EXPECT_EQ(static_cast<uint64_t>(info.TotalSize), uint64_t{fs.f_blocks} * fs.f_frsize);
}

TEST(SystemInfo, DriveWithoutRootLeavesSizesAndCountsZero) {
  // The fields start with values other than zero, so the zeros below must have been written by the
  // call.
  TZYKDriveInfo info{7, 1, 2, 3, 4};
  ZYKSIDriveInfo("Q:\\", info);
  EXPECT_LE(info.DriveType, 1);
  EXPECT_EQ(info.TotalSize, 0);
  EXPECT_EQ(info.FreeSize, 0);
  EXPECT_EQ(info.SectorsPerCluster, 0);
  EXPECT_EQ(info.BytesPerSector, 0);
}

TEST(SystemInfo, DriveListAndEnvironmentReplaceTheLinesOrLeaveNoList) {
  // Both calls accept a null list and do nothing; getting past them is the whole check.
  ZYKSIDriveList(nullptr);
  ZYKSIEnvironment(nullptr);
  Owned<TStringList> list = MakeOwned<TStringList>();
  // This line shows whether the calls replace the contents or append to them.
  list->Add("old");
  ZYKSIDriveList(list.Get());
  ASSERT_GE(list->Count(), 1);
  EXPECT_EQ(list->Strings(0), "C:\\");
  for (int i = 0; i < list->Count(); ++i) EXPECT_EQ(list->Strings(i).substr(1), ":\\");

  ::setenv("ZYK_SYSINFO_PROBE", "seen here", 1);
  ZYKSIEnvironment(list.Get());
  EXPECT_GE(list->IndexOf("ZYK_SYSINFO_PROBE=seen here"), 0);
  // A negative index means not found: the drive lines have given way to the environment.
  EXPECT_LT(list->IndexOf("C:\\"), 0);
}

TEST(SystemInfo, TextsOfKindsVersionsPlatformsAndProcessors) {
  const std::pair<int, const char*> drives[] = {{0, "(Unknown)"}, {1, "no root directory"}, {3, "fixed drive"},
                                                {5, "CD-ROM"},    {6, "ramdisk"},           {7, "(Unknown)"}};
  for (const auto& [kind, text] : drives) EXPECT_EQ(ZYKSIDriveTypeStr(kind), text) << kind;

  // The minor number's digits go behind the point as they are written, so 10 gives .1, 51 gives
  // .51 and 123 gives .123.
  EXPECT_DOUBLE_EQ(static_cast<double>(ZYKSIVersionNrOf(4, 10)), 4.1);
  EXPECT_DOUBLE_EQ(static_cast<double>(ZYKSIVersionNrOf(3, 51)), 3.51);
  EXPECT_DOUBLE_EQ(static_cast<double>(ZYKSIVersionNrOf(4, 0)), 4.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(ZYKSIVersionNrOf(6, 123)), 6.123);

  EXPECT_EQ(ZYKSIPlatformStrOf(0), "Win32s");
  EXPECT_EQ(ZYKSIPlatformStrOf(1), "Windows 95");
  EXPECT_EQ(ZYKSIPlatformStrOf(3), "(Unknown)");
  EXPECT_EQ(ZYKSIPlatformStrOf(-1), "(Unknown)");

  const std::pair<uint32_t, const char*> cpus[] = {
      {386, "Intel 386"}, {586, "Intel Pentium"}, {3000, "Mips R3000"}, {21064, "Alpha 21064"}, {8664, "8664"}};
  // A type without a name of its own, such as 8664, comes back as its number.
  for (const auto& [type, text] : cpus) EXPECT_EQ(ZYKSIProcessorTypeStrOf(type), text) << type;
  // The count is a single byte, so the expected value is cut in the same way: 300 processors would
  // read as 44.
  EXPECT_EQ(ZYKSIProcessorCount(), static_cast<uint8_t>(::sysconf(_SC_NPROCESSORS_ONLN)));
}

TEST(SystemInfo, IdentityFoldersAndTemporaryFile) {
  char host[256] = {};
  // One byte of the zeroed buffer is held back, so the name ends in a null even if it had to be
  // cut.
  ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
  // A name longer than the 15 characters the query has room for is not known.
  EXPECT_EQ(ZYKSIComputerName(), std::strlen(host) <= 15 ? std::string(host) : std::string("(Unknown)"));
  EXPECT_FALSE(ZYKSIUserName().empty());
  EXPECT_NE(ZYKSIUserName(), "(Unknown)");
  // The machine store names the user as the registered owner until someone sets it.
  EXPECT_FALSE(ZYKSIRegisteredOwner().empty());
  EXPECT_NE(ZYKSIRegisteredOwner(), "(Unknown)");

  const std::string temp = ZYKSITempPath();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ(temp.back(), '/');
  const std::string file = ZYKSITempFile();
  ASSERT_FALSE(file.empty());
  // The file must lie directly under the temporary path, with a name that begins with DEL.
  EXPECT_EQ(file.rfind(temp + "DEL", 0), 0u) << file;
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  // ZYKSITempFile creates the empty file and does not only make up a name, so the caller has to
  // remove it.
  std::filesystem::remove(file);
}

TEST(SystemInfo, ScreenSaverDelayInWholeMinutes) {
  win::SystemParametersInfo(win::SPI_SETSCREENSAVETIMEOUT, 90, nullptr, 0);
  // 90 seconds are a minute and a half; the half is dropped, not rounded up to 2.
  EXPECT_EQ(ZYKSIScreenSaverDelay(), 1);
  win::SystemParametersInfo(win::SPI_SETSCREENSAVETIMEOUT, 600, nullptr, 0);
  EXPECT_EQ(ZYKSIScreenSaverDelay(), 10);
}

TEST(SystemInfo, DisplayAnswers) {
  EXPECT_EQ(ZYKSIColorDepth(), 32);
  EXPECT_TRUE(ZYKSIStretchBltPossible());
  EXPECT_EQ(ZYKSIIconWidth(), win::GetSystemMetrics(win::SM_CXICON));
  EXPECT_EQ(ZYKSIIconHeight(), win::GetSystemMetrics(win::SM_CYICON));
}

// The shell's image lists: one of large and one of small icons for the program, holding the pictures that the
// shell's icon indexes name; drawn from the list, a drive's icon is the one the shell gives for it.
TEST(SystemInfo, SystemIconListsHoldTheShellsIcons) {
  const win::HANDLE large = ZYKSISystemIconListHandle(true), small = ZYKSISystemIconListHandle(false);
  ASSERT_NE(large, 0u);
  ASSERT_NE(small, 0u);
  EXPECT_NE(large, small);
  // Asking again gives the same handle, so the list is shared and no caller may treat it as its
  // own.
  EXPECT_EQ(ZYKSISystemIconListHandle(true), large);
  int cx = 0, cy = 0;
  ASSERT_TRUE(win::ImageList_GetIconSize(large, &cx, &cy));
  EXPECT_EQ(TSize(cx, cy), TSize(32, 32));
  ASSERT_TRUE(win::ImageList_GetIconSize(small, &cx, &cy));
  EXPECT_EQ(TSize(cx, cy), TSize(16, 16));
  EXPECT_FALSE(win::ImageList_Destroy(small));  // the system's: it lives on
  // One icon index serves both sizes, so the two lists have to be equally long.
  EXPECT_EQ(win::ImageList_GetImageCount(large), win::ImageList_GetImageCount(small));

  for (const bool isSmall : {false, true}) {
    const win::UINT sizeFlag = isSmall ? win::SHGFI_SMALLICON : win::SHGFI_LARGEICON;
    win::SHFILEINFO info;
    // A start value outside the list shows below whether the call has filled in the index.
    info.iIcon = -1;
    // With SHGFI_SYSICONINDEX the return value is the handle of the image list, not just a sign of
    // success. SHGFI_ICON also fills hIcon with an icon that the caller has to destroy.
    const win::UINT_PTR list =
        win::SHGetFileInfo("C:\\", 0, &info, sizeof info, win::SHGFI_SYSICONINDEX | win::SHGFI_ICON | sizeFlag);
    ASSERT_EQ(list, isSmall ? small : large);
    ASSERT_GE(info.iIcon, 0);
    ASSERT_LT(info.iIcon, win::ImageList_GetImageCount(list));
    // The list's picture and the icon, each drawn on grey, match pixel for pixel, and show something.
    const int size = isSmall ? 16 : 32;
    // Runs draw on a fresh grey square and returns the pixels row by row. Both pictures start from
    // the same ground, so their transparent parts compare equal.
    const auto drawn = [&](auto draw) {
      const win::HDC dc = win::CreateCompatibleDC(0);
      const win::HBITMAP bitmap = win::CreateCompatibleBitmap(0, size, size);
      const win::HGDIOBJ old = win::SelectObject(dc, bitmap);
      const win::HBRUSH grey = win::CreateSolidBrush(0x808080);
      const TRect all{0, 0, size, size};
      win::FillRect(dc, &all, grey);
      draw(dc);
      std::vector<win::COLORREF> pixels;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) pixels.push_back(win::GetPixel(dc, x, y));
      // The bitmap has to leave the device context before it is deleted, since GDI does not delete
      // a bitmap that is still selected.
      win::SelectObject(dc, old);
      win::DeleteObject(grey);
      win::DeleteObject(bitmap);
      win::DeleteDC(dc);
      return pixels;
    };
    const auto fromList =
        drawn([&](win::HDC dc) { EXPECT_TRUE(win::ImageList_Draw(list, info.iIcon, dc, 0, 0, win::ILD_TRANSPARENT)); });
    // With zero for width and height and no DI_DEFAULTSIZE, the icon is drawn at its own size and
    // not stretched.
    const auto icon = drawn([&](win::HDC dc) { win::DrawIconEx(dc, 0, 0, info.hIcon, 0, 0, 0, 0, win::DI_NORMAL); });
    win::DestroyIcon(info.hIcon);
    EXPECT_EQ(fromList, icon);
    // Some grey must remain, which shows that transparency works, but not all 256 or 1024 pixels;
    // otherwise two blank pictures would pass as equal.
    EXPECT_GT(std::count(fromList.begin(), fromList.end(), win::COLORREF{0x808080}), 0);
    EXPECT_LT(std::count(fromList.begin(), fromList.end(), win::COLORREF{0x808080}), size * size);
  }
  // Beyond the list, or on a handle that is no list, nothing is drawn.
  const win::HDC dc = win::CreateCompatibleDC(0);
  // Indexes end at the count minus one, so the count itself is the first one out of range.
  EXPECT_FALSE(win::ImageList_Draw(large, win::ImageList_GetImageCount(large), dc, 0, 0, win::ILD_NORMAL));
  EXPECT_FALSE(win::ImageList_Draw(large + 1000, 0, dc, 0, 0, win::ILD_NORMAL));
  win::DeleteDC(dc);
  EXPECT_EQ(win::ImageList_GetImageCount(0), 0);
}

}  // namespace
}  // namespace zyk
