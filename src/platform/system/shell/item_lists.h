// The shell's name space: item lists that name a folder or a file, the special folders, the shell's memory
// allocator and the desktop folder that parses paths. An item list here wraps a path of the file system, or is
// empty for the root of the name space, the desktop. Lists are allocated with CoTaskMemAlloc and freed with
// CoTaskMemFree (or the shell allocator, the same memory).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <zyk/platform/rtl/wintypes.h>

namespace zyk::win {

using HRESULT = int32_t;
using ULONG = uint32_t;
constexpr HRESULT S_OK = 0, E_FAIL = static_cast<HRESULT>(0x80004005), E_INVALIDARG = static_cast<HRESULT>(0x80070057),
                  E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000E),
                  E_FILE_NOT_FOUND = static_cast<HRESULT>(0x80070002);
constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }
constexpr int MAX_PATH = 260;

#pragma pack(push, 1)
/// One step of an item list: its size in bytes (this word included) and what the shell keeps in it. A list is a
/// run of steps ended by a step of size 0.
struct SHITEMID {
  WORD cb;
  BYTE abID[1];
};
struct ITEMIDLIST {
  SHITEMID mkid;
};
#pragma pack(pop)
using LPITEMIDLIST = ITEMIDLIST*;
using LPCITEMIDLIST = const ITEMIDLIST*;

void* CoTaskMemAlloc(size_t size);
void* CoTaskMemRealloc(void* block, size_t size);
/// nullptr is allowed.
void CoTaskMemFree(void* block);

/// The shell's allocator: CoTaskMemAlloc's memory behind a counted object.
struct IMalloc {
  virtual void* Alloc(size_t size);
  virtual void* Realloc(void* block, size_t size);
  virtual void Free(void* block);
  virtual ULONG AddRef();
  virtual ULONG Release();

 protected:
  ~IMalloc() = default;
};
HRESULT SHGetMalloc(IMalloc** malloc);

/// A folder of the name space. The desktop folder parses display names: a full path of the file system names
/// that file or folder.
struct IShellFolder {
  /// A new item list for `displayName` (UTF-8) in `*pidl`, which the caller frees; `eaten` gets the bytes
  /// taken, `attributes` is left as it is. E_INVALIDARG for no name, E_FILE_NOT_FOUND when nothing has that path.
  virtual HRESULT ParseDisplayName(HWND owner, void* bindContext, const char* displayName, ULONG* eaten,
                                   LPITEMIDLIST* pidl, ULONG* attributes);
  virtual ULONG AddRef();
  virtual ULONG Release();

 protected:
  ~IShellFolder() = default;
};
HRESULT SHGetDesktopFolder(IShellFolder** folder);

/// The special folders (CSIDL_). Those with a counterpart here: the desktop (the name space's root) and its
/// folder, the menu's applications, documents, autostart, the trash, the computer ("/"), fonts, templates and
/// application data, which are the desktop's own folders of the user; the others have none and fail.
constexpr int CSIDL_DESKTOP = 0x00, CSIDL_INTERNET = 0x01, CSIDL_PROGRAMS = 0x02, CSIDL_CONTROLS = 0x03,
              CSIDL_PRINTERS = 0x04, CSIDL_PERSONAL = 0x05, CSIDL_FAVORITES = 0x06, CSIDL_STARTUP = 0x07,
              CSIDL_RECENT = 0x08, CSIDL_SENDTO = 0x09, CSIDL_BITBUCKET = 0x0A, CSIDL_STARTMENU = 0x0B,
              CSIDL_DESKTOPDIRECTORY = 0x10, CSIDL_DRIVES = 0x11, CSIDL_NETWORK = 0x12, CSIDL_NETHOOD = 0x13,
              CSIDL_FONTS = 0x14, CSIDL_TEMPLATES = 0x15, CSIDL_COMMON_STARTMENU = 0x16,
              CSIDL_COMMON_PROGRAMS = 0x17, CSIDL_COMMON_STARTUP = 0x18, CSIDL_COMMON_DESKTOPDIRECTORY = 0x19,
              CSIDL_APPDATA = 0x1A, CSIDL_PRINTHOOD = 0x1B;
/// A new item list of the special folder in `*pidl` (nullptr on failure): E_INVALIDARG for an identifier the shell
/// does not know, E_FAIL for one without a counterpart or whose folder does not exist.
HRESULT SHGetSpecialFolderLocation(HWND owner, int folder, LPITEMIDLIST* pidl);
/// The file-system path of an item into `path`, which holds MAX_PATH bytes; FALSE with `path` empty for an item
/// without one (the desktop without a desktop folder) or whose path does not fit.
BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, char* path);

}  // namespace zyk::win

namespace zyk {

/// A new item list (CoTaskMemAlloc) that wraps `path`; an empty path gives the desktop's empty list. nullptr when
/// the path is too long for a list.
win::LPITEMIDLIST ItemListOfPath(std::string_view path);
/// What a list names: false for nullptr or a list the shell did not make; `path` is empty for the desktop.
bool PathOfItemList(win::LPCITEMIDLIST pidl, std::string& path);
/// A copy of the list (CoTaskMemAlloc); nullptr for nullptr.
win::LPITEMIDLIST CopyItemList(win::LPCITEMIDLIST pidl);

}  // namespace zyk
