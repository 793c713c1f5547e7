#include <zyk/platform/system/shell/item_lists.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <zyk/platform/system/files/folders.h>

namespace zyk {

namespace {

/// The mark of a step that holds a path: its size word, this byte, the path's bytes and a zero.
constexpr uint8_t kPathStep = 'P';
constexpr size_t kMostPath = 0xFFFF - 4;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

/// The folder of a special folder's identifier; empty for none. `known` says whether the identifier is one.
std::string SpecialFolder(int id, bool& known) {
  known = (id >= 0 && id <= 0x0B) || (id >= 0x10 && id <= 0x1B);
  switch (id) {
    case win::CSIDL_DESKTOPDIRECTORY:
      return UserFolder("DESKTOP", "Desktop");
    case win::CSIDL_PERSONAL:
      return UserFolder("DOCUMENTS", "Documents");
    case win::CSIDL_TEMPLATES:
      return UserFolder("TEMPLATES", "Templates");
    case win::CSIDL_FONTS:
      return DataFolder() + "/fonts";
    case win::CSIDL_PROGRAMS:
      return DataFolder() + "/applications";
    case win::CSIDL_STARTUP:
      return ConfigFolder() + "/autostart";
    case win::CSIDL_APPDATA:
      return DataFolder();
    case win::CSIDL_BITBUCKET:
      return DataFolder() + "/Trash/files";
    case win::CSIDL_DRIVES:
      return "/";
    default:
      return {};
  }
}

struct ShellMalloc final : win::IMalloc {};
struct DesktopFolder final : win::IShellFolder {};

}  // namespace

win::LPITEMIDLIST ItemListOfPath(std::string_view path) {
  if (path.size() > kMostPath || path.find('\0') != std::string_view::npos) return nullptr;
  const size_t step = path.empty() ? 0 : 2 + 1 + path.size() + 1;
  auto* bytes = static_cast<uint8_t*>(win::CoTaskMemAlloc(step + 2));
  if (!bytes) return nullptr;
  std::memset(bytes, 0, step + 2);
  if (step) {
    bytes[0] = static_cast<uint8_t>(step & 0xFF);
    bytes[1] = static_cast<uint8_t>(step >> 8);
    bytes[2] = kPathStep;
    std::memcpy(bytes + 3, path.data(), path.size());
  }
  return reinterpret_cast<win::LPITEMIDLIST>(bytes);
}

bool PathOfItemList(win::LPCITEMIDLIST pidl, std::string& path) {
  path.clear();
  if (!pidl) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(pidl);
  const size_t step = bytes[0] | (bytes[1] << 8);
  if (step == 0) return true;
  // A step of ours: the mark, a path without zeros, its zero, then the end of the list.
  if (step < 5 || bytes[2] != kPathStep || bytes[step - 1] != 0 || bytes[step] != 0 || bytes[step + 1] != 0)
    return false;
  const auto* text = reinterpret_cast<const char*>(bytes + 3);
  if (std::strlen(text) != step - 4) return false;
  path.assign(text, step - 4);
  return true;
}

win::LPITEMIDLIST CopyItemList(win::LPCITEMIDLIST pidl) {
  std::string path;
  if (!PathOfItemList(pidl, path)) return nullptr;
  return ItemListOfPath(path);
}

}  // namespace zyk

namespace zyk::win {

void* CoTaskMemAlloc(size_t size) { return std::malloc(size ? size : 1); }
void* CoTaskMemRealloc(void* block, size_t size) { return std::realloc(block, size ? size : 1); }
void CoTaskMemFree(void* block) { std::free(block); }

void* IMalloc::Alloc(size_t size) { return CoTaskMemAlloc(size); }
void* IMalloc::Realloc(void* block, size_t size) { return CoTaskMemRealloc(block, size); }
void IMalloc::Free(void* block) { CoTaskMemFree(block); }
// The one allocator and the one desktop folder live as long as the program: counting keeps nothing alive.
ULONG IMalloc::AddRef() { return 1; }
ULONG IMalloc::Release() { return 1; }

HRESULT SHGetMalloc(IMalloc** malloc) {
  if (!malloc) return E_INVALIDARG;
  static ShellMalloc shellMalloc;
  *malloc = &shellMalloc;
  return S_OK;
}

HRESULT IShellFolder::ParseDisplayName(HWND, void*, const char* displayName, ULONG* eaten, LPITEMIDLIST* pidl,
                                       ULONG*) {
  if (pidl) *pidl = nullptr;
  if (!displayName || !*displayName || !pidl) return E_INVALIDARG;
  std::error_code error;
  const std::filesystem::path path(displayName);
  if (!path.is_absolute() || !std::filesystem::exists(path, error)) return E_FILE_NOT_FOUND;
  std::string normal = path.lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  *pidl = ItemListOfPath(normal);
  if (!*pidl) return E_OUTOFMEMORY;
  if (eaten) *eaten = static_cast<ULONG>(std::strlen(displayName));
  return S_OK;
}
ULONG IShellFolder::AddRef() { return 1; }
ULONG IShellFolder::Release() { return 1; }

HRESULT SHGetDesktopFolder(IShellFolder** folder) {
  if (!folder) return E_INVALIDARG;
  static DesktopFolder desktop;
  *folder = &desktop;
  return S_OK;
}

HRESULT SHGetSpecialFolderLocation(HWND, int folder, LPITEMIDLIST* pidl) {
  if (!pidl) return E_INVALIDARG;
  *pidl = nullptr;
  bool known = false;
  const std::string path = SpecialFolder(folder, known);
  if (!known) return E_INVALIDARG;
  if (folder == CSIDL_DESKTOP) {
    *pidl = ItemListOfPath({});
  } else {
    if (path.empty() || !IsFolder(path)) return E_FAIL;
    *pidl = ItemListOfPath(path);
  }
  return *pidl ? S_OK : E_OUTOFMEMORY;
}

BOOL SHGetPathFromIDList(LPCITEMIDLIST pidl, char* path) {
  if (!path) return FALSE;
  path[0] = '\0';
  std::string text;
  if (!PathOfItemList(pidl, text)) return FALSE;
  // The desktop's path is its folder, when it has one.
  if (text.empty()) {
    text = UserFolder("DESKTOP", "Desktop");
    if (!IsFolder(text)) return FALSE;
  }
  if (text.size() >= static_cast<size_t>(MAX_PATH)) return FALSE;
  std::memcpy(path, text.c_str(), text.size() + 1);
  return TRUE;
}

}  // namespace zyk::win
