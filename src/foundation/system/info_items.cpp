/*
 * Answers a request for one item by finding its code in constant tables and calling the reader
 * stored beside it. GetSystemInfoString tries the number table, then the text table, then the
 * date, and hands the program items to ZYKSIVersionInfo, which reads the executable's version
 * resource. Labels go another way: ZYKSIInfoToString uses the item code itself as an index, so the
 * label table depends on the enumeration's order while the two reader tables do not. No value is
 * cached here.
 */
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

// Indexed by TZYKVersionInfoType, so the order must follow that enumeration: viVersion is 2 and
// picks IDS_PRODUCTVERSION. ZYKSIVersionInfo appends the loaded text to its query path, so these
// texts serve as lookup keys as well as captions.
constexpr const ResString* kVersionNames[] = {&IDS_COMPANYNAME,    &IDS_PRODUCTNAME, &IDS_PRODUCTVERSION,
                                              &IDS_LEGALCOPYRIGHT, &IDS_TRADEMARK,   &IDS_FILEDESCRIPTION,
                                              &IDS_COMMENTS};

// Indexed by TZYKInfoType, one label for each enumerator in the same order; itCurrentDateTime is
// 33 and the seven program items take 34 to 40. A new enumerator needs its label at the same
// position.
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
// Catches a label added or dropped without its counterpart, but not two labels that changed
// places.
static_assert(std::size(kLabels) == 41);

/// A text of at most 2047 characters from a call that fills a buffer.
template <class F>
std::string Limited(F&& fill) {
  // Zero-filled, so a call that fails without writing anything yields "".
  char buffer[2048] = {};
  fill(buffer, static_cast<unsigned>(sizeof buffer));
  buffer[sizeof buffer - 1] = 0;
  return buffer;
}

std::string OnOff(bool on) { return on ? "On" : "Off"; }

/// Bytes of the current drive; 0 when the drive does not answer.
int64_t CurrentDisk(bool total) {
  // The null path asks for the drive of the current directory. `free` counts the whole volume's
  // free bytes; the amount open to the calling user, which a quota can make smaller, arrives in
  // `toCaller` and is not used.
  uint64_t toCaller = 0, size = 0, free = 0;
  if (!win::GetDiskFreeSpaceEx(nullptr, &toCaller, &size, &free)) return 0;
  return static_cast<int64_t>(total ? size : free);
}

/// An item that is a number, shown divided by the caller's divisor.
struct NumberItem {
  // The readers are lambdas without captures, which convert to plain function pointers and let the
  // table be constexpr.
  TZYKInfoType type;
  int64_t (*read)();
};

// Searched by type, so the order is free. Each reader widens its result to 64 bits before the
// caller divides it.
constexpr NumberItem kNumberItems[] = {
    {itCurrentDiskFree32, [] { return CurrentDisk(false); }},
    {itCurrentDiskSize32, [] { return CurrentDisk(true); }},
    {itColorDepth, []() -> int64_t { return ZYKSIColorDepth(); }},
    {itScreenSaverDelay, []() -> int64_t { return ZYKSIScreenSaverDelay(); }},
    {itMemSize, [] { return static_cast<int64_t>(ZYKSIMemTotal()); }},
    {itFreeSysRes, []() -> int64_t { return ZYKSIFreeSysRes(); }},
    {itFreeGDIRes, []() -> int64_t { return ZYKSIFreeGDIRes(); }},
    {itFreeUserRes, []() -> int64_t { return ZYKSIFreeUserRes(); }},
    {itMajorVerNr32, []() -> int64_t { return ZYKSIMajorVersionNr(); }},
    {itBuildNr32, []() -> int64_t { return ZYKSIBuildNr(); }},
    {itMemLoaded32, []() -> int64_t { return ZYKSIMemLoaded(); }},
    {itMemFree32, [] { return static_cast<int64_t>(ZYKSIMemFree()); }},
    {itMemPageFree32, [] { return static_cast<int64_t>(ZYKSIMemPageFree()); }},
    {itMemPageTotal32, [] { return static_cast<int64_t>(ZYKSIMemPageTotal()); }},
    {itMemVirtFree32, [] { return static_cast<int64_t>(ZYKSIMemVirtFree()); }},
    {itMemVirtTotal32, [] { return static_cast<int64_t>(ZYKSIMemVirtTotal()); }},
    {itPlatformID32, []() -> int64_t { return ZYKSIPlatformID(); }},
    {itProcessorCont32, []() -> int64_t { return ZYKSIProcessorCount(); }},
};

/// An item that is text as the system gives it.
struct TextItem {
  TZYKInfoType type;
  std::string (*read)();
};

// Also searched by type; an item belongs in one of the two tables, and the number table would win
// if it stood in both. The two directory calls take buffer and size in opposite order.
constexpr TextItem kTextItems[] = {
    {itUser, [] { return ZYKSIUserName(); }},
    {itWinDir, [] { return Limited([](char* b, unsigned n) { win::GetWindowsDirectory(b, n); }); }},
    {itCurrentDir32, [] { return Limited([](char* b, unsigned n) { win::GetCurrentDirectory(n, b); }); }},
    {itSystemDir, [] { return ZYKSISystemDirectory(); }},
    {itReg_Owner32, [] { return ZYKSIRegisteredOwner(); }},
    {itReg_Company32, [] { return ZYKSIRegisteredCompany(); }},
    {itVersion, [] { return ZYKSIVersionStr(); }},
    {itComputerName32,
     [] {
       std::string name = ZYKSIComputerName();
       if (name.size() > 2047) name.resize(2047);
       return name;
     }},
    {itPlatform32, [] { return ZYKSIPlatformStr(); }},
    {itProcessor32, [] { return ZYKSIProcessorTypeStr(); }},
    {itTempPath32, [] { return ZYKSITempPath(); }},
    {itDOSVersion, [] { return std::string("Win32"); }},
    {itNumLock, [] { return OnOff(ZYKSINumLock()); }},
    {itCapsLock, [] { return OnOff(ZYKSICapsLock()); }},
    {itScroll, [] { return OnOff(ZYKSIScrollLock()); }},
};

}  // namespace

// Loads the executable's whole version block, works out the language part of the path, then looks
// up one value by name. Each step that fails ends in "".
std::string ZYKSIVersionInfo(TZYKVersionInfoType kind) {
  const auto k = static_cast<size_t>(kind);
  // A negative kind becomes a huge unsigned number, so this one comparison rejects both ends of
  // the range.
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
  // The first translation entry takes four bytes, so a shorter answer leaves the default prefix in
  // place.
  if (win::VerQueryValue(block.data(), "\\\\VarFileInfo\\\\Translation", &value, &length) && length >= 4) {
    uint32_t entry = 0;
    std::memcpy(&entry, value, 4);
    char key[9];
    // The low word is the language and the high word the code page: 0x04E40409 becomes "040904E4".
    // Eight hex digits and the terminator fill the nine bytes of `key`.
    std::snprintf(key, sizeof key, "%04X%04X", entry & 0xFFFF, entry >> 16);
    prefix = std::string("\\\\StringFileInfo\\\\") + key + "\\\\";
  }
  const std::string path = prefix + LoadResString(*kVersionNames[k]);
  if (!win::VerQueryValue(block.data(), path.c_str(), &value, &length) || !value) return {};
  // The value points into `block`, so it has to be copied into the returned string before the
  // block is freed.
  return static_cast<const char*>(value);
}

std::string ZYKSIInfoToString(TZYKInfoType infoType) {
  const auto i = static_cast<size_t>(infoType);
  return i < std::size(kLabels) ? LoadResString(*kLabels[i]) : std::string();
}

// Runs just the reader of the requested item. The divisor affects the number table alone, and
// `dateFormat` the date item alone.
std::string GetSystemInfoString(TZYKInfoType infoType, int32_t divisor, std::string_view dateFormat) {
  // Guards the division below. A size of 5368709120 bytes with divisor 1048576 gives "5120"; a
  // remainder is dropped.
  const int64_t by = divisor == 0 ? 1 : divisor;
  for (const NumberItem& item : kNumberItems)
    if (item.type == infoType) return IntToStr(item.read() / by);
  for (const TextItem& item : kTextItems)
    if (item.type == infoType) return item.read();
  if (infoType == itCurrentDateTime) return FormatDateTime(dateFormat, Now());
  // Maps the program items onto TZYKVersionInfoType by distance, so both enumerations must list
  // them in the same order and without gaps: itProgVersion minus itProgCompany is 2, which is
  // viVersion.
  if (infoType >= itProgCompany && infoType <= itProgComments)
    return ZYKSIVersionInfo(static_cast<TZYKVersionInfoType>(infoType - itProgCompany));
  return {};
}

}  // namespace zyk
