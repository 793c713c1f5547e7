// The catalogue of system information items: each item's value as display text and its label, and the running
// program's own version texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/objects/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKVersionInfoType, viCompany, viName, viVersion, viCopyright, viTrademark, viDescription, viComments)

ZYK_ENUM(TZYKInfoType, itUser, itWinDir, itCurrentDir32, itCurrentDiskFree32, itCurrentDiskSize32, itSystemDir,
         itReg_Owner32, itReg_Company32, itVersion, itColorDepth, itScreenSaverDelay, itMemSize, itFreeSysRes,
         itFreeGDIRes, itFreeUserRes, itComputerName32, itMajorVerNr32, itBuildNr32, itMemLoaded32, itMemFree32,
         itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32, itPlatform32,
         itProcessorCont32, itProcessor32, itTempPath32, itDOSVersion, itNumLock, itCapsLock, itScroll,
         itCurrentDateTime, itProgCompany, itProgName, itProgVersion, itProgCopyright, itProgTrademark,
         itProgDescription, itProgComments)

/// The item's value as text. Numeric items are divided by `divisor` (0 counts as 1) in 64 bits, toward zero, so
/// sizes beyond 4 GiB come out right; `dateFormat` formats the current date and time. Unknown items give "".
std::string GetSystemInfoString(TZYKInfoType infoType, int32_t divisor, std::string_view dateFormat);
/// The item's label; "" for an unknown item.
std::string ZYKSIInfoToString(TZYKInfoType infoType);
/// A text of the running program's version record, in its first language (US English, code page 1252, without
/// a translation table); "" when the program has no record or the record lacks the value.
std::string ZYKSIVersionInfo(TZYKVersionInfoType kind);

}  // namespace zyk
