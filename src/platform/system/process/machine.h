// Memory, processors, the system's version, the machine's and user's names,
// language, time zone, environment and loadable libraries.
#pragma once

#include <cstdint>
#include <string>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/system_types.h>

namespace zyk::win {

/// Sizes in bytes, 64 bits wide. The page file stands for memory plus swap.
struct MEMORYSTATUS {
  DWORD dwLength = sizeof(MEMORYSTATUS);
  DWORD dwMemoryLoad = 0;  ///< percent of physical memory in use
  uint64_t dwTotalPhys = 0;
  uint64_t dwAvailPhys = 0;
  uint64_t dwTotalPageFile = 0;
  uint64_t dwAvailPageFile = 0;
  uint64_t dwTotalVirtual = 0;
  uint64_t dwAvailVirtual = 0;
};

struct MEMORYSTATUSEX {
  DWORD dwLength = sizeof(MEMORYSTATUSEX);
  DWORD dwMemoryLoad = 0;
  uint64_t ullTotalPhys = 0;
  uint64_t ullAvailPhys = 0;
  uint64_t ullTotalPageFile = 0;
  uint64_t ullAvailPageFile = 0;
  uint64_t ullTotalVirtual = 0;
  uint64_t ullAvailVirtual = 0;
  uint64_t ullAvailExtendedVirtual = 0;
};

/// From /proc/meminfo and the process's own address space.
void GlobalMemoryStatus(MEMORYSTATUS* status);
BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status);

constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
constexpr WORD PROCESSOR_ARCHITECTURE_ARM = 5;
constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;
constexpr WORD PROCESSOR_ARCHITECTURE_UNKNOWN = 0xFFFF;
constexpr DWORD PROCESSOR_INTEL_386 = 386;
constexpr DWORD PROCESSOR_INTEL_486 = 486;
constexpr DWORD PROCESSOR_INTEL_PENTIUM = 586;
constexpr DWORD PROCESSOR_AMD_X8664 = 8664;

struct SYSTEM_INFO {
  WORD wProcessorArchitecture = 0;
  WORD wReserved = 0;
  DWORD dwPageSize = 0;
  void* lpMinimumApplicationAddress = nullptr;
  void* lpMaximumApplicationAddress = nullptr;
  uintptr_t dwActiveProcessorMask = 0;
  DWORD dwNumberOfProcessors = 0;
  DWORD dwProcessorType = 0;
  DWORD dwAllocationGranularity = 0;
  WORD wProcessorLevel = 0;
  WORD wProcessorRevision = 0;
};

void GetSystemInfo(SYSTEM_INFO* info);

constexpr DWORD VER_PLATFORM_WIN32s = 0;
constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFO {
  DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
  DWORD dwMajorVersion = 0;
  DWORD dwMinorVersion = 0;
  DWORD dwBuildNumber = 0;
  DWORD dwPlatformId = 0;
  std::string szCSDVersion;
};

/// The NT family, numbered by the running kernel ("6.1.0-18" gives 6, 1, build 0);
/// the kernel's release text is the service-pack text.
BOOL GetVersionEx(OSVERSIONINFO* info);
/// Major version in the low byte, minor in the next, build in the high word
/// with the top bit clear (the NT family).
DWORD GetVersion();

constexpr DWORD MAX_COMPUTERNAME_LENGTH = 15;
/// `size` holds the buffer's size and comes back as the name's length; a short
/// buffer fails with ERROR_BUFFER_OVERFLOW and the size needed.
BOOL GetComputerName(char* buffer, DWORD* size);
/// The login name; `size` comes back counting the final zero. A short buffer
/// fails with ERROR_INSUFFICIENT_BUFFER and the size needed.
BOOL GetUserName(char* buffer, DWORD* size);

using LANGID = WORD;
/// From LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives 0x0407); 0x0409 otherwise.
LANGID GetSystemDefaultLangID();
LANGID GetUserDefaultLangID();
/// The language's name ("German (Germany)") cut to `size` - 1 bytes and ended by a zero; the length written, or
/// the whole name's length when `buffer` is nullptr.
DWORD VerLanguageName(DWORD language, char* buffer, DWORD size);

struct TIME_ZONE_INFORMATION {
  LONG Bias = 0;  ///< minutes: universal time = local time + bias
  std::string StandardName;
  SYSTEMTIME StandardDate;
  LONG StandardBias = 0;
  std::string DaylightName;
  SYSTEMTIME DaylightDate;
  LONG DaylightBias = 0;
};
constexpr DWORD TIME_ZONE_ID_UNKNOWN = 0;
constexpr DWORD TIME_ZONE_ID_STANDARD = 1;
constexpr DWORD TIME_ZONE_ID_DAYLIGHT = 2;
DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* info);

/// "NAME=value" strings each ended by a zero, the block by a second zero.
char* GetEnvironmentStrings();
BOOL FreeEnvironmentStrings(char* block);
DWORD GetEnvironmentVariable(const char* name, char* buffer, DWORD size);
/// `value` nullptr removes the variable.
BOOL SetEnvironmentVariable(const char* name, const char* value);
/// Replaces %NAME% by the variable's value; unknown names stay as written.
/// Answers the size needed with the final zero.
DWORD ExpandEnvironmentStrings(const char* source, char* buffer, DWORD size);

/// Loads a shared library; 0 when it cannot be loaded.
HMODULE LoadLibrary(const char* fileName);
BOOL FreeLibrary(HMODULE module);

}  // namespace zyk::win
