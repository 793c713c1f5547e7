// Files and folders: tests, changes, times, the current folder, and searching
// a folder with a mask.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/datetime/datetime.h>

namespace zyk {

// Attributes, with their usual values. faSymLink marks a link (to a folder
// too, so that a recursive search can tell it from the folder it names).
constexpr int faReadOnly = 0x01;
constexpr int faHidden = 0x02;   ///< names that start with '.'
constexpr int faSysFile = 0x04;  ///< devices, sockets and pipes
constexpr int faVolumeID = 0x08;
constexpr int faDirectory = 0x10;
constexpr int faArchive = 0x20;  ///< every regular file
constexpr int faSymLink = 0x400;
constexpr int faAnyFile = 0x3F;

// The results of FindFirst and FindNext.
constexpr int ERROR_SUCCESS = 0;
constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int ERROR_NO_MORE_FILES = 18;

/// False for a folder.
bool FileExists(std::string_view name);
bool DirectoryExists(std::string_view name);
/// Creates the folder and every missing one above it; true when it exists after.
bool ForceDirectories(std::string_view dir);
bool CreateDir(std::string_view dir);
/// Creates one folder; answers 0 or the system's error number, as an I/O result.
int MkDir(std::string_view dir);
bool RemoveDir(std::string_view dir);
/// Deletes a file (never a folder).
bool DeleteFile(std::string_view name);
/// Renames or moves; fails when the new name exists already.
bool RenameFile(std::string_view oldName, std::string_view newName);
/// The time of the last change as a packed local date and time (see FileDateToDateTime); -1 when missing.
int32_t FileAge(std::string_view name);
/// The same, exact: false when the file is missing.
bool FileAge(std::string_view name, TDateTime& modified);
/// In bytes; -1 when missing.
int64_t FileSize(std::string_view name);
/// The fa* attributes; -1 when missing.
int FileGetAttr(std::string_view name);
/// The packed form: date in the high word ((year - 1980) << 9 | month << 5 | day),
/// time in the low word (hour << 11 | minute << 5 | second / 2).
TDateTime FileDateToDateTime(int32_t fileDate);
int32_t DateTimeToFileDate(TDateTime value);

std::string GetCurrentDir();
bool SetCurrentDir(std::string_view dir);

struct TSearchRec {
  std::string Name;
  int64_t Size = 0;
  int Attr = 0;
  int32_t Time = 0;  ///< the last change, packed as FileAge gives it
  TDateTime CreationTime = 0;
  TDateTime LastAccessTime = 0;
  TDateTime LastWriteTime = 0;
  int ExcludeAttr = 0;
  std::shared_ptr<struct FindState> FindHandle;
};

/// Finds the first entry of a folder that fits the mask: `path` is a folder and
/// a mask ("/home/me/*.txt"). Hidden, system, volume and folder entries come
/// only when `attr` holds that bit; all others always. "." and ".." come
/// first. Names are in byte order. Answers 0, ERROR_FILE_NOT_FOUND (nothing
/// fits, or the mask is empty) or ERROR_PATH_NOT_FOUND (no such folder).
int FindFirst(std::string_view path, int attr, TSearchRec& rec);
/// Answers 0, or ERROR_NO_MORE_FILES.
int FindNext(TSearchRec& rec);
void FindClose(TSearchRec& rec);

}  // namespace zyk
