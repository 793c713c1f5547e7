/*
 * Answers questions about the machine and the process from Linux sources: /proc for memory, uname
 * and sysconf for processor and version, the C library for names, time zone and environment, the
 * dynamic loader for libraries. The queries cache nothing between calls, while the environment
 * functions work on the environment shared by the whole process. GlobalMemoryStatus and GetVersion
 * repack what GlobalMemoryStatusEx and GetVersionEx found. The functions that fill a caller's
 * buffer differ in whether the reported size counts the final zero.
 */
#include <zyk/platform/system/process/machine.h>

#include <dlfcn.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <string_view>

#include <zyk/platform/system/files/files.h>
#include <zyk/platform/system/process/last_error.h>

extern char** environ;

namespace zyk::win {

namespace {

// Fields of a "Name:   value kB" file, in bytes.
std::map<std::string, uint64_t> ReadKilobyteFields(const char* fileName) {
  std::map<std::string, uint64_t> fields;
  std::ifstream in(fileName);
  std::string name;
  uint64_t value = 0;
  std::string unit;
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    value = std::strtoull(line.c_str() + colon + 1, nullptr, 10);
    // "MemTotal: 16 kB" is stored as MemTotal = 16384; a value without the unit is stored
    // unscaled, and text that does not start with a number as 0.
    fields[line.substr(0, colon)] = line.find("kB", colon) != std::string::npos ? value * 1024 : value;
  }
  return fields;
}

// The user part of the address space of a 64-bit process (47 bits).
constexpr uint64_t kUserAddressSpace = uint64_t{1} << 47;

}  // namespace

BOOL GlobalMemoryStatusEx(MEMORYSTATUSEX* status) {
  if (!status) return FALSE;
  // A file that cannot be read gives an empty map, and operator[] answers 0 for a missing field,
  // so such values come out as 0.
  auto memory = ReadKilobyteFields("/proc/meminfo");
  const uint64_t total = memory["MemTotal"];
  // Asks count first, because operator[] alone would give 0 and hide that the field is absent.
  const uint64_t available = memory.count("MemAvailable") ? memory["MemAvailable"] : memory["MemFree"];
  auto self = ReadKilobyteFields("/proc/self/status");
  // With 16000 bytes in total and 4000 available this gives 75. The min keeps the unsigned
  // difference from wrapping when available exceeds total, and a total of 0 skips the division.
  status->dwMemoryLoad = total ? static_cast<DWORD>((total - std::min(total, available)) * 100 / total) : 0;
  status->ullTotalPhys = total;
  status->ullAvailPhys = available;
  status->ullTotalPageFile = total + memory["SwapTotal"];
  status->ullAvailPageFile = available + memory["SwapFree"];
  status->ullTotalVirtual = kUserAddressSpace;
  status->ullAvailVirtual = kUserAddressSpace - std::min(kUserAddressSpace, self["VmSize"]);
  status->ullAvailExtendedVirtual = 0;
  return TRUE;
}

void GlobalMemoryStatus(MEMORYSTATUS* status) {
  MEMORYSTATUSEX ex;
  GlobalMemoryStatusEx(&ex);
  status->dwLength = sizeof(MEMORYSTATUS);
  status->dwMemoryLoad = ex.dwMemoryLoad;
  status->dwTotalPhys = ex.ullTotalPhys;
  status->dwAvailPhys = ex.ullAvailPhys;
  status->dwTotalPageFile = ex.ullTotalPageFile;
  status->dwAvailPageFile = ex.ullAvailPageFile;
  status->dwTotalVirtual = ex.ullTotalVirtual;
  status->dwAvailVirtual = ex.ullAvailVirtual;
}

void GetSystemInfo(SYSTEM_INFO* info) {
  *info = {};
  utsname name{};
  ::uname(&name);
  // The second character is skipped in the 32-bit test, so i386 and i686 match alike. The ARM
  // branches leave dwProcessorType at 0.
  const std::string_view machine = name.machine;
  if (machine == "x86_64") {
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
    info->dwProcessorType = PROCESSOR_AMD_X8664;
  } else if (machine.size() == 4 && machine[0] == 'i' && machine.substr(2) == "86") {
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    info->dwProcessorType = PROCESSOR_INTEL_PENTIUM;
  } else if (machine == "aarch64") {
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM64;
  } else if (machine.starts_with("arm")) {
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_ARM;
  } else {
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_UNKNOWN;
  }
  const long processors = ::sysconf(_SC_NPROCESSORS_ONLN);
  info->dwNumberOfProcessors = processors > 0 ? static_cast<DWORD>(processors) : 1;
  // Eight processors give 0xFF. From 64 on all bits are set directly, since shifting a 64-bit
  // value by 64 is undefined.
  info->dwActiveProcessorMask =
      info->dwNumberOfProcessors >= 64 ? ~uintptr_t{0} : (uintptr_t{1} << info->dwNumberOfProcessors) - 1;
  info->dwPageSize = static_cast<DWORD>(::sysconf(_SC_PAGESIZE));
  info->dwAllocationGranularity = 65536;
  info->lpMinimumApplicationAddress = reinterpret_cast<void*>(uintptr_t{0x10000});
  // Comes to 0x7FFFFFFEFFFF: the last 64 KiB below the 47-bit limit are left out, like the first
  // 64 KiB of the address space.
  info->lpMaximumApplicationAddress = reinterpret_cast<void*>(uintptr_t{kUserAddressSpace - 0x10001});
}

BOOL GetVersionEx(OSVERSIONINFO* info) {
  if (!info) return FALSE;
  utsname name{};
  ::uname(&name);
  // sscanf leaves numbers it cannot match untouched, so these zeros stand: "6.1-rc3" gives 6, 1
  // and 0.
  unsigned major = 0, minor = 0, build = 0;
  std::sscanf(name.release, "%u.%u.%u", &major, &minor, &build);
  info->dwMajorVersion = major;
  info->dwMinorVersion = minor;
  info->dwBuildNumber = build;
  info->dwPlatformId = VER_PLATFORM_WIN32_NT;
  info->szCSDVersion = name.release;
  return TRUE;
}

DWORD GetVersion() {
  OSVERSIONINFO info;
  GetVersionEx(&info);
  // Release 5.15.90 gives 0x005A0F05. The masks keep each number inside its own field, so a large
  // build cannot reach the top bit.
  return (info.dwMajorVersion & 0xFF) | ((info.dwMinorVersion & 0xFF) << 8) | ((info.dwBuildNumber & 0x7FFF) << 16);
}

BOOL GetComputerName(char* buffer, DWORD* size) {
  if (!size) return FALSE;
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return FailFromErrno();
  const DWORD length = static_cast<DWORD>(std::strlen(name));
  // On success the size comes back without the final zero, on a short buffer with it: "host" gives
  // 4 or 5.
  if (!buffer || *size < length + 1) {
    *size = length + 1;
    SetLastError(ERROR_BUFFER_OVERFLOW);
    return FALSE;
  }
  std::memcpy(buffer, name, length + 1);
  *size = length;
  return TRUE;
}

BOOL GetUserName(char* buffer, DWORD* size) {
  if (!size) return FALSE;
  const passwd* entry = ::getpwuid(::geteuid());
  // An account without a passwd entry falls back on the USER variable. The text belongs to the C
  // library and is copied out below.
  const char* login = entry && entry->pw_name ? entry->pw_name : std::getenv("USER");
  if (!login) {
    SetLastError(ERROR_GEN_FAILURE);
    return FALSE;
  }
  const DWORD length = static_cast<DWORD>(std::strlen(login));
  if (!buffer || *size < length + 1) {
    *size = length + 1;
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, login, length + 1);
  *size = length + 1;
  return TRUE;
}

namespace {

struct Language {
  const char* code;
  LANGID id;
  const char* name;
};
// Searched by locale prefix in GetUserDefaultLangID and by identifier in VerLanguageName.
constexpr Language kLanguages[] = {
    {"en_US", 0x0409, "English (United States)"},
    {"en_GB", 0x0809, "English (United Kingdom)"},
    {"de_DE", 0x0407, "German (Germany)"},
    {"de_AT", 0x0C07, "German (Austria)"},
    {"de_CH", 0x0807, "German (Switzerland)"},
    {"fr_FR", 0x040C, "French (France)"},
    {"it_IT", 0x0410, "Italian (Italy)"},
    {"es_ES", 0x0C0A, "Spanish (Spain)"},
    {"nl_NL", 0x0413, "Dutch (Netherlands)"},
    {"pt_BR", 0x0416, "Portuguese (Brazil)"},
    {"pt_PT", 0x0816, "Portuguese (Portugal)"},
    {"sv_SE", 0x041D, "Swedish (Sweden)"},
    {"da_DK", 0x0406, "Danish (Denmark)"},
    {"fi_FI", 0x040B, "Finnish (Finland)"},
    {"nb_NO", 0x0414, "Norwegian Bokmal (Norway)"},
    {"pl_PL", 0x0415, "Polish (Poland)"},
    {"cs_CZ", 0x0405, "Czech (Czech Republic)"},
    {"hu_HU", 0x040E, "Hungarian (Hungary)"},
    {"ru_RU", 0x0419, "Russian (Russia)"},
    {"ja_JP", 0x0411, "Japanese (Japan)"},
    {"zh_CN", 0x0804, "Chinese (Simplified)"},
    {"zh_TW", 0x0404, "Chinese (Traditional)"},
    {"ko_KR", 0x0412, "Korean (Korea)"},
    {"tr_TR", 0x041F, "Turkish (Turkey)"},
    {"el_GR", 0x0408, "Greek (Greece)"},
};

}  // namespace

LANGID GetUserDefaultLangID() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // Empty counts as unset. The first variable with text decides alone: LC_ALL=C with LANG=de_DE
    // gives 0x0409, not 0x0407.
    if (!value || !*value) continue;
    const std::string_view text(value);
    for (const Language& language : kLanguages)
      if (text.starts_with(language.code)) return language.id;
    return 0x0409;
  }
  return 0x0409;
}

DWORD VerLanguageName(DWORD language, char* buffer, DWORD size) {
  std::string_view name = "Language Neutral";
  for (const Language& known : kLanguages)
    if (known.id == language) name = known.name;
  if (!buffer || size == 0) return static_cast<DWORD>(name.size());
  // size is at least 1 here, so size - 1 does not wrap; with size 5, "German (Germany)" becomes
  // "Germ" and 4 is returned.
  const size_t copied = std::min<size_t>(name.size(), size - 1);
  std::memcpy(buffer, name.data(), copied);
  buffer[copied] = '\0';
  return static_cast<DWORD>(copied);
}

LANGID GetSystemDefaultLangID() { return GetUserDefaultLangID(); }

DWORD GetTimeZoneInformation(TIME_ZONE_INFORMATION* info) {
  ::tzset();
  const time_t now = ::time(nullptr);
  tm local{};
  ::localtime_r(&now, &local);
  *info = {};
  info->StandardName = ::tzname[0] ? ::tzname[0] : "";
  info->DaylightName = ::tzname[1] ? ::tzname[1] : "";
  // timezone counts seconds west of Greenwich, so -3600 for Berlin becomes -60 minutes; with the
  // DaylightBias of -60 that makes -120 in summer.
  info->Bias = static_cast<LONG>(::timezone / 60);
  info->DaylightBias = ::daylight ? -60 : 0;
  if (!::daylight) return TIME_ZONE_ID_UNKNOWN;
  return local.tm_isdst > 0 ? TIME_ZONE_ID_DAYLIGHT : TIME_ZONE_ID_STANDARD;
}

char* GetEnvironmentStrings() {
  // One byte here and one more at the allocation hold the closing zeros, so even an empty
  // environment yields two. The environment must not change before the second loop is done,
  // because that loop copies without checking the size.
  size_t total = 1;
  for (char** entry = environ; entry && *entry; ++entry) total += std::strlen(*entry) + 1;
  char* block = new char[total + 1];
  char* at = block;
  for (char** entry = environ; entry && *entry; ++entry) {
    const size_t n = std::strlen(*entry) + 1;
    std::memcpy(at, *entry, n);
    at += n;
  }
  *at++ = '\0';
  *at = '\0';
  return block;
}

BOOL FreeEnvironmentStrings(char* block) {
  delete[] block;
  return TRUE;
}

DWORD GetEnvironmentVariable(const char* name, char* buffer, DWORD size) {
  const char* value = name ? std::getenv(name) : nullptr;
  if (!value) {
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    return 0;
  }
  return CopyToBuffer(value, buffer, size);
}

BOOL SetEnvironmentVariable(const char* name, const char* value) {
  // An equals sign separates name and value in an environment entry, so a name cannot contain one.
  if (!name || !*name || std::strchr(name, '=')) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const int result = value ? ::setenv(name, value, 1) : ::unsetenv(name);
  return result == 0 ? TRUE : FailFromErrno();
}

DWORD ExpandEnvironmentStrings(const char* source, char* buffer, DWORD size) {
  std::string out;
  const std::string_view text = source ? source : "";
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t close = text[i] == '%' ? text.find('%', i + 1) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out += text[i];
      continue;
    }
    const std::string name(text.substr(i + 1, close - i - 1));
    const char* value = name.empty() ? nullptr : std::getenv(name.c_str());
    if (value) {
      out += value;
      i = close;
    } else {
      out += text.substr(i, close - i);  // unknown: stays, and its closing '%' may open the next
      // One short of the closing '%', because the loop adds one: with A unset, "%A%HOME%" keeps
      // "%A" and then expands HOME.
      i = close - 1;
    }
  }
  const DWORD needed = static_cast<DWORD>(out.size() + 1);
  // All or nothing: a buffer that is too small stays untouched, and the caller learns from the
  // answer how much to allocate.
  if (buffer && size >= needed) std::memcpy(buffer, out.c_str(), needed);
  return needed;
}

HMODULE LoadLibrary(const char* fileName) {
  // RTLD_LOCAL keeps the library's symbols from being used to resolve libraries loaded later.
  void* handle = fileName ? ::dlopen(fileName, RTLD_LAZY | RTLD_LOCAL) : nullptr;
  if (!handle) SetLastError(ERROR_MOD_NOT_FOUND);
  return reinterpret_cast<HMODULE>(handle);
}

BOOL FreeLibrary(HMODULE module) { return module && ::dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE; }

}  // namespace zyk::win
