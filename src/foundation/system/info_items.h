// A catalogue of 41 system-information items, each with the text of its value
// and a label, and the version texts of the running program.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/typeinfo.h>

namespace zyk {

ZYK_ENUM(TZYKVersionInfoType, viCompany, viName, viVersion, viCopyright, viTrademark, viDescription, viComments)

ZYK_ENUM(TZYKInfoType, itUser, itWinDir, itCurrentDir32, itCurrentDiskFree32, itCurrentDiskSize32, itSystemDir,
         itReg_Owner32, itReg_Company32, itVersion, itColorDepth, itScreenSaverDelay, itMemSize, itFreeSysRes,
         itFreeGDIRes, itFreeUserRes, itComputerName32, itMajorVerNr32, itBuildNr32, itMemLoaded32, itMemFree32,
         itMemPageFree32, itMemPageTotal32, itMemVirtFree32, itMemVirtTotal32, itPlatformID32, itPlatform32,
         itProcessorCont32, itProcessor32, itTempPath32, itDOSVersion, itNumLock, itCapsLock, itScroll,
         itCurrentDateTime, itProgCompany, itProgName, itProgVersion, itProgCopyright, itProgTrademark,
         itProgDescription, itProgComments)

/// The item's value as text. Numbers (sizes, counts, depths ...) are divided by
/// `divisor` (0 stands for 1) in 64 bits, truncated toward zero; `dateFormat`
/// formats itCurrentDateTime. "" for a value outside the catalogue.
std::string GetSystemInfoString(TZYKInfoType infoType, int32_t divisor, const std::string& dateFormat);
/// The item's label from the string resources; "" outside the catalogue.
std::string ZYKSIInfoToString(TZYKInfoType infoType);
/// A string of the running program's version record; "" when it has none.
std::string ZYKSIVersionInfo(TZYKVersionInfoType kind);
/// The same from any file's version information.
std::string ZYKSIVersionInfoOf(const std::string& fileName, TZYKVersionInfoType kind);

}  // namespace zyk
