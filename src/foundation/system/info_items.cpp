#include <zyk/foundation/system/info_items.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/system/drives.h>
#include <zyk/platform/system/files.h>
#include <zyk/platform/system/machine.h>
#include <zyk/platform/system/version_info.h>

namespace zyk {

namespace {

constexpr std::array<ResString, 7> kVersionNames{IDS_COMPANYNAME,    IDS_PRODUCTNAME, IDS_PRODUCTVERSION,
                                                 IDS_LEGALCOPYRIGHT, IDS_TRADEMARK,   IDS_FILEDESCRIPTION,
                                                 IDS_COMMENTS};

constexpr std::array<ResString, 41> kLabels{IDS_USERNAME,
                                            IDS_WINDOWSDIR,
                                            IDS_CURRDIR,
                                            IDS_FREESPACE,
                                            IDS_DISKSIZE,
                                            IDS_SYSTEMDIR,
                                            IDS_REGISTEREDOWNER,
                                            IDS_REGISTEREDCOMPANY,
                                            IDS_VERSION,
                                            IDS_COLORDEPTH,
                                            IDS_SCREENSAVERDELAY,
                                            IDS_MEMORYSIZE,
                                            IDS_FREESYSTEMRESOURCES,
                                            IDS_FREEGDIRES,
                                            IDS_FREEUSERRES,
                                            IDS_COMPUTERNAME,
                                            IDS_MAJORVERSION,
                                            IDS_BUILD,
                                            IDS_MEMORYLOADED,
                                            IDS_MEMORYFREE,
                                            IDS_MEMORYFREEPAGES,
                                            IDS_MEMORYTOTALPAGES,
                                            IDS_MEMORYVIRTUALFREE,
                                            IDS_MEMORYVIRTUALTOTAL,
                                            IDS_PLATFORMID,
                                            IDS_PLATFORM,
                                            IDS_PROCESSORNUMBER,
                                            IDS_PROCESSOR,
                                            IDS_TEMPPATH,
                                            IDS_DOSVERSION,
                                            IDS_NUMLOCK,
                                            IDS_CAPSLOCK,
                                            IDS_SCROLL,
                                            IDS_DATETIME,
                                            IDS_COMPANYNAME,
                                            IDS_PRODUCTNAME,
                                            IDS_PRODUCTVERSION,
                                            IDS_LEGALCOPYRIGHT,
                                            IDS_TRADEMARK,
                                            IDS_FILEDESCRIPTION,
                                            IDS_COMMENTS};

constexpr win::DWORD kTextRoom = 2048;  // 2047 characters and the final zero

std::string OnOff(bool on) { return on ? "On" : "Off"; }

// The current drive's total or free bytes; 0 when the query fails.
int64_t CurrentDiskBytes(bool total) {
  win::DWORD sectorsPerCluster = 0, bytesPerSector = 0, freeClusters = 0, totalClusters = 0;
  if (!win::GetDiskFreeSpace(nullptr, &sectorsPerCluster, &bytesPerSector, &freeClusters, &totalClusters)) return 0;
  return int64_t{sectorsPerCluster} * bytesPerSector * (total ? totalClusters : freeClusters);
}

template <class Query>
std::string TextOf(Query query) {
  std::vector<char> buffer(kTextRoom, '\0');
  const auto length = query(buffer.data(), kTextRoom);
  if (length == 0 || length >= kTextRoom) return "";
  return std::string(buffer.data(), length);
}

}  // namespace

std::string ZYKSIVersionInfoOf(const std::string& fileName, TZYKVersionInfoType kind) {
  const size_t index = static_cast<size_t>(kind);
  if (index >= kVersionNames.size()) return "";
  win::DWORD handle = 0;
  const win::DWORD size = win::GetFileVersionInfoSize(fileName.c_str(), &handle);
  if (size == 0) return "";
  std::vector<uint8_t> block(size);
  if (!win::GetFileVersionInfo(fileName.c_str(), handle, size, block.data())) return "";
  std::string prefix = "\\\\StringFileInfo\\\\040904E4\\\\";
  void* translation = nullptr;
  win::UINT length = 0;
  if (win::VerQueryValue(block.data(), "\\\\VarFileInfo\\\\Translation", &translation, &length) && length >= 4) {
    uint32_t entry = 0;
    std::memcpy(&entry, translation, sizeof entry);
    char key[9];
    std::snprintf(key, sizeof key, "%04X%04X", entry & 0xFFFF, entry >> 16);
    prefix = std::string("\\\\StringFileInfo\\\\") + key + "\\\\";
  }
  void* text = nullptr;
  const std::string path = prefix + LoadResString(kVersionNames[index]);
  if (!win::VerQueryValue(block.data(), path.c_str(), &text, &length) || !text) return "";
  return std::string(static_cast<const char*>(text));
}

std::string ZYKSIVersionInfo(TZYKVersionInfoType kind) { return ZYKSIVersionInfoOf(ParamStr(0), kind); }

std::string ZYKSIInfoToString(TZYKInfoType infoType) {
  const size_t index = static_cast<size_t>(infoType);
  return index < kLabels.size() ? LoadResString(kLabels[index]) : std::string();
}

std::string GetSystemInfoString(TZYKInfoType infoType, int32_t divisor, const std::string& dateFormat) {
  // Sizes go beyond 4 GB: every number is divided in 64 bits.
  const int64_t by = divisor == 0 ? 1 : divisor;
  auto number = [by](int64_t value) { return std::to_string(value / by); };
  auto unsignedNumber = [&number](uint64_t value) { return number(static_cast<int64_t>(value)); };
  switch (infoType) {
    case itUser:
      return ZYKSIUserName();
    case itWinDir:
      return TextOf([](char* b, win::DWORD n) { return win::GetWindowsDirectory(b, n); });
    case itCurrentDir32:
      return TextOf([](char* b, win::DWORD n) { return win::GetCurrentDirectory(n, b); });
    case itCurrentDiskFree32:
      return number(CurrentDiskBytes(false));
    case itCurrentDiskSize32:
      return number(CurrentDiskBytes(true));
    case itSystemDir:
      return ZYKSISystemDirectory();
    case itReg_Owner32:
      return ZYKSIRegisteredOwner();
    case itReg_Company32:
      return ZYKSIRegisteredCompany();
    case itVersion:
      return ZYKSIVersionStr();
    case itColorDepth:
      return number(ZYKSIColorDepth());
    case itScreenSaverDelay:
      return number(ZYKSIScreenSaverDelay());
    case itMemSize:
      return unsignedNumber(ZYKSIMemTotal());
    case itFreeSysRes:
      return number(ZYKSIFreeSysRes());
    case itFreeGDIRes:
      return number(ZYKSIFreeGDIRes());
    case itFreeUserRes:
      return number(ZYKSIFreeUserRes());
    case itComputerName32:
      return TextOf([](char* b, win::DWORD n) {
        win::DWORD size = n;
        return win::GetComputerName(b, &size) ? size : 0;
      });
    case itMajorVerNr32:
      return number(ZYKSIMajorVersionNr());
    case itBuildNr32:
      return number(ZYKSIBuildNr());
    case itMemLoaded32:
      return number(ZYKSIMemLoaded());
    case itMemFree32:
      return unsignedNumber(ZYKSIMemFree());
    case itMemPageFree32:
      return unsignedNumber(ZYKSIMemPageFree());
    case itMemPageTotal32:
      return unsignedNumber(ZYKSIMemPageTotal());
    case itMemVirtFree32:
      return unsignedNumber(ZYKSIMemVirtFree());
    case itMemVirtTotal32:
      return unsignedNumber(ZYKSIMemVirtTotal());
    case itPlatformID32:
      return number(ZYKSIPlatformID());
    case itPlatform32:
      return ZYKSIPlatformStr();
    case itProcessorCont32:
      return number(ZYKSIProcessorCount());
    case itProcessor32:
      return ZYKSIProcessorTypeStr();
    case itTempPath32:
      return ZYKSITempPath();
    case itDOSVersion:
      return "Win32";
    case itNumLock:
      return OnOff(ZYKSINumLock());
    case itCapsLock:
      return OnOff(ZYKSICapsLock());
    case itScroll:
      return OnOff(ZYKSIScrollLock());
    case itCurrentDateTime:
      return FormatDateTime(dateFormat, Now());
    case itProgCompany:
      return ZYKSIVersionInfo(viCompany);
    case itProgName:
      return ZYKSIVersionInfo(viName);
    case itProgVersion:
      return ZYKSIVersionInfo(viVersion);
    case itProgCopyright:
      return ZYKSIVersionInfo(viCopyright);
    case itProgTrademark:
      return ZYKSIVersionInfo(viTrademark);
    case itProgDescription:
      return ZYKSIVersionInfo(viDescription);
    case itProgComments:
      return ZYKSIVersionInfo(viComments);
  }
  return "";
}

}  // namespace zyk
