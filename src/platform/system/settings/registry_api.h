// The registry functions over the per-user store of registry_store.h. Results
// are error codes (ERROR_SUCCESS on success). Opened keys are handles with a
// generation: a closed one fails with ERROR_INVALID_HANDLE, one whose key was
// deleted meanwhile with ERROR_KEY_DELETED. A subkey ".." or "." is refused
// with ERROR_BADKEY.
#pragma once

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/last_error.h>
#include <zyk/platform/system/settings/registry_types.h>
#include <zyk/platform/system/system_types.h>

namespace zyk::win {

LONG RegOpenKeyEx(HKEY key, const char* subKey, DWORD options, REGSAM access, HKEY* result);
LONG RegCreateKeyEx(HKEY key, const char* subKey, DWORD reserved, char* keyClass, DWORD options, REGSAM access,
                    void* security, HKEY* result, DWORD* disposition);
LONG RegCloseKey(HKEY key);
/// With `data` nullptr answers the size only; a short buffer gives ERROR_MORE_DATA and the size needed.
LONG RegQueryValueEx(HKEY key, const char* name, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegSetValueEx(HKEY key, const char* name, DWORD reserved, DWORD type, const BYTE* data, DWORD size);
LONG RegDeleteValue(HKEY key, const char* name);
/// Refuses a key that has subkeys (ERROR_ACCESS_DENIED).
LONG RegDeleteKey(HKEY key, const char* subKey);
/// `nameSize` goes in as the buffer's size and comes back as the name's length.
LONG RegEnumKeyEx(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, char* keyClass, DWORD* classSize,
                  FILETIME* lastWrite);
LONG RegEnumValue(HKEY key, DWORD index, char* name, DWORD* nameSize, DWORD* reserved, DWORD* type, BYTE* data,
                  DWORD* dataSize);
LONG RegQueryInfoKey(HKEY key, char* keyClass, DWORD* classSize, DWORD* reserved, DWORD* subKeys,
                     DWORD* maxSubKeyLength, DWORD* maxClassLength, DWORD* values, DWORD* maxValueNameLength,
                     DWORD* maxValueLength, DWORD* securityDescriptor, FILETIME* lastWrite);
/// Every change is written when it is made; nothing is left to flush.
LONG RegFlushKey(HKEY key);

}  // namespace zyk::win
