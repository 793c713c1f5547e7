// The shell's operations on lists of files: copy, move, rename and delete, the last to the trash on request. A
// name list is names each ended by a zero, and the list by one more. The freedesktop trash stands for the recycle
// bin: where it cannot be used the deletion fails rather than removing the file. No dialog is shown here: what
// would ask the user is put to the confirmer, which a program may replace; the default says yes. Links are
// copied, moved and deleted as links, never followed.
#pragma once

#include <functional>
#include <string>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT FO_MOVE = 1, FO_COPY = 2, FO_DELETE = 3, FO_RENAME = 4;

using FILEOP_FLAGS = WORD;
constexpr FILEOP_FLAGS FOF_MULTIDESTFILES = 0x0001;
constexpr FILEOP_FLAGS FOF_SILENT = 0x0004;
constexpr FILEOP_FLAGS FOF_RENAMEONCOLLISION = 0x0008;
constexpr FILEOP_FLAGS FOF_NOCONFIRMATION = 0x0010;
constexpr FILEOP_FLAGS FOF_ALLOWUNDO = 0x0040;
constexpr FILEOP_FLAGS FOF_FILESONLY = 0x0080;
constexpr FILEOP_FLAGS FOF_SIMPLEPROGRESS = 0x0100;
constexpr FILEOP_FLAGS FOF_NOCONFIRMMKDIR = 0x0200;
constexpr FILEOP_FLAGS FOF_NOERRORUI = 0x0400;

// Results besides 0 and the system's error codes.
constexpr int DE_SAMEFILE = 0x71;
constexpr int DE_MANYSRC1DEST = 0x72;
constexpr int DE_DESTSUBTREE = 0x76;
constexpr int DE_ACCESSDENIEDSRC = 0x78;
constexpr int DE_INVALIDFILES = 0x7C;
constexpr int DE_FILEDESTISFLD = 0x80;
constexpr int DE_ERRORONDEST = 0x10000;

struct SHFILEOPSTRUCT {
  HWND hwnd = 0;
  UINT wFunc = 0;
  const char* pFrom = nullptr;  ///< a name list
  const char* pTo = nullptr;    ///< a name list: one folder or name, or one for each source with FOF_MULTIDESTFILES
  FILEOP_FLAGS fFlags = 0;
  BOOL fAnyOperationsAborted = FALSE;  ///< set when a question was answered no and what it asked was left undone
  void* hNameMappings = nullptr;
  const char* lpszProgressTitle = nullptr;
};

/// 0 on success (also when the operation was aborted: see fAnyOperationsAborted), else the error of the first
/// name that failed; the names before it are done. A wildcard in a name's last part stands for the names of its
/// folder that fit (files only with FOF_FILESONLY).
int SHFileOperation(SHFILEOPSTRUCT* operation);

}  // namespace zyk::win

namespace zyk {

enum class FileQuestion { Delete, Replace, MakeFolder };
/// Asked, unless the flags say not to, before deleting, replacing a file or making a folder; false leaves that
/// undone and aborts the rest.
using FileOperationConfirmer = std::function<bool(FileQuestion question, const std::string& path)>;
/// An empty one puts the default back.
void SetFileOperationConfirmer(FileOperationConfirmer confirmer);

/// Moves the file or folder (a link as itself) into the user's trash, or that of its file system, with the note
/// of where it came from. False, with nothing moved, when no trash can take it.
bool MoveToTrash(const std::string& path);

}  // namespace zyk
