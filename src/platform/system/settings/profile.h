// The profile functions: INI files through character buffers. A file name
// without '/' lies in the configuration folder; the "win.ini" of the
// GetProfile... functions is the one there.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

/// Copies the value (or `fallback`, or "" for nullptr) into `buffer`, cut to
/// `size` - 1 bytes, and answers the bytes copied. With `section` nullptr it
/// lists every section, with `key` nullptr every key of the section: names
/// ended by a zero each, the list by a second zero.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size,
                              const char* fileName);
/// The value's leading decimal number; `fallback` when there is none.
UINT GetPrivateProfileInt(const char* section, const char* key, int fallback, const char* fileName);
/// Writes the value; `value` nullptr deletes the key, `key` nullptr the whole
/// section. FALSE (with GetLastError) when the file cannot be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName);

DWORD GetProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size);
UINT GetProfileInt(const char* section, const char* key, int fallback);
BOOL WriteProfileString(const char* section, const char* key, const char* value);

}  // namespace zyk::win
