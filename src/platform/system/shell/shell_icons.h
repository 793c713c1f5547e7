// The shell's pictures of things on disk: the icons of drives and the generic ones of folders, programs and
// documents, drawn by the layer in the classic look, the shell's image lists of them, and the type names of files
// from the MIME database.
#pragma once

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

constexpr UINT SHGFI_LARGEICON = 0x0000, SHGFI_SMALLICON = 0x0001, SHGFI_ICON = 0x0100, SHGFI_TYPENAME = 0x0400,
               SHGFI_ICONLOCATION = 0x1000, SHGFI_SYSICONINDEX = 0x4000;

struct SHFILEINFO {
  HICON hIcon = 0;  ///< with SHGFI_ICON: a new icon, which the caller destroys (DestroyIcon)
  int iIcon = 0;
  DWORD dwAttributes = 0;
  char szDisplayName[260] = {};
  char szTypeName[80] = {};
};

/// For a drive's root ("C:\"), with SHGFI_ICON: the icon of the drive's kind (fixed, removable, network, CD, RAM),
/// 16 x 16 with SHGFI_SMALLICON, else 32 x 32. Answers non-zero on success; 0 for any other path, a drive that
/// is not there, or no icon asked for.
/// With SHGFI_SYSICONINDEX the answer is the handle of the shell's image list of small (SHGFI_SMALLICON) or large
/// icons, one of each for the program, which lives as long as the program; for a drive's root iIcon is the index
/// of its icon there, and an empty name asks for the list alone.
/// For any other existing path: SHGFI_ICON gives the first icon of an ICO, EXE or DLL file that holds one, else
/// the generic icon of a folder, a program (a file that may be run) or a document, which SHGFI_SYSICONINDEX
/// always gives; SHGFI_TYPENAME puts the MIME database's description of the file's type into szTypeName (empty
/// when it has none); SHGFI_ICONLOCATION puts into szDisplayName the file that holds the icon (the file itself,
/// iIcon 0), which for the generic ones is none (empty).
UINT_PTR SHGetFileInfo(const char* path, DWORD attributes, SHFILEINFO* info, UINT size, UINT flags);

}  // namespace zyk::win
