// Version records: for the running program a record compiled in and
// registered at start, for other files the version resource of a PE file.
// GetFileVersionInfo hands out a block of our own layout that VerQueryValue
// reads; its texts are UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

struct VS_FIXEDFILEINFO {
  DWORD dwSignature = 0xFEEF04BD;
  DWORD dwStrucVersion = 0x00010000;
  DWORD dwFileVersionMS = 0;
  DWORD dwFileVersionLS = 0;
  DWORD dwProductVersionMS = 0;
  DWORD dwProductVersionLS = 0;
  DWORD dwFileFlagsMask = 0x3F;
  DWORD dwFileFlags = 0;
  DWORD dwFileOS = 0x40004;  ///< VOS_NT_WINDOWS32
  DWORD dwFileType = 1;      ///< VFT_APP
  DWORD dwFileSubtype = 0;
  DWORD dwFileDateMS = 0;
  DWORD dwFileDateLS = 0;
};
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

/// The size of the block for the file; 0 (with GetLastError) when it has no version record.
DWORD GetFileVersionInfoSize(const char* fileName, DWORD* handle);
BOOL GetFileVersionInfo(const char* fileName, DWORD handle, DWORD size, void* data);
/// "\" gives the VS_FIXEDFILEINFO, "\VarFileInfo\Translation" the language (low word)
/// and code page (high word) pairs, "\StringFileInfo\040904E4\CompanyName" a text.
/// Separators may be doubled; names ignore case. `length` is the byte count,
/// for texts the characters with the final zero.
BOOL VerQueryValue(const void* block, const char* subBlock, void** buffer, UINT* length);

}  // namespace zyk::win

namespace zyk {

struct VersionStringTable {
  std::string key;  ///< language and code page as eight hexadecimal digits, "040904E4"
  std::vector<std::pair<std::string, std::string>> values;
};

struct VersionRecord {
  std::optional<win::VS_FIXEDFILEINFO> fixed;
  std::vector<uint32_t> translations;  ///< language | code page << 16
  std::vector<VersionStringTable> tables;
};

/// The running program's record, answered for its own file name.
void RegisterProgramVersion(VersionRecord record);
/// The version resource of a PE file; nullopt when there is none or it is damaged.
std::optional<VersionRecord> ReadPeVersion(std::span<const uint8_t> file);
/// The block that VerQueryValue reads.
std::vector<uint8_t> VersionBlock(const VersionRecord& record);

}  // namespace zyk
