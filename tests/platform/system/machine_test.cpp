/*
 * Holds the Win32-style system calls of the win namespace against what Linux itself reports
 * through /proc/meminfo, sysconf, gethostname, statvfs and the environment. The Machine tests
 * cover memory, names, variables, language and time zone. The Drives tests first give
 * DriveTableFrom a mount table as text, then query the live table through drive letters. Variables
 * such as LANG, LC_ALL and TZ belong to the whole process, so each check sets the ones it depends
 * on first.
 */
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/process/machine.h>

namespace zyk {
namespace {

using namespace win;

// Relies on MemTotal being the first line of the file. For "MemTotal: 16384 kB" the name takes
// "MemTotal:", the number is 16384 and the result is 16777216 bytes.
uint64_t MemTotalFromProc() {
  std::ifstream in("/proc/meminfo");
  std::string name;
  uint64_t kilobytes = 0;
  in >> name >> kilobytes;
  return kilobytes * 1024;
}

TEST(Machine, MemoryProcessorsAndVersion) {
  MEMORYSTATUSEX memory;
  ASSERT_TRUE(GlobalMemoryStatusEx(&memory));
  EXPECT_EQ(memory.ullTotalPhys, MemTotalFromProc());  // 64 bits: more than 4 GB shows whole
  EXPECT_LE(memory.ullAvailPhys, memory.ullTotalPhys);
  EXPECT_LE(memory.dwMemoryLoad, 100u);
  EXPECT_GE(memory.ullTotalPageFile, memory.ullTotalPhys);
  EXPECT_LT(memory.ullAvailVirtual, memory.ullTotalVirtual);
  MEMORYSTATUS old;
  GlobalMemoryStatus(&old);
  EXPECT_EQ(old.dwTotalPhys, memory.ullTotalPhys);

  SYSTEM_INFO info;
  GetSystemInfo(&info);
  EXPECT_EQ(info.dwNumberOfProcessors, static_cast<DWORD>(::sysconf(_SC_NPROCESSORS_ONLN)));
  EXPECT_EQ(info.dwPageSize, static_cast<DWORD>(::sysconf(_SC_PAGESIZE)));
#if defined(__x86_64__)
  EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
#endif

  OSVERSIONINFO version;
  ASSERT_TRUE(GetVersionEx(&version));
  EXPECT_EQ(version.dwPlatformId, VER_PLATFORM_WIN32_NT);
  EXPECT_GE(version.dwMajorVersion, 3u);
  // The lowest byte of the packed result is the major version, so both sides are cut to one byte.
  EXPECT_EQ(GetVersion() & 0xFF, version.dwMajorVersion & 0xFF);
  EXPECT_EQ(GetVersion() & 0x80000000u, 0u);  // the NT family
}

TEST(Machine, ComputerAndUserNames) {
  // Zeroed, with the last byte held back, because gethostname need not terminate a name that it
  // cuts short.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  char buffer[256];
  DWORD size = sizeof buffer;
  ASSERT_TRUE(GetComputerName(buffer, &size));
  EXPECT_STREQ(buffer, host);
  // Success reports the length without the final zero, failure the room needed with it: for a host
  // named "box", 3 here and 4 below.
  EXPECT_EQ(size, std::strlen(host));
  size = 1;
  EXPECT_FALSE(GetComputerName(buffer, &size));
  EXPECT_EQ(GetLastError(), ERROR_BUFFER_OVERFLOW);
  EXPECT_EQ(size, std::strlen(host) + 1);

  // The size is both input and output. The failed call left the needed length in it, so it must be
  // set again.
  size = sizeof buffer;
  ASSERT_TRUE(GetUserName(buffer, &size));
  EXPECT_EQ(size, std::strlen(buffer) + 1);  // with the final zero
  EXPECT_GT(std::strlen(buffer), 0u);
}

TEST(Machine, EnvironmentAndLanguage) {
  ASSERT_TRUE(SetEnvironmentVariable("ZYK_SAMPLE", "value"));
  char buffer[128];
  // Three cases in one string: a set variable is replaced, an unknown one keeps its percent signs,
  // and a lone percent sign stays. The returned count includes the final zero.
  EXPECT_EQ(ExpandEnvironmentStrings("a%ZYK_SAMPLE%b %NOT_SET_ANYWHERE% 100%", buffer, sizeof buffer),
            std::strlen("avalueb %NOT_SET_ANYWHERE% 100%") + 1);
  EXPECT_STREQ(buffer, "avalueb %NOT_SET_ANYWHERE% 100%");
  EXPECT_EQ(ExpandEnvironmentStrings("%ZYK_SAMPLE%", buffer, 3), 6u);  // too small: the size needed
  char* block = GetEnvironmentStrings();
  bool found = false;
  // The block is a run of zero-terminated strings closed by an empty one. Each step skips a string
  // and its zero, and the loop ends where the next string would be empty.
  for (const char* at = block; *at; at += std::strlen(at) + 1) found |= std::strcmp(at, "ZYK_SAMPLE=value") == 0;
  EXPECT_TRUE(found);
  FreeEnvironmentStrings(block);
  // A null value removes the variable, and reading it afterwards yields 0.
  ASSERT_TRUE(SetEnvironmentVariable("ZYK_SAMPLE", nullptr));
  EXPECT_EQ(GetEnvironmentVariable("ZYK_SAMPLE", buffer, sizeof buffer), 0u);

  // Both take precedence over LANG, so they must be gone before LANG can decide the language.
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(GetSystemDefaultLangID(), 0x0407);
  setenv("LC_ALL", "fr_FR.UTF-8", 1);  // before LANG
  EXPECT_EQ(GetSystemDefaultLangID(), 0x040C);
  // The C locale names no language, so the answer is US English, although LANG still says German.
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(GetSystemDefaultLangID(), 0x0409);

  EXPECT_NE(LoadLibrary("libc.so.6"), 0u);
  EXPECT_EQ(LoadLibrary("user32.dll"), 0u);
}

TEST(Machine, TimeZone) {
  // Standard time is five hours behind universal time, with daylight time from March to November.
  // Bias is in minutes, hence 5 * 60 = 300.
  setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
  TIME_ZONE_INFORMATION zone;
  const DWORD kind = GetTimeZoneInformation(&zone);
  EXPECT_EQ(zone.Bias, 300);  // universal time is five hours later
  EXPECT_EQ(zone.StandardName, "EST");
  EXPECT_EQ(zone.DaylightName, "EDT");
  // Which of the two applies depends on the day the test runs.
  EXPECT_TRUE(kind == TIME_ZONE_ID_STANDARD || kind == TIME_ZONE_ID_DAYLIGHT);
  setenv("TZ", "UTC0", 1);
  EXPECT_EQ(GetTimeZoneInformation(&zone), TIME_ZONE_ID_UNKNOWN);
  EXPECT_EQ(zone.Bias, 0);
  unsetenv("TZ");
}

TEST(Drives, TheTableLettersRealFileSystemsInMountOrder) {
  // The proc and tmpfs lines get no letter. The root becomes C although it is listed fifth; the
  // rest follow in table order as D for /home, E for the share and F for the disc.
  const auto table = DriveTableFrom(
      "proc /proc proc rw 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "//server/share /mnt/office\\040files cifs rw 0 0\n"
      "/dev/sda1 / ext4 rw 0 0\n"
      "/dev/sr0 /media/cd iso9660 ro 0 0\n"
      "/dev/sda2 /home ext4 rw 0 0\n");  // mounted twice: one drive
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0].letter, 'C');
  EXPECT_EQ(table[0].mountPoint, "/");
  EXPECT_EQ(table[1].letter, 'D');
  EXPECT_EQ(table[1].mountPoint, "/home");
  EXPECT_EQ(table[2].letter, 'E');
  // The mount table writes a space as the octal escape \040, which has to be decoded before the
  // path can be used.
  EXPECT_EQ(table[2].mountPoint, "/mnt/office files");
  EXPECT_EQ(table[2].device, "//server/share");
  EXPECT_EQ(table[3].type, "iso9660");
}

TEST(Drives, TheRootIsCAndSizesComeFromTheFileSystem) {
  // Bit 0 stands for A, so bit 2 is C.
  EXPECT_NE(GetLogicalDrives() & (1u << 2), 0u);
  char list[256];
  const DWORD length = GetLogicalDriveStrings(sizeof list, list);
  ASSERT_GE(length, 4u);
  // The explicit length of 4 keeps the embedded zero, where a plain literal would end.
  EXPECT_EQ(std::string(list, 4), std::string("C:\\\0", 4));
  EXPECT_EQ(length % 4, 0u);  // every root is three characters and a zero
  // When the buffer is too small, the result also counts the extra zero that ends the whole list,
  // so it is one more than the length on success.
  EXPECT_EQ(GetLogicalDriveStrings(2, list), length + 1);

  EXPECT_EQ(GetDriveType("C:\\"), DRIVE_FIXED);
  EXPECT_EQ(GetDriveType("c:"), DRIVE_FIXED);
  // A plain path is accepted too and gives the same type as the mount point it lies under.
  EXPECT_EQ(GetDriveType("/usr"), GetDriveType(DriveMountPoint("/usr").c_str()));
  // Letters start at C, which makes Z the 24th drive; a machine with that many mounts really has
  // it.
  EXPECT_EQ(GetDriveType("Z:\\"), DriveTable().size() >= 24 ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType("not a root"), DRIVE_NO_ROOT_DIR);

  struct statvfs info {};
  ASSERT_EQ(::statvfs("/", &info), 0);
  uint64_t total = 0, free = 0, callerFree = 0;
  ASSERT_TRUE(GetDiskFreeSpaceEx("C:\\", &callerFree, &total, &free));
  EXPECT_EQ(total, uint64_t{info.f_blocks} * info.f_frsize);
  DWORD sectors = 0, bytes = 0, freeClusters = 0, clusters = 0;
  ASSERT_TRUE(GetDiskFreeSpace("C:\\", &sectors, &bytes, &freeClusters, &clusters));
  EXPECT_EQ(bytes, 512u);
  const uint64_t clusterBytes = uint64_t{sectors} * bytes;
  // The cluster count has only 32 bits and stops at its maximum instead of wrapping. With clusters
  // of 4096 bytes that happens from 16 TiB on.
  EXPECT_EQ(uint64_t{clusters}, std::min<uint64_t>(0xFFFFFFFF, total / clusterBytes));
  // Y is the 23rd letter counted from C, so success is acceptable only when the table has at least
  // 23 drives.
  EXPECT_FALSE(GetDiskFreeSpace("Y:\\", &sectors, &bytes, &freeClusters, &clusters) && DriveTable().size() < 23);

  char remote[64];
  DWORD remoteSize = sizeof remote;
  EXPECT_EQ(WNetGetConnection("C:", remote, &remoteSize), ERROR_NOT_CONNECTED);  // the root is local
  EXPECT_EQ(WNetGetConnection("C", remote, &remoteSize), ERROR_BAD_DEVICE);
  EXPECT_EQ(SetErrorMode(SEM_FAILCRITICALERRORS), 0u);
  // Each call returns the mode before it, so this one confirms the previous setting and also puts
  // the mode back to 0.
  EXPECT_EQ(SetErrorMode(0), SEM_FAILCRITICALERRORS);

  char label[64], type[32];
  DWORD serial = 0, longest = 0, flags = 0;
  ASSERT_TRUE(GetVolumeInformation("C:\\", label, sizeof label, &serial, &longest, &flags, type, sizeof type));
  EXPECT_EQ(longest, info.f_namemax);
  EXPECT_NE(flags & FILE_CASE_SENSITIVE_SEARCH, 0u);
  EXPECT_EQ(std::string(type), DriveTable().front().type);
}

}  // namespace
}  // namespace zyk
