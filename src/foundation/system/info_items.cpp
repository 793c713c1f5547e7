#include <zyk/foundation/system/info_items.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include <zyk/foundation/resources/library_strings.h>
#include <zyk/foundation/system/system_info.h>
#include <zyk/platform/rtl/datetime/clock.h>
#include <zyk/platform/rtl/datetime/date_text.h>
#include <zyk/platform/rtl/sysutils/conversions.h>
#include <zyk/platform/rtl/sysutils/params.h>
#include <zyk/platform/system/files/drives.h>
#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/shell/version_info.h>

namespace zyk {

namespace {

constexpr const ResString* kVersionNames[] = {&IDS_COMPANYNAME,    &IDS_PRODUCTNAME, &IDS_PRODUCTVERSION,
                                              &IDS_LEGALCOPYRIGHT, &IDS_TRADEMARK,   &IDS_FILEDESCRIPTION,
                                              &IDS_COMMENTS};

constexpr const ResString* kLabels[] = {&IDS_USERNAME,
                                        &IDS_WINDOWSDIR,
                                        &IDS_CURRDIR,
                                        &IDS_FREESPACE,
                                        &IDS_DISKSIZE,
                                        &IDS_SYSTEMDIR,
                                        &IDS_REGISTEREDOWNER,
                                        &IDS_REGISTEREDCOMPANY,
                                        &IDS_VERSION,
                                        &IDS_COLORDEPTH,
                                        &IDS_SCREENSAVERDELAY,
                                        &IDS_MEMORYSIZE,
                                        &IDS_FREESYSTEMRESOURCES,
                                        &IDS_FREEGDIRES,
                                        &IDS_FREEUSERRES,
                                        &IDS_COMPUTERNAME,
                                        &IDS_MAJORVERSION,
                                        &IDS_BUILD,
                                        &IDS_MEMORYLOADED,
                                        &IDS_MEMORYFREE,
                                        &IDS_MEMORYFREEPAGES,
                                        &IDS_MEMORYTOTALPAGES,
                                        &IDS_MEMORYVIRTUALFREE,
                                        &IDS_MEMORYVIRTUALTOTAL,
                                        &IDS_PLATFORMID,
                                        &IDS_PLATFORM,
                                        &IDS_PROCESSORNUMBER,
                                        &IDS_PROCESSOR,
                                        &IDS_TEMPPATH,
                                        &IDS_DOSVERSION,
                                        &IDS_NUMLOCK,
                                        &IDS_CAPSLOCK,
                                        &IDS_SCROLL,
                                        &IDS_DATETIME,
                                        &IDS_COMPANYNAME,
                                        &IDS_PRODUCTNAME,
                                        &IDS_PRODUCTVERSION,
                                        &IDS_LEGALCOPYRIGHT,
                                        &IDS_TRADEMARK,
                                        &IDS_FILEDESCRIPTION,
                                        &IDS_COMMENTS};
static_assert(std::size(kLabels) == 41);

/// A text of at most 2047 characters from a call that fills a buffer.
template <class F>
std::string Limited(F&& fill) {
  char buffer[2048] = {};
  fill(buffer, static_cast<unsigned>(sizeof buffer));
  buffer[sizeof buffer - 1] = 0;
  return buffer;
}

std::string OnOff(bool on) { return on ? "On" : "Off"; }

}  // namespace

std::string ZYKSIVersionInfo(TZYKVersionInfoType kind) {
  const auto k = static_cast<size_t>(kind);
  if (k >= std::size(kVersionNames)) return {};
  const std::string exe = ParamStr(0);
  win::DWORD handle = 0;
  const win::DWORD size = win::GetFileVersionInfoSize(exe.c_str(), &handle);
  if (size == 0) return {};
  std::vector<uint8_t> block(size);
  if (!win::GetFileVersionInfo(exe.c_str(), handle, size, block.data())) return {};
  std::string prefix = "\\\\StringFileInfo\\\\040904E4\\\\";
  void* value = nullptr;
  win::UINT length = 0;
  if (win::VerQueryValue(block.data(), "\\\\VarFileInfo\\\\Translation", &value, &length) && length >= 4) {
    uint32_t entry = 0;
    std::memcpy(&entry, value, 4);
    char key[9];
    std::snprintf(key, sizeof key, "%04X%04X", entry & 0xFFFF, entry >> 16);
    prefix = std::string("\\\\StringFileInfo\\\\") + key + "\\\\";
  }
  const std::string path = prefix + LoadResString(*kVersionNames[k]);
  if (!win::VerQueryValue(block.data(), path.c_str(), &value, &length) || !value) return {};
  return static_cast<const char*>(value);
}

std::string ZYKSIInfoToString(TZYKInfoType infoType) {
  const auto i = static_cast<size_t>(infoType);
  return i < std::size(kLabels) ? LoadResString(*kLabels[i]) : std::string();
}

std::string GetSystemInfoString(TZYKInfoType infoType, int32_t divisor, std::string_view dateFormat) {
  const int64_t by = divisor == 0 ? 1 : divisor;
  auto number = [by](int64_t value) { return IntToStr(value / by); };
  auto disk = [&](bool total) {
    uint64_t toCaller = 0, size = 0, free = 0;
    if (!win::GetDiskFreeSpaceEx(nullptr, &toCaller, &size, &free)) return number(0);
    return number(static_cast<int64_t>(total ? size : free));
  };
  switch (infoType) {
    case itUser:
      return ZYKSIUserName();
    case itWinDir:
      return Limited([](char* b, unsigned n) { win::GetWindowsDirectory(b, n); });
    case itCurrentDir32:
      return Limited([](char* b, unsigned n) { win::GetCurrentDirectory(n, b); });
    case itCurrentDiskFree32:
      return disk(false);
    case itCurrentDiskSize32:
      return disk(true);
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
      return number(static_cast<int64_t>(ZYKSIMemTotal()));
    case itFreeSysRes:
      return number(ZYKSIFreeSysRes());
    case itFreeGDIRes:
      return number(ZYKSIFreeGDIRes());
    case itFreeUserRes:
      return number(ZYKSIFreeUserRes());
    case itComputerName32: {
      std::string name = ZYKSIComputerName();
      if (name.size() > 2047) name.resize(2047);
      return name;
    }
    case itMajorVerNr32:
      return number(ZYKSIMajorVersionNr());
    case itBuildNr32:
      return number(ZYKSIBuildNr());
    case itMemLoaded32:
      return number(ZYKSIMemLoaded());
    case itMemFree32:
      return number(static_cast<int64_t>(ZYKSIMemFree()));
    case itMemPageFree32:
      return number(static_cast<int64_t>(ZYKSIMemPageFree()));
    case itMemPageTotal32:
      return number(static_cast<int64_t>(ZYKSIMemPageTotal()));
    case itMemVirtFree32:
      return number(static_cast<int64_t>(ZYKSIMemVirtFree()));
    case itMemVirtTotal32:
      return number(static_cast<int64_t>(ZYKSIMemVirtTotal()));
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
    case itProgName:
    case itProgVersion:
    case itProgCopyright:
    case itProgTrademark:
    case itProgDescription:
    case itProgComments:
      return ZYKSIVersionInfo(static_cast<TZYKVersionInfoType>(infoType - itProgCompany));
  }
  return {};
}

}  // namespace zyk
