// Files and folders with native paths ('/', case-sensitive). Attributes are
// read from what Linux has: a name starting with '.' is hidden, a file
// without the owner's write permission is read-only; masks in searches ignore case
// and "*.*" matches every name (MatchesMask of the run-time library). Calls
// answer FALSE and set GetLastError.
#pragma once

#include <string>

#include <zyk/platform/rtl/wintypes.h>
#include <zyk/platform/system/process/kernel_handle.h>
#include <zyk/platform/system/system_types.h>

namespace zyk::win {

constexpr DWORD MAX_PATH = 260;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;
constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x0001;
constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x0002;
constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x0004;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x0010;
constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x0020;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x0080;
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x0100;
constexpr DWORD FILE_ATTRIBUTE_COMPRESSED = 0x0800;
constexpr DWORD FILE_ATTRIBUTE_OFFLINE = 0x1000;

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 1;
constexpr DWORD FILE_SHARE_WRITE = 2;
constexpr DWORD CREATE_NEW = 1;
constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;
constexpr DWORD TRUNCATE_EXISTING = 5;
constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;

/// The attribute bits; INVALID_FILE_ATTRIBUTES when the file is missing.
DWORD GetFileAttributes(const char* fileName);
/// Only FILE_ATTRIBUTE_READONLY changes the file (it takes away or gives back
/// the write permissions); hidden follows the name, the other bits have nothing to change.
BOOL SetFileAttributes(const char* fileName, DWORD attributes);

struct WIN32_FIND_DATA {
  DWORD dwFileAttributes = 0;
  FILETIME ftCreationTime;
  FILETIME ftLastAccessTime;
  FILETIME ftLastWriteTime;
  DWORD nFileSizeHigh = 0;
  DWORD nFileSizeLow = 0;
  std::string cFileName;           ///< the name alone, without its folder
  std::string cAlternateFileName;  ///< always empty
};

/// `pattern` is a folder, '/', and a mask of '*' and '?'. INVALID_HANDLE_VALUE
/// when nothing matches (ERROR_FILE_NOT_FOUND) or the folder is missing.
HANDLE FindFirstFile(const char* pattern, WIN32_FIND_DATA* data);
/// FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFile(HANDLE search, WIN32_FIND_DATA* data);
BOOL FindClose(HANDLE search);

BOOL CreateDirectory(const char* path, void* security);
BOOL RemoveDirectory(const char* path);
BOOL DeleteFile(const char* fileName);
/// Copies contents, permissions and times; with `failIfExists` an existing target fails.
BOOL CopyFile(const char* existing, const char* target, BOOL failIfExists);
/// Fails when the target exists; moves across file systems by copying.
BOOL MoveFile(const char* existing, const char* target);

HANDLE CreateFile(const char* fileName, DWORD access, DWORD share, void* security, DWORD disposition, DWORD flags,
                  HANDLE templateFile);
BOOL ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* done, void* overlapped);
BOOL WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* done, void* overlapped);
/// The low 32 bits; the high ones into `high` when given.
DWORD GetFileSize(HANDLE file, DWORD* high);
/// Creation time is the birth time where the file system keeps one, else the status-change time; it cannot be
/// set. Each of the times may be nullptr and is then left as it is.
BOOL GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite);
BOOL SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess, const FILETIME* lastWrite);

BOOL FileTimeToLocalFileTime(const FILETIME* universal, FILETIME* local);
BOOL LocalFileTimeToFileTime(const FILETIME* local, FILETIME* universal);
BOOL FileTimeToSystemTime(const FILETIME* time, SYSTEMTIME* system);
/// FALSE for fields out of range; the day of the week is ignored.
BOOL SystemTimeToFileTime(const SYSTEMTIME* system, FILETIME* time);
/// -1, 0 or 1.
LONG CompareFileTime(const FILETIME* a, const FILETIME* b);
void GetSystemTime(SYSTEMTIME* time);
void GetLocalTime(SYSTEMTIME* time);
/// A FILETIME from seconds and nanoseconds since 1970, and back.
FILETIME UnixToFileTime(int64_t seconds, int64_t nanoseconds);
void FileTimeToUnix(const FILETIME& time, int64_t& seconds, int64_t& nanoseconds);

/// The buffer functions below answer the length copied without the final
/// zero, or, when the buffer is too small, the size needed with it.
/// The temporary folder with a trailing '/'.
DWORD GetTempPath(DWORD size, char* buffer);
/// `path`/`prefix` (three characters at most) + four hexadecimal digits + ".tmp".
/// With `unique` 0 a new empty file is made and its number answered; else the
/// name is only formed. `buffer` holds MAX_PATH bytes; 0 on failure.
UINT GetTempFileName(const char* path, const char* prefix, UINT unique, char* buffer);
/// The user's configuration folder, which stands for the Windows folder.
UINT GetWindowsDirectory(char* buffer, UINT size);
/// The folder of the system's shared libraries.
UINT GetSystemDirectory(char* buffer, UINT size);
/// The running program's file (module 0) ; other modules are not known.
DWORD GetModuleFileName(HMODULE module, char* buffer, DWORD size);
DWORD GetCurrentDirectory(DWORD size, char* buffer);
BOOL SetCurrentDirectory(const char* path);

/// Copies `text` into a buffer by the rule above.
DWORD CopyToBuffer(std::string_view text, char* buffer, DWORD size);

}  // namespace zyk::win
