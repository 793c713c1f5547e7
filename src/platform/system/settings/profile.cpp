/*
 * Serves INI values through plain character buffers and zero-ended strings, on top of ini_store,
 * and keeps no state of its own between calls. Reads go through GetPrivateProfileString, from
 * which the number reader takes its text; a write makes one edit of the document per call. The
 * functions without a file name hand win.ini on to these. An Exception raised underneath is caught
 * here and becomes an error code.
 */
#include <zyk/platform/system/settings/profile.h>

#include <cstring>
#include <string>
#include <vector>

#include <zyk/platform/system/files/folders.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/settings/ini_file.h>

namespace zyk::win {

namespace {

constexpr const char* kWinIni = "win.ini";

// The ending zero takes one byte of size and is not counted: "window" into a buffer of 4 gives
// "win" and the answer 3.
DWORD CopyOut(const std::string& text, char* buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  const size_t n = std::min<size_t>(text.size(), size - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<DWORD>(n);
}

// Names ended by zeros, the list by a second zero; a name that does not fit is cut.
DWORD CopyList(const std::vector<std::string>& names, char* buffer, DWORD size) {
  // An empty list needs two bytes; a buffer of one gets a single zero.
  if (!buffer || size < 2) {
    if (buffer && size == 1) buffer[0] = '\0';
    return 0;
  }
  size_t at = 0;
  for (const std::string& name : names) {
    if (at + name.size() + 2 > size) {
      const size_t room = size - 2 - at;
      std::memcpy(buffer + at, name.data(), room);
      at += room;
      buffer[at] = buffer[at + 1] = '\0';
      return static_cast<DWORD>(size - 2);
    }
    std::memcpy(buffer + at, name.data(), name.size());
    at += name.size();
    buffer[at++] = '\0';
  }
  // The second zero is not counted either: "ab" and "c" in a buffer of 10 take 3 and 2 bytes, and
  // the answer is 5.
  buffer[at] = '\0';
  return static_cast<DWORD>(at);
}

}  // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size,
                              const char* fileName) {
  SetLastError(ERROR_SUCCESS);
  // Starts as an empty document, so that after a failed Load the lists come out empty and a key
  // gets its fallback.
  std::shared_ptr<const IniDocument> document = std::make_shared<const IniDocument>();
  try {
    document = ini_store::Load(InConfigFolder(fileName ? fileName : kWinIni));
  } catch (const Exception&) {
    SetLastError(ERROR_CANTREAD);
  }
  if (!section) return CopyList(document->SectionNames(), buffer, size);
  if (!key) return CopyList(document->KeyNames(section), buffer, size);
  const auto value = document->Value(section, key);
  if (!value) SetLastError(ERROR_FILE_NOT_FOUND);
  return CopyOut(value.value_or(fallback ? fallback : ""), buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int fallback, const char* fileName) {
  char text[64];
  // With "" as fallback, a missing value and an empty one both have length 0, and both give the
  // caller's number.
  if (GetPrivateProfileString(section, key, "", text, sizeof text, fileName) == 0) return static_cast<UINT>(fallback);
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  const bool negative = *p == '-';
  if (negative) ++p;
  if (*p < '0' || *p > '9') return static_cast<UINT>(fallback);
  uint32_t value = 0;
  // Stops at the first character that is no digit: "12px" gives 12.
  for (; *p >= '0' && *p <= '9'; ++p)
    value = value * 10u + static_cast<uint32_t>(*p - '0');  // wraps, as callers expect
  // Unsigned negation keeps the bits of the signed number: "-5" gives 4294967291, which is -5
  // again as an int.
  return negative ? 0u - value : value;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName) {
  if (!section) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  try {
    ini_store::Update(InConfigFolder(fileName ? fileName : kWinIni), [&](IniDocument& d) {
      // The key is tested first, so without one the section goes whatever value holds.
      if (!key)
        d.EraseSection(section);
      else if (!value)
        d.DeleteKey(section, key);
      else
        d.SetValue(section, key, value);
    });
  } catch (const Exception&) {
    SetLastError(ERROR_CANTWRITE);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);
  return TRUE;
}

DWORD GetProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size) {
  return GetPrivateProfileString(section, key, fallback, buffer, size, kWinIni);
}

UINT GetProfileInt(const char* section, const char* key, int fallback) {
  return GetPrivateProfileInt(section, key, fallback, kWinIni);
}

BOOL WriteProfileString(const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, kWinIni);
}

}  // namespace zyk::win
