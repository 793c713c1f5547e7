/*
 * Wraps single Windows queries into plain return values, turning a failed query into a neutral
 * answer such as 0, "" or the unknown text. Small helpers fetch the memory, version and processor
 * structures anew on each call, and most public functions pick one field from them. The one shared
 * state is the set of platform flags, which SetPlatformFlags fills when the unit is initialised.
 * The registry lookups and ZYKSIOLDWindowsNT read those flags, so they depend on that step having
 * run.
 */
#include <zyk/foundation/system/system_info.h>

#include <array>
#include <cstdio>

#include <zyk/foundation/files/path_routines.h>
#include <zyk/foundation/resources/library_strings.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/objects/object.h>
#include <zyk/platform/rtl/resources/rtl_strings.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/process/machine.h>
#include <zyk/platform/system/settings/registry.h>
#include <zyk/platform/system/shell/shell_icons.h>
#include <zyk/platform/user/constants.h>
#include <zyk/platform/user/messages/input.h>
#include <zyk/platform/user/painting/nonclient.h>
#include <zyk/platform/user/painting/painting.h>
#include <zyk/platform/user/painting/window_dc_guard.h>

namespace zyk {

namespace {

constexpr int VK_CAPITAL = 0x14;
constexpr int VK_NUMLOCK = 0x90;
constexpr int VK_SCROLL = 0x91;

// Takes a new snapshot per call, so a total and a free amount read through two functions come from
// two different moments.
win::MEMORYSTATUS MemoryStatus() {
  win::MEMORYSTATUS status;
  win::GlobalMemoryStatus(&status);
  return status;
}

win::OSVERSIONINFO VersionInfo() {
  win::OSVERSIONINFO info;
  win::GetVersionEx(&info);
  return info;
}

win::SYSTEM_INFO SystemInfo() {
  win::SYSTEM_INFO info;
  win::GetSystemInfo(&info);
  return info;
}

// The lowest bit of the key state is the toggle; the sign bit, which tells whether the key is
// down, is masked off. GetKeyState follows the calling thread's input messages, not the hardware
// at this instant.
bool Toggled(int vk) { return (win::GetKeyState(vk) & 1) != 0; }

// Yields 0 when no screen context is available, which the callers then report as no stretching and
// a colour depth of 0.
int DisplayCaps(int index) {
  const user::TakenDC screen(0);
  return screen.Get() ? win::GetDeviceCaps(screen, index) : 0;
}

std::string Unknown() { return LoadResString(srUnknown); }

// The branch of the registry depends on ZYKSIWindowsNT; before the unit's initialisation the flag
// is false and the "Windows" key is searched.
std::string CurrentVersionValue(const std::string& name) {
  const std::string key =
      std::string("\\SOFTWARE\\Microsoft\\") + (ZYKSIWindowsNT ? "Windows NT" : "Windows") + "\\CurrentVersion";
  Owned<TRegistry> registry = MakeOwned<TRegistry>();
  registry->SetRootKey(win::HKEY_LOCAL_MACHINE);
  if (!registry->OpenKeyReadOnly(key)) return Unknown();
  return registry->ReadString(name);
}

// Windows 98 is marked in addition to Windows 95, not instead of it: version 4.10 sets both flags,
// 4.0 only the first. Systems outside that family count as having the extension without being
// asked.
void SetPlatformFlags() {
  const win::OSVERSIONINFO info = VersionInfo();
  if (info.dwPlatformId == win::VER_PLATFORM_WIN32_WINDOWS) {
    ZYKSIWindows95 = true;
    ZYKSIWindows98 = (info.dwMinorVersion & 0xFFFF) >= 10;
    ZYKSIWindowsExtension = win::SystemParametersInfo(win::SPI_GETWINDOWSEXTENSION, 1, nullptr, 0) != 0;
  } else {
    ZYKSIWindowsNT = info.dwPlatformId == win::VER_PLATFORM_WIN32_NT;
    ZYKSIWindowsExtension = true;
  }
}

}  // namespace

const TUnit ZYKSysInfoUnit{"zyksysin", &SetPlatformFlags, nullptr, {&ZYKConstUnit}};

// Tests one bit of the raster capability mask, so a missing screen context answers false.
bool ZYKSIStretchBltPossible() { return (DisplayCaps(win::RASTERCAPS) & win::RC_STRETCHBLT) != 0; }

uint8_t ZYKSIColorDepth() {
  // The product is kept in 8 bits, as the byte result has always held it.
  return static_cast<uint8_t>(DisplayCaps(win::BITSPIXEL) * DisplayCaps(win::PLANES));
}

// `seconds` stays 0 if the query fails without writing. Whole minutes are cut, not rounded: 90
// seconds give 1, 59 give 0.
int32_t ZYKSIScreenSaverDelay() {
  int seconds = 0;
  win::SystemParametersInfo(win::SPI_GETSCREENSAVETIMEOUT, 0, &seconds, 0);
  return seconds / 60;
}

bool ZYKSINumLock() { return Toggled(VK_NUMLOCK); }
bool ZYKSICapsLock() { return Toggled(VK_CAPITAL); }
bool ZYKSIScrollLock() { return Toggled(VK_SCROLL); }
int32_t ZYKSIIconWidth() { return win::GetSystemMetrics(win::SM_CXICON); }
int32_t ZYKSIIconHeight() { return win::GetSystemMetrics(win::SM_CYICON); }
int32_t ZYKSISmallIconWidth() { return win::GetSystemMetrics(win::SM_CXSMICON); }
int32_t ZYKSISmallIconHeight() { return win::GetSystemMetrics(win::SM_CYSMICON); }

// With SHGFI_SYSICONINDEX the call's return value is the image list handle itself. The list
// belongs to the shell, so callers must not destroy it.
win::HANDLE ZYKSISystemIconListHandle(bool large) {
  win::SHFILEINFO info;
  return win::SHGetFileInfo("", 0, &info, sizeof info, win::SHGFI_SYSICONINDEX | (large ? 0 : win::SHGFI_SMALLICON));
}

uint64_t ZYKSIMemTotal() { return MemoryStatus().dwTotalPhys; }
uint64_t ZYKSIMemFree() { return MemoryStatus().dwAvailPhys; }
uint64_t ZYKSIMemPageTotal() { return MemoryStatus().dwTotalPageFile; }
uint64_t ZYKSIMemPageFree() { return MemoryStatus().dwAvailPageFile; }
uint64_t ZYKSIMemVirtTotal() { return MemoryStatus().dwTotalVirtual; }
uint64_t ZYKSIMemVirtFree() { return MemoryStatus().dwAvailVirtual; }
uint8_t ZYKSIMemLoaded() { return static_cast<uint8_t>(MemoryStatus().dwMemoryLoad); }

uint16_t ZYKSIMajorVersionNr() { return static_cast<uint16_t>(VersionInfo().dwMajorVersion); }
uint16_t ZYKSIMinorVersionNr() { return static_cast<uint16_t>(VersionInfo().dwMinorVersion); }
// The Windows 95 family keeps major and minor version in the upper word of this field; the cut to
// 16 bits leaves the build alone, so 0x040A07CE gives 1998.
uint16_t ZYKSIBuildNr() { return static_cast<uint16_t>(VersionInfo().dwBuildNumber); }
std::string ZYKSIVersionString() { return VersionInfo().szCSDVersion; }

std::string ZYKSIVersionStr() {
  const win::OSVERSIONINFO info = VersionInfo();
  return std::to_string(info.dwMajorVersion) + "." + std::to_string(info.dwMinorVersion);
}

// `scale` grows by ten for each further digit of the minor number: 51 leaves a rest of 5, so scale
// is 100 and 3 and 51 give 3.51. Minor 1 and minor 10 both give .1, so different versions can
// compare equal.
long double ZYKSIVersionNrOf(uint32_t major, uint32_t minor) {
  long double scale = 10;
  for (uint32_t rest = minor / 10; rest != 0; rest /= 10) scale *= 10;
  return static_cast<long double>(major) + static_cast<long double>(minor) / scale;
}

long double ZYKSIVersionNr() {
  const win::OSVERSIONINFO info = VersionInfo();
  return ZYKSIVersionNrOf(info.dwMajorVersion, info.dwMinorVersion);
}

int32_t ZYKSIPlatformID() { return static_cast<int32_t>(VersionInfo().dwPlatformId); }

// The position in the array is the platform id. Negative ids are turned away before the cast to an
// unsigned index.
std::string ZYKSIPlatformStrOf(int32_t platformId) {
  static constexpr std::array<const char*, 3> kNames{"Win32s", "Windows 95", "Windows NT"};
  if (platformId < 0 || platformId >= static_cast<int32_t>(kNames.size())) return Unknown();
  return kNames[static_cast<size_t>(platformId)];
}

std::string ZYKSIPlatformStr() { return ZYKSIPlatformStrOf(ZYKSIPlatformID()); }

// The lowest byte of GetVersion is the major version; 3.51 has 3 there and 51 in the next byte.
bool ZYKSIOLDWindowsNT() { return ZYKSIWindowsNT && (win::GetVersion() & 0xFF) < 4; }

uint8_t ZYKSIProcessorCount() { return static_cast<uint8_t>(SystemInfo().dwNumberOfProcessors); }

std::string ZYKSIProcessorTypeStrOf(uint32_t processorType) {
  switch (processorType) {
    case 386:
      return "Intel 386";
    case 486:
      return "Intel 486";
    case 586:
      return "Intel Pentium";
    case 2000:
    case 3000:
    case 4000:
      return "Mips R" + std::to_string(processorType);
    case 21064:
      return "Alpha 21064";
    default:
      return std::to_string(processorType);
  }
}

std::string ZYKSIProcessorTypeStr() { return ZYKSIProcessorTypeStrOf(SystemInfo().dwProcessorType); }

// The free-resource counters are a 16-bit service of the Windows 95 family;
// there is no such path here, so the answer is 0 as on the NT family.
uint16_t ZYKSIFreeSysRes() { return 0; }
uint16_t ZYKSIFreeGDIRes() { return 0; }
uint16_t ZYKSIFreeUserRes() { return 0; }

// Resets the record first, so that an early return leaves no values from an earlier drive in it.
void ZYKSIDriveInfo(const std::string& root, TZYKDriveInfo& info) {
  info = TZYKDriveInfo{};
  info.DriveType = static_cast<int32_t>(win::GetDriveType(root.c_str()));
  // Kinds 0 and 1 name no usable root, so there is no space to ask for.
  if (info.DriveType <= 1) return;
  // A drive root ("D:\...") is cut to its first three characters; a path names its own file system whole.
  const bool letter = root.size() >= 2 && root[1] == ':';
  const std::string drive = letter ? root.substr(0, 3) : root;
  win::DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (!win::GetDiskFreeSpace(drive.c_str(), &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters)) return;
  // Multiplied in 64 bits, since 32 would overflow beyond 4 GiB: 8 sectors of 512 bytes make 4096,
  // and 26214400 such clusters make 107374182400 bytes.
  const int64_t cluster = int64_t{sectorsPerCluster} * bytesPerSector;
  info.SectorsPerCluster = static_cast<int32_t>(sectorsPerCluster);
  info.BytesPerSector = static_cast<int32_t>(bytesPerSector);
  info.TotalSize = cluster * totalClusters;
  info.FreeSize = cluster * freeClusters;
}

// The system fills the buffer with roots laid end to end, so a length of 8 means two roots, read
// at offsets 0 and 4. The list is already empty if the query then fails.
void ZYKSIDriveList(TStrings* list) {
  if (!list) return;
  list->Clear();
  std::array<char, 254> buffer{};
  const win::DWORD length = win::GetLogicalDriveStrings(buffer.size(), buffer.data());
  // A length above the buffer size is the size that would have been needed, and the buffer then
  // holds no usable list.
  if (length == 0 || length > buffer.size()) return;
  // Every root is three characters and a zero.
  for (size_t at = 0; at + 3 <= length; at += 4) list->Add(std::string(buffer.data() + at, 3));
}

std::string ZYKSIDriveTypeStr(int32_t driveType) {
  switch (driveType) {
    case 1:
      return IDS_NOROOTDIR;
    case 2:
      return IDS_REMOVABLE;
    case 3:
      return IDS_FIXEDDRIVE;
    case 4:
      return IDS_REMOTE;
    case 5:
      return IDS_CDROM;
    case 6:
      return IDS_RAMDISK;
    default:
      return Unknown();
  }
}

std::string ZYKSITempPath() {
  std::array<char, 261> buffer{};
  const win::DWORD length = win::GetTempPath(260, buffer.data());
  // On success the length excludes the terminator; a larger number is the required size, not a
  // text length.
  if (length == 0 || length > 260) return "";
  return std::string(buffer.data(), length);
}

// The unique number 0 makes the system pick a free name and create the file, so the caller has to
// delete it when done.
std::string ZYKSITempFile() {
  std::array<char, 512> buffer{};
  if (win::GetTempFileName(ZYKSITempPath().c_str(), "DEL", 0, buffer.data()) == 0) return "";
  return std::string(buffer.data());
}

std::string ZYKSIWindowsDirectory() { return ZYKWindowsDirectory(); }
std::string ZYKSISystemDirectory() { return ZYKSystemDirectory(); }

void ZYKSIEnvironment(TStrings* list) {
  if (!list) return;
  list->Clear();
  char* block = win::GetEnvironmentStrings();
  if (!block) return;
  // The block is a run of zero-terminated strings closed by an empty one. `entry` moves past each
  // text and its zero, while `block` keeps the start address that the release below needs.
  for (const char* entry = block; *entry != '\0';) {
    const std::string line(entry);
    list->Add(line);
    entry += line.size() + 1;
  }
  win::FreeEnvironmentStrings(block);
}

std::string ZYKSIRegisteredOwner() { return CurrentVersionValue("RegisteredOwner"); }
std::string ZYKSIRegisteredCompany() { return CurrentVersionValue("RegisteredOrganization"); }

// Sixteen bytes hold the 15 characters of a NetBIOS computer name and the terminator. The returned
// size does not count the terminator, unlike the one in ZYKSIUserName.
std::string ZYKSIComputerName() {
  std::array<char, 16> buffer{};
  win::DWORD size = buffer.size();
  if (!win::GetComputerName(buffer.data(), &size)) return Unknown();
  return std::string(buffer.data(), size);
}

std::string ZYKSIUserName() {
  std::array<char, 63> buffer{};
  win::DWORD size = buffer.size();
  // The size counts the terminator here, hence the size - 1 below; testing for 0 keeps that
  // subtraction from wrapping. A name longer than 62 characters does not fit and gives the unknown
  // text.
  if (!win::GetUserName(buffer.data(), &size) || size == 0) return Unknown();
  return std::string(buffer.data(), size - 1);
}

int32_t ZYKSISystemDefaultLanguageID() { return win::GetSystemDefaultLangID(); }

std::string ZYKSIGetTimeZone() {
  win::TIME_ZONE_INFORMATION zone;
  win::GetTimeZoneInformation(&zone);
  return zone.StandardName;
}

// The bias is what must be added to local time to reach UTC, so one hour east of Greenwich gives
// -60. The daylight-saving shift is not included.
int32_t ZYKSIGetTimeZoneBias() {
  win::TIME_ZONE_INFORMATION zone;
  win::GetTimeZoneInformation(&zone);
  return zone.Bias;
}

}  // namespace zyk
