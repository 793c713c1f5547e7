// Questions about the running system: platform and version, memory, display,
// lock keys, processors, drives, folders, environment, identity and locale.
// Each routine is a thin query of the layer below; sizes in bytes are 64 bits
// wide. None raises: a text that cannot be read is the "(Unknown)" text.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/lists/strings_list.h>
#include <zyk/platform/rtl/units.h>
#include <zyk/platform/rtl/wintypes.h>

namespace zyk {

/// Platform flags, set once by the unit's initialisation (ZYKSysInfoUnit).
inline bool ZYKSIWindows95 = false;
inline bool ZYKSIWindows98 = false;
inline bool ZYKSIWindowsNT = false;
inline bool ZYKSIWindowsExtension = false;
/// Sets the four flags from the system's version; the flags do not change afterwards.
extern const TUnit ZYKSysInfoUnit;

/// What ZYKSIDriveInfo fills in. `DriveType` is the system's drive kind (0 not
/// determined, 1 no root directory, 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 RAM disk).
struct TZYKDriveInfo {
  int32_t DriveType = 0;
  int64_t TotalSize = 0;  ///< bytes
  int64_t FreeSize = 0;   ///< bytes
  int32_t SectorsPerCluster = 0;
  int32_t BytesPerSector = 0;
};

// Display and input.
/// Whether the display's device context can stretch blocks.
bool ZYKSIStretchBltPossible();
/// Bits per pixel times colour planes of the display, kept in 8 bits.
uint8_t ZYKSIColorDepth();
/// The screen-saver time-out in whole minutes.
int32_t ZYKSIScreenSaverDelay();
/// Whether the lock key is toggled on, also while it is held down.
bool ZYKSINumLock();
bool ZYKSICapsLock();
bool ZYKSIScrollLock();
int32_t ZYKSIIconWidth();
int32_t ZYKSIIconHeight();
int32_t ZYKSISmallIconWidth();
int32_t ZYKSISmallIconHeight();
/// The handle of the shell's image list of large or small icons, whose images the shell's icon indexes name.
win::HANDLE ZYKSISystemIconListHandle(bool large);

// Memory, in bytes; the load in percent.
uint64_t ZYKSIMemTotal();
uint64_t ZYKSIMemFree();
uint64_t ZYKSIMemPageTotal();
uint64_t ZYKSIMemPageFree();
uint64_t ZYKSIMemVirtTotal();
uint64_t ZYKSIMemVirtFree();
uint8_t ZYKSIMemLoaded();

// Version and platform.
uint16_t ZYKSIMajorVersionNr();
uint16_t ZYKSIMinorVersionNr();
uint16_t ZYKSIBuildNr();
/// The service-pack text of the version information.
std::string ZYKSIVersionString();
/// "major.minor".
std::string ZYKSIVersionStr();
/// Major plus minor over ten to the number of the minor's digits: 4 and 10 give 4.1, 3 and 51 give 3.51.
long double ZYKSIVersionNr();
/// The same from given numbers.
long double ZYKSIVersionNrOf(uint32_t major, uint32_t minor);
int32_t ZYKSIPlatformID();
/// "Win32s", "Windows 95" or "Windows NT" for ids 0, 1, 2; "(Unknown)" otherwise.
std::string ZYKSIPlatformStr();
std::string ZYKSIPlatformStrOf(int32_t platformId);
/// The NT family below version 4.
bool ZYKSIOLDWindowsNT();

// Processors.
uint8_t ZYKSIProcessorCount();
std::string ZYKSIProcessorTypeStr();
/// The name of a processor type: 386 "Intel 386", 3000 "Mips R3000", 8664 "8664" ...
std::string ZYKSIProcessorTypeStrOf(uint32_t processorType);

/// Free system, GDI and user resources in percent. Only the Windows 95 family
/// has them; everywhere else these are 0.
uint16_t ZYKSIFreeSysRes();
uint16_t ZYKSIFreeGDIRes();
uint16_t ZYKSIFreeUserRes();

// Drives.
/// Kind, sizes and sector counts of the drive `root` names; the sizes and counts
/// stay 0 for kinds 0 and 1 and when the free-space query fails.
void ZYKSIDriveInfo(const std::string& root, TZYKDriveInfo& info);
/// Replaces the list's lines by the roots of the drives ("C:\", "D:\" ...); nothing for nullptr.
void ZYKSIDriveList(TStrings* list);
/// The text of a drive kind; "(Unknown)" for 0 and any value above 6.
std::string ZYKSIDriveTypeStr(int32_t driveType);

// Files, folders and environment.
std::string ZYKSITempPath();
/// Makes a new empty file with the prefix "DEL" in the temporary folder and
/// answers its name; "" when the system refuses.
std::string ZYKSITempFile();
std::string ZYKSIWindowsDirectory();
std::string ZYKSISystemDirectory();
/// Replaces the list's lines by the process's environment ("NAME=value"); nothing for nullptr.
void ZYKSIEnvironment(TStrings* list);

// Identity and locale.
std::string ZYKSIRegisteredOwner();
std::string ZYKSIRegisteredCompany();
std::string ZYKSIComputerName();
std::string ZYKSIUserName();
int32_t ZYKSISystemDefaultLanguageID();
/// The standard-time name of the time zone, and its bias in minutes.
std::string ZYKSIGetTimeZone();
int32_t ZYKSIGetTimeZoneBias();

}  // namespace zyk
